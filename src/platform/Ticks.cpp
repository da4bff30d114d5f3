/*
 * Reads the steady clock in whole milliseconds, so that setting the system's time doesn't disturb
 * measured intervals.
 */
#include "Ticks.h"

#include <chrono>

namespace classic {

std::uint64_t TickCountMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace classic
