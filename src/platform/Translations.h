// The program's texts in the user's language: its own translations and Qt's, for the windows,
// and the same files for the texts written without Qt.
#pragma once

#include <QString>
#include <memory>
#include <string>

class QTranslator;

namespace classic {

// Installs the translators of `language` ("de", "fr", "nl"; "en" or an unknown one removes
// them, leaving every text in English) and points the texts without Qt at the same language.
// What a window already shows changes only when it is made again. False when a file is missing.
bool InstallTranslations(const std::string& language);

// The program's own translations of one language, for what is written in another language than
// the window's (a document for a client); null for English or when the file is missing.
std::unique_ptr<QTranslator> LoadProgramTranslator(const std::string& language);

// A text of `context` in `translator`'s language; the English text when it has none.
QString TranslatedWith(const QTranslator* translator, const char* context, const char* source);

} // namespace classic
