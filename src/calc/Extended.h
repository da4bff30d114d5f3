#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdint.h> // before mpfr.h, for its intmax_t functions

#include <mpfr.h>

// The x87 80-bit extended type is native where long double is it (x86 with a 64-bit
// significand); elsewhere, or when forced for testing, the calculation uses PortableExtended.
// Whether long double is that type, the build finds out (src/platform/CMakeLists.txt).
#ifndef VARNABY_LONG_DOUBLE_X87
#error VARNABY_LONG_DOUBLE_X87 comes from the build: link platform_base
#endif
#if VARNABY_LONG_DOUBLE_X87
#define VARNABY_HAS_X87 1
#else
#define VARNABY_HAS_X87 0
#endif

// The x87 extended type in software, on MPFR: 64-bit significand, the 15-bit exponent's range
// with its subnormals, every +, -, *, / correctly rounded to nearest, ties to even. Holds its
// one limb inline so that no value allocates.
class PortableExtended {
public:
    PortableExtended() : PortableExtended(0) {}
    PortableExtended(int value) : PortableExtended(static_cast<std::int64_t>(value)) {}
    PortableExtended(std::int64_t value); // exact
    PortableExtended(float value);        // exact
    // Rounds to the nearest extended value (exact where long double is the x87 type).
    explicit PortableExtended(long double value);
    // Copies the fields and the limb: the value's pointer must stay on its own limbs.
    PortableExtended(const PortableExtended& other) noexcept {
        value_[0] = other.value_[0];
        value_[0]._mpfr_d = limbs_;
        CopyLimbs(other);
    }
    PortableExtended& operator=(const PortableExtended& other) noexcept {
        value_[0]._mpfr_sign = other.value_[0]._mpfr_sign;
        value_[0]._mpfr_exp = other.value_[0]._mpfr_exp;
        CopyLimbs(other);
        return *this;
    }

    // The value as a long double: exact where long double holds every extended value (x87,
    // binary128), rounded to nearest where it is narrower.
    explicit operator long double() const;
    // Rounded to nearest, ties to even, to the single type (infinite when beyond its range).
    explicit operator float() const;
    // The integer of a whole value within the range of std::int64_t.
    std::int64_t ToWholeInt64() const;

    friend PortableExtended operator+(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator-(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator*(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator/(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator-(const PortableExtended& a);
    PortableExtended& operator-=(const PortableExtended& b) { return *this = *this - b; }

    // IEEE comparisons: anything against a NaN is false, except !=.
    friend bool operator==(const PortableExtended& a, const PortableExtended& b);
    friend bool operator!=(const PortableExtended& a, const PortableExtended& b) {
        return !(a == b);
    }
    friend bool operator<(const PortableExtended& a, const PortableExtended& b);
    friend bool operator<=(const PortableExtended& a, const PortableExtended& b);
    friend bool operator>(const PortableExtended& a, const PortableExtended& b) { return b < a; }
    friend bool operator>=(const PortableExtended& a, const PortableExtended& b) { return b <= a; }

    friend bool isnan(const PortableExtended& x) { return mpfr_nan_p(x.value_); }
    friend bool isinf(const PortableExtended& x) { return mpfr_inf_p(x.value_); }
    friend bool isfinite(const PortableExtended& x) { return mpfr_number_p(x.value_); }
    friend bool signbit(const PortableExtended& x) { return mpfr_signbit(x.value_); }

private:
    struct Raw {};
    explicit PortableExtended(Raw);
    void Attach();
    void SetScaled(bool negative, std::uint64_t magnitude, int scale);
    void CopyLimbs(const PortableExtended& other) {
        for (std::size_t i = 0; i < std::size(limbs_); ++i)
            limbs_[i] = other.limbs_[i];
    }
    // Brings the result of one MPFR operation (with its ternary value) into the extended
    // type's exponent range, subnormals included.
    template <class Operation> static PortableExtended Apply(Operation operation);

    mpfr_t value_;
    static_assert(GMP_NUMB_BITS == 64, "one 64-bit limb holds the significand");
    mp_limb_t limbs_[1];
};

// The extended type the calculation works in.
#if VARNABY_HAS_X87 && !defined(VARNABY_PORTABLE_EXTENDED)
using Extended = long double;
#else
using Extended = PortableExtended;
#endif
