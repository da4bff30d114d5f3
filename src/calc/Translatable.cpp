/*
 * Fills %1 to %9 in a single pass over the pattern, so a piece that itself holds "%1" goes in
 * unchanged.
 */
#include "Translatable.h"

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto at = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two pieces, "%3" has none and stays as written.
            if (at < pieces.size()) {
                text += pieces.begin()[at];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}
