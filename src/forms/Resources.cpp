#include "Resources.h"

#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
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

QIcon HelpButtonGlyph() {
    // Two 18 x 18 pictures side by side: normal, then disabled.
    const QPixmap both(ResourceNames::HelpGlyphs);
    QIcon icon;
    icon.addPixmap(both.copy(0, 0, 18, 18), QIcon::Normal);
    icon.addPixmap(both.copy(18, 0, 18, 18), QIcon::Disabled);
    return icon;
}

// Taken straight from the style's 16-pixel picture: asking the style looks the name up in every
// icon theme folder first, a fifth of the program's whole start-up.
QIcon CloseButtonGlyph(const QStyle& style) {
    const QString picture =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-cancel-16.png");
    return QFile::exists(picture) ? QIcon(picture)
                                  : style.standardIcon(QStyle::SP_DialogCancelButton);
}
