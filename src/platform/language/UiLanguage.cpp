#include "UiLanguage.h"

#include <filesystem>

#include "ExeFolder.h"

namespace language {

const std::vector<std::string>& KnownLanguages() {
    static const std::vector<std::string> known{"en", "de", "fr", "nl"};
    return known;
}

std::string KnownLanguageOf(const std::string& name) {
    std::string code;
    for (const char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    for (const std::string& known : KnownLanguages())
        if (code == known)
            return code;
    return {};
}

std::string PickUiLanguage(const std::function<std::string(const char*)>& variable) {
    // LANGUAGE is a list of preferences, tried in turn, as gettext does.
    const std::string list = variable("LANGUAGE");
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = list.find(':', start);
        const std::size_t end = colon == std::string::npos ? list.size() : colon;
        const std::string known = KnownLanguageOf(list.substr(start, end - start));
        if (!known.empty())
            return known;
        start = end + 1;
    }
    // Then the locale's own: the first of these that is set decides, as for every category.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = variable(name);
        if (value.empty())
            continue;
        const std::string known = KnownLanguageOf(value);
        return known.empty() ? "en" : known;
    }
    return "en";
}

std::string TranslationsFolder() {
    const std::filesystem::path exe = ExeFolder();
    if (exe.empty())
        return {};
    // The build tree and a Windows install keep them beside the program; an installed prefix
    // keeps them under share/, whether the program is in bin/ or lib/varnaby/.
    for (const char* relative :
         {"translations", "../share/varnaby/translations", "../../share/varnaby/translations"}) {
        std::error_code error;
        const std::filesystem::path folder = (exe / relative).lexically_normal();
        if (std::filesystem::is_directory(folder, error))
            return folder.string();
    }
    return {};
}

} // namespace language
