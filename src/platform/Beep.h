#pragma once

#include <functional>

namespace classic {

constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;

// The system sound of the given kind. Goes to the desktop's beep unless a test installed a
// recorder.
void MessageBeep(unsigned type);

using BeepSink = std::function<void(unsigned type)>;
// Replaces where beeps go (tests); an empty sink goes back to the desktop. Returns the old one.
BeepSink SetBeepSink(BeepSink sink);

} // namespace classic
