// What a window in another language can get wrong: texts cut short by a control too narrow for
// them, and two controls that answer the same Alt letter.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

class QMenu;
class QWidget;

// Every text of `window`'s shown controls (labels, buttons, check boxes, group boxes, tabs,
// column headings, lists of a fixed choice) that its control shows cut or elided, each as
// "control's name: text (needs N, has M)". Empty when everything fits.
QStringList CutTexts(QWidget* window);

// Each Alt letter that two or more of `window`'s shown controls (or a menu bar's menus) share,
// as "x: text, text". Empty when every letter is its control's own.
QStringList SharedAltLetters(QWidget* window);
// The same among one menu's items.
QStringList SharedAltLettersInMenu(QMenu* menu);

// While it lives, the program's texts are in `language` (its translations and Qt's, as the
// program installs them at start); English again after.
class LanguageScope {
public:
    explicit LanguageScope(const std::string& language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};
