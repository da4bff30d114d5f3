/*
 * Gives a document its texts and dates in a chosen language without touching the window's, and
 * builds the controls for choosing it. The combo box carries language codes as item data, and
 * ChosenDocumentLanguage turns the selected code back into a DocumentLanguage.
 */
#include "DocumentLanguage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTranslator>
#include <algorithm>
#include <utility>

#include "Catalog.h"
#include "Translations.h"
#include "UiLanguage.h"

DocumentLanguage::DocumentLanguage() : name_(language::CurrentLanguage()) {}

// Starts as the window's language and stays so when the code is empty, unknown or the same; only
// another language loads a translator.
DocumentLanguage::DocumentLanguage(const std::string& language) : DocumentLanguage() {
    const std::string known = language::KnownLanguageOf(language);
    if (known.empty() || known == name_)
        return;
    name_ = known;
    windows_ = false;
    translator_ = classic::LoadProgramTranslator(known);
}

QString DocumentLanguage::translate(const char* context, const char* source) const {
    // The window's language uses the translators installed in the application.
    if (windows_)
        return QCoreApplication::translate(context, source);
    return classic::TranslatedWith(translator_.get(), context, source);
}

QLocale DocumentLanguage::DateLocale() const {
    if (windows_)
        return QLocale();
    const QLocale user;
    if (QString::fromStdString(language::KnownLanguageOf(user.name().toStdString())) ==
        QString::fromStdString(name_))
        return user;
    // The program's English is British.
    return name_ == "en" ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                         : QLocale(QString::fromStdString(name_));
}

QComboBox* NewDocumentLanguageChoice(QWidget* parent, QLabel** label) {
    auto* choice = new QComboBox(parent);
    // Each language in its own words: the agent picks the client's, whatever the window's.
    const std::pair<const char*, const char*> names[] = {
        {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"nl", "Nederlands"}};
    for (const auto& [code, name] : names)
        choice->addItem(QString::fromUtf8(name), QString::fromLatin1(code));
    // findData gives -1 for a language not in the list, and the first entry is then selected.
    choice->setCurrentIndex(
        std::max(0, choice->findData(QString::fromStdString(language::CurrentLanguage()))));
    choice->setAccessibleName(QCoreApplication::translate("DocumentLanguage", "Document language"));
    // The buddy makes the label's Alt+G shortcut move to the combo box.
    if (label) {
        *label = new QLabel(QCoreApplication::translate("DocumentLanguage", "Lan&guage:"), parent);
        (*label)->setBuddy(choice);
    }
    return choice;
}

// The page has no parent, so the caller has to take ownership of it.
QWidget* NewDocumentLanguagePage(const DocumentLanguage& chosen, QComboBox** choice) {
    auto* page = new QWidget;
    page->setWindowTitle(QCoreApplication::translate("DocumentLanguage", "Document"));
    QLabel* label = nullptr;
    QComboBox* languages = NewDocumentLanguageChoice(page, &label);
    // Replaces the window's language, which the combo box starts with.
    languages->setCurrentIndex(
        std::max(0, languages->findData(QString::fromStdString(chosen.Name()))));
    auto* form = new QFormLayout(page);
    form->addRow(label, languages);
    if (choice)
        *choice = languages;
    return page;
}

DocumentLanguage ChosenDocumentLanguage(const QComboBox& choice) {
    return DocumentLanguage(choice.currentData().toString().toStdString());
}
