// The language the program speaks to its user: English, or one it has translations for.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace language {

// The languages there are translations for, English (the source) first: "en", "de", "fr", "nl".
const std::vector<std::string>& KnownLanguages();

// The user's language as every desktop program on the system reads it: on Linux the first
// known language of LANGUAGE's list, then LC_ALL, LC_MESSAGES or LANG (the first that is set);
// on Windows the user's display language. English for anything unknown.
std::string UiLanguageFromEnvironment();

// The same choice from a given environment, for the tests: `variable` gives a variable's value
// or an empty text.
std::string PickUiLanguage(const std::function<std::string(const char* variable)>& variable);

// The known language a locale or language name ("de_AT.UTF-8", "nl", "fr-BE") names, or empty.
std::string KnownLanguageOf(const std::string& name);

// The folder holding the compiled translations (varnaby_de.qm…): beside the program in the
// build tree and on Windows, share/varnaby/translations of an installed prefix. Empty if none.
std::string TranslationsFolder();

} // namespace language
