#pragma once

#include <cstdint>

namespace classic {

// Milliseconds from a fixed point in the past, on a monotonic clock: never goes back and
// never wraps in a program's lifetime.
std::uint64_t TickCountMs();

} // namespace classic
