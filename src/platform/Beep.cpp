#include "Beep.h"

#include <QApplication>
#include <utility>

namespace {
BeepSink& Sink() {
    static BeepSink sink;
    return sink;
}
} // namespace

void MessageBeep(unsigned type) {
    if (Sink()) {
        Sink()(type);
        return;
    }
    QApplication::beep();
}

BeepSink SetBeepSink(BeepSink sink) {
    return std::exchange(Sink(), std::move(sink));
}
