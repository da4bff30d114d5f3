/*
 * Holds the command's help text and puts the option parser's English messages into the user's
 * language. The paragraphs are constants that are only marked for translation; they are looked up
 * when HelpDescription, HelpFooter or TranslateHelpLabels is called, not when the program loads.
 * TranslatedParseError works the other way round: it recognises a finished message by its pattern,
 * takes out the pieces and fills them into a translated sentence.
 */
#include "CommandTexts.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "Catalog.h"
#include "Translatable.h"

namespace {

// The help's paragraphs, each translated whole; the synopsis and the column names stay as they
// are typed.
const char* const kAbout = QT_TRANSLATE_NOOP(
    "Command",
    "Works out an artiste's gross and nett fees, the agency's commission and the VAT on each,\n"
    "with exactly the rules and figures of Varnaby's window.\n");
// Not marked for translation, as it is all option names and typed words. It is kept by hand, so a
// change to the options in RunCalcCommand has to be repeated here.
const char* const kSynopsis =
    "  varnaby-calc TYPE FEE --commission RATE [--artiste-vat RATE] [--agent-vat RATE]\n"
    "               [--round-to STEP] [--format text|csv|tsv|json] [DEAL OPTIONS]\n"
    "  varnaby-calc --batch FILE [--strict] [--base-currency CODE]\n";
// The English text, line breaks included, is what the look-up is given, so rewording a paragraph
// means updating its translations as well.
const char* const kTypes = QT_TRANSLATE_NOOP(
    "Command",
    "TYPE is gross (FEE is the nett fee the artiste is to have; the gross is worked out) or\n"
    "nett (FEE is the gross fee). Numbers are plain decimals with a point (1213.96), whatever\n"
    "the locale; a negative fee is a credit note. A party given no VAT rate is not VAT\n"
    "registered.\n");
const char* const kDealOptions = QT_TRANSLATE_NOOP(
    "Command",
    "The deal options add expenses, withholding taxes, a deposit and currencies, worked\n"
    "exactly: amounts to the currency's minor unit, rates to 4 decimals, an exchange rate to\n"
    "6; more decimals are refused. Each amount is rounded once, half away from zero.\n");

// The names here and in kDealHelp repeat kBatchColumns from BatchRun.h; nothing ties the two
// together, so a new column has to be added in both places.
const char* const kBatchHelp = QT_TRANSLATE_NOOP(
    "Command",
    "Batch: FILE (or - for standard input) is CSV with a header row naming these columns, in\n"
    "any order and any case; other columns are passed through:\n"
    "  fee, type, commission_rate   needed in every row\n"
    "  artiste_vat_rate, agent_vat_rate   empty or absent: not VAT registered\n"
    "  round_to   a gross calculation's rounding step; empty or absent: none\n"
    "Numbers in a batch are read with a point as the decimal separator whatever the locale.\n"
    "The output is CSV: each row as read, then gross_fee, gross_fee_vat, total_fee,\n"
    "commission, commission_vat, total_commission, nett_fee as exact plain decimals, and an\n"
    "error column (\"line N: ...\") for a row that failed.\n");
const char* const kDealHelp = QT_TRANSLATE_NOOP(
    "Command",
    "A deal's columns, each optional: expenses (an expense, not commissionable, withheld on),\n"
    "commissionable_expenses, expenses_without_withholding (outside the withholding base),\n"
    "withholding_rate, withholding_threshold, withholding_base (fee or fee+expenses),\n"
    "net_of_tax (yes or no), deposit (PERCENT% or an amount), currency, rate (to the base\n"
    "currency of --base-currency). With any of them, each row also gets expenses_total,\n"
    "expenses_vat, expenses_commission, expenses_commission_vat, withholding, invoice_total,\n"
    "client_pays, client_cost, agency_total, artiste_due, the deposit's and the balance's\n"
    "amount, withholding and payable, and base_ figures where a rate is given.\n");
// The preset names also stand in the description of --withholding-preset, so the two lists have to
// be kept alike.
const char* const kPresets = QT_TRANSLATE_NOOP(
    "Command",
    "Withholding presets are starting points: check the current rules before relying on\n"
    "one. uk-feu: UK Foreign Entertainers Unit, 20 % of fee and expenses; de-50a: Germany\n"
    "section 50a, 15.825 % of the fee above EUR 250 (travel and accommodation expenses left\n"
    "out); us-1441: United States, 30 % of fee and expenses.\n");
// The numbers restate the kExit constants of CalcCommand.h and have to change with them.
const char* const kExitStatus = QT_TRANSLATE_NOOP(
    "Command",
    "Exit status: 0 done; 1 the engagement or some rows failed (--strict: stopped at the\n"
    "first); 2 a usage error (options, arguments, an unusable batch header or file);\n"
    "3 reading or writing failed.");

// The context has to be the same "Command" the constants are marked with, or the look-up would
// miss their translations.
std::string Translated(const char* text) {
    return language::translate("Command", text);
}

} // namespace

// Each paragraph ends with its own line break, so the extra one between two of them makes a blank
// line.
std::string HelpDescription() {
    return Translated(kAbout) + "\n" + kSynopsis + "\n" + Translated(kTypes) + "\n" +
           Translated(kDealOptions);
}

// The batch and deal paragraphs are joined without a blank line because the second carries on the
// first one's list of columns.
std::string HelpFooter() {
    return Translated(kBatchHelp) + Translated(kDealHelp) + "\n" + Translated(kPresets) + "\n" +
           Translated(kExitStatus);
}

// Each word serves twice, as the formatter's key and as the text to translate. The keys have to be
// spelled exactly as the parser's formatter asks for them, capitals included, or the translated
// label is stored but never shown.
void TranslateHelpLabels(CLI::FormatterBase& formatter) {
    for (const char* label :
         {QT_TRANSLATE_NOOP("Command", "Usage"), QT_TRANSLATE_NOOP("Command", "OPTIONS"),
          QT_TRANSLATE_NOOP("Command", "Positionals")})
        formatter.label(label, language::translate("Command", label));
}

// The first pattern that fits the whole message wins. "--format: xml not in {text,csv}" gives the
// pieces "--format", "xml" and "{text,csv}", which go into "%1: %2 not in %3". The numbered places
// let a translation put them in another order.
std::string TranslatedParseError(const std::string& message) {
    // The parser's messages as it words them, each with its pieces.
    struct Known {
        const char* pattern;
        const char* text; // its pieces as %1, %2...
    };
    // These follow the parser library's wording. If an update rewords a message, it no longer
    // matches and comes out in English, so the patterns need checking when the library changes.
    static const Known known[] = {
        {"(.*): (\\d+) required (.*) missing",
         QT_TRANSLATE_NOOP("Command", "%1: %2 required %3 missing")},
        {"(.*): At Most (\\d+) required but received (\\d+)",
         QT_TRANSLATE_NOOP("Command", "%1: At Most %2 required but received %3")},
        {"(.*): (.*) not in (\\{.*\\})", QT_TRANSLATE_NOOP("Command", "%1: %2 not in %3")},
        {"The following arguments were not expected: (.*)",
         QT_TRANSLATE_NOOP("Command", "The following arguments were not expected: %1")},
        {"The following argument was not expected: (.*)",
         QT_TRANSLATE_NOOP("Command", "The following argument was not expected: %1")},
    };
    for (const Known& k : known) {
        std::smatch match;
        if (!std::regex_match(message, match, std::regex(k.pattern)))
            continue;
        // Three places are enough for the patterns above; one with a single group leaves the other
        // two empty, and its text has no %2 or %3. A fourth group would be dropped unless the
        // array, the loop's limit and the call below all grow.
        std::string pieces[3];
        // Starts at 1 because match[0] is the whole message.
        for (std::size_t i = 1; i < match.size() && i <= 3; ++i)
            pieces[i - 1] = match[i].str();
        return FillIn(language::translate("Command", k.text), {pieces[0], pieces[1], pieces[2]});
    }
    // A message of any other form is still shown, only untranslated.
    return message;
}
