#pragma once

#include <utility>

namespace classic {

// The seam by which a test takes a stand-in over: a process-wide handler that, when set,
// gets the work the stand-in would give the desktop. `Tag` keeps apart two services whose
// handlers have the same type.
template <typename Tag, typename Handler> class Hook {
public:
    // A copy, so a handler that replaces itself while it runs stays alive for the call.
    static Handler Current() { return Slot(); }
    // Installs `handler` (an empty one gives the service back to the desktop) and returns the
    // one it replaces, for the caller to put back.
    static Handler Replace(Handler handler) { return std::exchange(Slot(), std::move(handler)); }

private:
    static Handler& Slot() {
        static Handler handler;
        return handler;
    }
};

} // namespace classic
