// Little-endian numbers of a CHM file's structures, read within their bytes.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace chm {

inline std::uint64_t Le(const char* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

// 0 when the number doesn't lie wholly within `data`.
inline std::uint64_t LeAt(const QByteArray& data, std::uint64_t offset, int bytes) {
    if (offset > static_cast<std::uint64_t>(data.size()) ||
        static_cast<std::uint64_t>(bytes) > static_cast<std::uint64_t>(data.size()) - offset)
        return 0;
    return Le(data.constData() + offset, bytes);
}

} // namespace chm
