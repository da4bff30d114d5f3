// varnaby-calc's words for people: its help's paragraphs and the option parser's own words, in
// the user's language. Option names, the synopsis and the batch's column names stay as typed.
#pragma once

#include <string>

namespace CLI {
class FormatterBase;
}

std::string HelpDescription();
std::string HelpFooter();

// The help's headings ("Usage", "Positionals", ...) in the user's language; the options' own
// heading is their group's name.
void TranslateHelpLabels(CLI::FormatterBase& formatter);

// The option parser's message in the user's language, where it is one of those it writes;
// any other as it is.
std::string TranslatedParseError(const std::string& message);
