/*
 * Sends each beep to the installed sink, or to the desktop through QApplication when the sink is
 * empty.
 */
#include "Beep.h"

#include <QApplication>

#include "Hook.h"

namespace classic {

namespace {
using BeepHook = Hook<struct BeepTag, BeepSink>;
} // namespace

void MessageBeep(unsigned type) {
    if (const BeepSink sink = BeepHook::Current()) {
        sink(type);
        return;
    }
    QApplication::beep();
}

BeepSink SetBeepSink(BeepSink sink) {
    return BeepHook::Replace(std::move(sink));
}

} // namespace classic
