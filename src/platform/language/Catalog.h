// The translations of the texts that code without Qt writes (the report, the deal's messages,
// the command line), read from the same compiled files as the window's.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace language {

// Reads varnaby_<language>.qm from TranslationsFolder() for translate(); "en", an unknown
// language or a missing file leaves every text in English (and says false, but for English).
bool UseLanguage(const std::string& language);
// The language UseLanguage last took: "en" until then.
const std::string& CurrentLanguage();

// Reads one compiled translation file; false, with nothing changed, if it can't be read or is
// not one. For the tests and for UseLanguage.
bool LoadCatalogFile(const std::string& path);

// The text in the current language: `source` itself when it has no translation. lupdate finds
// its calls by this name, with the context first. The text stays valid until the next load.
const char* translate(const char* context, const char* source);

// While one lives, translate() gives every text in English, the language kept: for what code
// that also speaks to people writes for machines (a batch's CSV reads the same in every language).
class EnglishScope {
public:
    EnglishScope();
    ~EnglishScope();
    EnglishScope(const EnglishScope&) = delete;
    EnglishScope& operator=(const EnglishScope&) = delete;

private:
    bool was_;
};

// A message whose pieces a translation may reorder: `pattern` with %1…%9 replaced by the
// pieces, in one pass, so that a piece's own "%2" stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> pieces);

} // namespace language
