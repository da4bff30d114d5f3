/*
 * Switches the program's language by replacing both the translators installed in the Qt
 * application and the catalogue behind the texts without Qt. InstallTranslations drops the old
 * translators first, then loads Qt's and the program's own and keeps those it found in one shared
 * list. A translator can also be loaded alone and asked for single texts, which leaves the
 * installed language as it is.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <vector>

#include "Catalog.h"
#include "UiLanguage.h"

namespace classic {
namespace {

// Owns the installed translators: Qt holds only plain pointers to them, so they have to stay alive
// here while installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

// Qt's own texts (its dialogs' buttons): from Qt's folder on Linux, beside the program where Qt
// is shipped with it.
std::unique_ptr<QTranslator> LoadQtTranslator(const std::string& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + QString::fromStdString(language);
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return translator;
    const QString own = QString::fromStdString(language::TranslationsFolder());
    if (!own.isEmpty() && translator->load(name, own))
        return translator;
    return nullptr;
}

} // namespace

std::unique_ptr<QTranslator> LoadProgramTranslator(const std::string& language) {
    if (language::KnownLanguageOf(language) != language || language == "en")
        return nullptr;
    const QString folder = QString::fromStdString(language::TranslationsFolder());
    auto translator = std::make_unique<QTranslator>();
    if (folder.isEmpty() ||
        !translator->load(QStringLiteral("varnaby_") + QString::fromStdString(language), folder))
        return nullptr;
    return translator;
}

QString TranslatedWith(const QTranslator* translator, const char* context, const char* source) {
    if (translator) {
        const QString text = translator->translate(context, source);
        // An empty result means that the translator has no such text, so the source is used.
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

bool InstallTranslations(const std::string& language) {
    for (auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    const bool plain = language::UseLanguage(language);
    if (language == "en" || language::KnownLanguageOf(language) != language)
        return language == "en";
    bool whole = plain;
    std::vector<std::unique_ptr<QTranslator>> loaded;
    loaded.push_back(LoadQtTranslator(language));
    loaded.push_back(LoadProgramTranslator(language));
    for (auto& translator : loaded) {
        if (!translator) {
            // A missing file only makes the result false; the other translator is still installed.
            whole = false;
            continue;
        }
        // Qt asks the last installed translator first, so the program's own texts go before Qt's.
        QCoreApplication::installTranslator(translator.get());
        Installed().push_back(std::move(translator));
    }
    return whole;
}

} // namespace classic
