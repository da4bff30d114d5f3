#include "Resources.h"

#include <QFont>
#include <QStringList>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterVarnabyResources() {
    Q_INIT_RESOURCE(varnaby);
}

namespace {
// The faces that stand in for "MS Sans Serif", closest in width first.
QStringList SansSerifFaces() {
    return {QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"),
            QStringLiteral("Arimo"),
            QStringLiteral("Arial"),
            QStringLiteral("Helvetica"),
            QStringLiteral("Nimbus Sans"),
            QStringLiteral("DejaVu Sans")};
}
} // namespace

void InitResources() {
    static const bool registered = [] {
        RegisterVarnabyResources();
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), SansSerifFaces());
        return true;
    }();
    (void)registered;
}

QFont FormFont() {
    QFont font;
    font.setFamilies(SansSerifFaces());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
