/*
 * Finds texts that don't fit and Alt letters that clash by walking a window's child widgets.
 * CutTexts sends each shown child to the check for its class; the checks work out the size needed
 * and the size there is, and leave the comparison and the report line to Need. SharedAltLetters
 * and SharedAltLettersInMenu gather texts in a map keyed by letter, which Shared cuts down to the
 * letters with more than one text. Sizes are read from the widgets as they stand, so the window
 * must have its final layout before CutTexts is called.
 */
#include "WindowTexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include "Translations.h"

namespace {

// Gives the text as drawn, without its mnemonic marks: "&Save" becomes "Save" and "R&&D" becomes
// "R&D".
QString Plain(QString text) {
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    text.replace(mark, QStringLiteral("\\1"));
    return text;
}

// Measures line by line, as horizontalAdvance takes no account of line breaks; the widest line
// counts, and an empty text gives 0.
int TextWidth(const QWidget* widget, const QString& text) {
    int widest = 0;
    for (const QString& line : Plain(text).split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

QString Name(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromUtf8(widget->metaObject()->className())
                                          : widget->objectName();
}

// isVisibleTo asks whether the widget would show if the window did, so a window not yet shown can
// be checked, while controls on a hidden page stay out.
bool Shown(const QWidget* widget, const QWidget* window) {
    return widget->isVisibleTo(window) && widget->width() > 0;
}

// An exact fit passes. A button "ok" with the text "Save" that needs 60 and has 50 adds "ok: Save
// (needs 60, has 50)".
void Need(QStringList& cut, const QWidget* widget, const QString& text, int needs, int has) {
    if (needs > has)
        cut << QStringLiteral("%1: %2 (needs %3, has %4)")
                   .arg(Name(widget), text)
                   .arg(needs)
                   .arg(has);
}

void CheckLabel(QStringList& cut, const QLabel* label) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
        Qt::mightBeRichText(label->text()))
        return;
    const QRect room = label->contentsRect();
    // A negative indent, QLabel's default, adds nothing here. A margin of 2 with an indent of 5
    // gives 2 * 2 + 5 = 9.
    const int margin = 2 * label->margin() + (label->indent() > 0 ? label->indent() : 0);
    // A wrapped label runs out of height, not width, so the two numbers reported for it are
    // heights.
    if (label->wordWrap())
        Need(cut, label, label->text(), label->heightForWidth(label->width()), label->height());
    else
        Need(cut, label, label->text(), TextWidth(label, label->text()) + margin, room.width());
}

void CheckButton(QStringList& cut, const QAbstractButton* button) {
    if (button->text().isEmpty())
        return;
    // The indicator takes room beside the text that depends on the style, so the control's own
    // size hint serves as the need.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        Need(cut, button, button->text(), button->sizeHint().width(), button->width());
        return;
    }
    // The 4 is a gap between icon and text: an icon 16 wide adds 20.
    int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // A tool button may show its text under its icon, or no text at all.
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ||
            tool->toolButtonStyle() == Qt::ToolButtonTextOnly)
            icon = 0;
    }
    const int frame = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    Need(cut, button, button->text(), TextWidth(button, button->text()) + icon + frame / 2,
         button->width());
}

void CheckHeader(QStringList& cut, const QHeaderView* header) {
    const QAbstractItemModel* model = header->model();
    if (!model)
        return;
    // The header margin is counted on both sides of the text.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
            continue;
        const QString text = model->headerData(i, header->orientation()).toString();
        // The last section of a stretching header has the rest of the width, however small.
        Need(cut, header, text, TextWidth(header, text) + margin, header->sectionSize(i));
    }
}

void CheckTabs(QStringList& cut, const QTabBar* tabs) {
    for (int i = 0; i < tabs->count(); ++i)
        Need(cut, tabs, tabs->tabText(i), TextWidth(tabs, tabs->tabText(i)),
             tabs->tabRect(i).width());
}

// Measures every choice, not just the current one, since the user may pick any. An editable box is
// left out, as its text can scroll.
void CheckChoice(QStringList& cut, const QComboBox* combo) {
    if (combo->isEditable())
        return;
    // The style's scroll bar width stands in for the room the drop-down arrow takes.
    const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    for (int i = 0; i < combo->count(); ++i)
        Need(cut, combo, combo->itemText(i), TextWidth(combo, combo->itemText(i)) + arrow,
             combo->width());
}

// Files the text under its first mnemonic only, in lower case, so "&Save" and "Clo&se" meet under
// "s". A text without a mark adds nothing.
void AddLetter(QMap<QChar, QStringList>& letters, const QString& text) {
    static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    for (auto found = mnemonic.globalMatch(text); found.hasNext();) {
        const auto match = found.next();
        letters[match.captured(1).at(0).toLower()] << Plain(text);
        break;
    }
}

// QMap iterates in key order, so the result is sorted by letter whatever order the widgets came
// in.
QStringList Shared(const QMap<QChar, QStringList>& letters) {
    QStringList shared;
    for (auto it = letters.begin(); it != letters.end(); ++it)
        if (it.value().size() > 1)
            shared << QStringLiteral("%1: %2").arg(it.key()).arg(
                it.value().join(QStringLiteral(", ")));
    return shared;
}

} // namespace

QStringList CutTexts(QWidget* window) {
    QStringList cut;
    // The search is recursive: controls nested in group boxes and panels are found too, but not
    // the window itself.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!Shown(widget, window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            CheckLabel(cut, label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            CheckButton(cut, button);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            CheckHeader(cut, header);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            CheckTabs(cut, tabs);
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            CheckChoice(cut, combo);
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            Need(cut, group, group->title(), TextWidth(group, group->title()) + 16, group->width());
    }
    return cut;
}

// Labels count whether or not they have a buddy, and a menu bar's titles compete with the
// controls, but not the items inside its menus.
QStringList SharedAltLetters(QWidget* window) {
    QMap<QChar, QStringList> letters;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!Shown(widget, window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            AddLetter(letters, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            AddLetter(letters, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            AddLetter(letters, group->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                AddLetter(letters, tabs->tabText(i));
        else if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            for (const QAction* action : bar->actions())
                AddLetter(letters, action->text());
    }
    return Shared(letters);
}

QStringList SharedAltLettersInMenu(QMenu* menu) {
    QMap<QChar, QStringList> letters;
    // Tests each action's own visible flag, so the menu needn't be open. Disabled items still
    // count; the items of submenus don't.
    for (const QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            AddLetter(letters, action->text());
    return Shared(letters);
}

LanguageScope::LanguageScope(const std::string& language) {
    classic::InstallTranslations(language);
}

// Goes back to English whatever was installed before, so when an inner scope ends, an outer one's
// language is gone too.
LanguageScope::~LanguageScope() {
    classic::InstallTranslations("en");
}
