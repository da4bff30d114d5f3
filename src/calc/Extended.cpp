#include "Extended.h"

#include <bit>
#include <cmath>

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// MPFR's exponents put the significand in [1/2, 1): the smallest normal extended value, 2^-16382,
// has exponent -16381, the smallest subnormal, 2^-16445, has -16444, and every finite value
// lies below 2^16384.
constexpr mpfr_exp_t kMinNormalExp = -16381;
constexpr mpfr_exp_t kMinExp = -16444;
constexpr mpfr_exp_t kMaxExp = 16384;

// MPFR's exponent range is per thread; the extended one is set only around the rare results
// that reach its limits, so ordinary operations cost one MPFR call.
class ExtendedRange {
public:
    ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(kMinExp);
        mpfr_set_emax(kMaxExp);
    }
    ~ExtendedRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

} // namespace

PortableExtended::PortableExtended(Raw) {
    Attach();
}

void PortableExtended::Attach() {
    mpfr_custom_init(limbs_, kPrecision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
}

template <class Operation> PortableExtended PortableExtended::Apply(Operation operation) {
    PortableExtended result{Raw{}};
    operation(result.value_);
    // In the unbounded range a 64-bit result is the extended one unless it is out of range or
    // at the edge of the subnormals; those are worked again in the extended range, where MPFR
    // rounds overflow, underflow and subnormals in one step (no double rounding).
    if (!mpfr_regular_p(result.value_))
        return result;
    const mpfr_exp_t exp = mpfr_get_exp(result.value_);
    if (exp > kMinNormalExp && exp <= kMaxExp)
        return result;
    ExtendedRange range;
    const int ternary = operation(result.value_);
    mpfr_subnormalize(result.value_, ternary, MPFR_RNDN);
    return result;
}

// magnitude x 2^scale, exact (the magnitude fits the significand), set straight into the limb:
// MPFR's general conversions cost more than the arithmetic.
void PortableExtended::SetScaled(bool negative, std::uint64_t magnitude, int scale) {
    if (magnitude == 0) {
        mpfr_custom_init_set(value_, negative ? -MPFR_ZERO_KIND : MPFR_ZERO_KIND, 0, kPrecision,
                             limbs_);
        return;
    }
    const int zeros = std::countl_zero(magnitude);
    limbs_[0] = magnitude << zeros;
    mpfr_custom_init_set(value_, negative ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND,
                         64 - zeros + scale, kPrecision, limbs_);
}

PortableExtended::PortableExtended(std::int64_t value) {
    Attach();
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    SetScaled(value < 0, magnitude, 0);
}

PortableExtended::PortableExtended(float value) {
    Attach();
    if (!std::isfinite(value)) {
        mpfr_set_flt(value_, value, MPFR_RNDN);
        return;
    }
    int exp = 0;
    const float fraction = std::frexp(std::fabs(value), &exp); // exact, in [1/2, 1)
    SetScaled(std::signbit(value), static_cast<std::uint64_t>(std::ldexp(fraction, 24)), exp - 24);
}

PortableExtended::PortableExtended(long double value) {
    Attach();
#if VARNABY_HAS_X87
    if (std::isfinite(value)) {
        int exp = 0;
        const long double fraction = std::frexp(std::fabs(value), &exp);
        SetScaled(std::signbit(value), static_cast<std::uint64_t>(std::ldexp(fraction, 64)),
                  exp - 64);
        return;
    }
#endif
    *this = Apply([value](mpfr_ptr r) { return mpfr_set_ld(r, value, MPFR_RNDN); });
}

PortableExtended::operator long double() const {
    return mpfr_get_ld(value_, MPFR_RNDN);
}

PortableExtended::operator float() const {
    return mpfr_get_flt(value_, MPFR_RNDN);
}

std::int64_t PortableExtended::ToWholeInt64() const {
    return mpfr_get_sj(value_, MPFR_RNDN);
}

PortableExtended operator+(const PortableExtended& a, const PortableExtended& b) {
    return PortableExtended::Apply(
        [&](mpfr_ptr r) { return mpfr_add(r, a.value_, b.value_, MPFR_RNDN); });
}

PortableExtended operator-(const PortableExtended& a, const PortableExtended& b) {
    return PortableExtended::Apply(
        [&](mpfr_ptr r) { return mpfr_sub(r, a.value_, b.value_, MPFR_RNDN); });
}

PortableExtended operator*(const PortableExtended& a, const PortableExtended& b) {
    return PortableExtended::Apply(
        [&](mpfr_ptr r) { return mpfr_mul(r, a.value_, b.value_, MPFR_RNDN); });
}

PortableExtended operator/(const PortableExtended& a, const PortableExtended& b) {
    return PortableExtended::Apply(
        [&](mpfr_ptr r) { return mpfr_div(r, a.value_, b.value_, MPFR_RNDN); });
}

PortableExtended operator-(const PortableExtended& a) {
    PortableExtended result{PortableExtended::Raw{}};
    mpfr_neg(result.value_, a.value_, MPFR_RNDN);
    return result;
}

bool operator==(const PortableExtended& a, const PortableExtended& b) {
    return mpfr_equal_p(a.value_, b.value_);
}

bool operator<(const PortableExtended& a, const PortableExtended& b) {
    return mpfr_less_p(a.value_, b.value_);
}

bool operator<=(const PortableExtended& a, const PortableExtended& b) {
    return mpfr_lessequal_p(a.value_, b.value_);
}
