// The language a printed document is written in: the window's, or another one chosen for the
// client (a German agency quoting a Dutch venue). Its texts come through that language's own
// translator, never through the one installed for the window.
#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QTranslator;
class QWidget;

class DocumentLanguage {
public:
    // The window's language.
    DocumentLanguage();
    // "en", "de", "fr" or "nl"; empty or unknown is the window's.
    explicit DocumentLanguage(const std::string& language);

    // "en", "de"…: the language the document is written in.
    const std::string& Name() const { return name_; }

    // A text of `context` in the document's language; its English where there is none.
    QString translate(const char* context, const char* source) const;

    // How the document writes dates: the user's locale where it speaks the document's language
    // (de_AT keeps its own month names), else the language's main locale, so that a month is
    // never named in another language than the words around it.
    QLocale DateLocale() const;

private:
    std::string name_;
    bool windows_ = true;
    std::shared_ptr<const QTranslator> translator_;
};

// The document languages offered, each named in its own language, with its code as item data;
// the window's language chosen. Its label's text is given with `label`.
QComboBox* NewDocumentLanguageChoice(QWidget* parent, QLabel** label);

// A page of the print dialog's options with the same choice, set to `chosen`; `*choice` is its
// combo box. Only the print dialogs Qt draws itself show such a page (not Windows' own).
QWidget* NewDocumentLanguagePage(const DocumentLanguage& chosen, QComboBox** choice);

// The language `choice` (made by NewDocumentLanguageChoice) has chosen.
DocumentLanguage ChosenDocumentLanguage(const QComboBox& choice);
