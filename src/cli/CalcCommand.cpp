/*
 * Turns a command line into one engagement's figures or a batch run, and each outcome into an exit
 * status. RunCalcCommand declares the options, lets the parser fill local strings, then checks
 * which options may stand together. With --batch it hands over to Batch and RunBatch; otherwise
 * the texts pass through ReadEngagement, ReadDeal, CalculateEngagement and WorkOutDeal, in that
 * order, before anything is formatted. Those four steps report failure by a message that is not
 * empty, while stream faults arrive as StreamError. Figures go to Output and complaints to Errors,
 * so the output can be piped.
 */
#include "CalcCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "Catalog.h"
#include "CommandTexts.h"
#include "DealText.h"
#include "EngagementOutput.h"
#include "EngagementText.h"
#include "Translatable.h"

#ifndef VARNABY_VERSION
// A build may define its own; it has to be a string, quotes included, because it is appended to a
// std::string for --version.
#define VARNABY_VERSION "1.0"
#endif

namespace {

// The name is also spelled out in the hint of UsageError and in the synopsis of CommandTexts.cpp,
// so a new name has to be changed there too.
constexpr const char* kProgram = "varnaby-calc";

// Puts the whole message together first and sends it in a single Write. The program's name stands
// once at the start, so the second line of a longer message has no prefix.
void Say(ByteSink& sink, const std::string& message) {
    std::string line = kProgram;
    line += ": ";
    line += message;
    line += '\n';
    sink.Write(line);
}

// Adds the hint on a line of its own and returns the status, so that a caller can report and leave
// in one return statement. It is for arguments or input that can't be used; a calculation that
// fails exits with 1 and gets no hint.
int UsageError(const CalcStreams& streams, const std::string& message) {
    std::string text = message;
    text += '\n';
    text += language::translate("Command", "Run 'varnaby-calc --help' for more information.");
    Say(streams.Errors, text);
    return kExitUsage;
}

// Sorts failures by where they arise: a file that won't open or an unusable header gives status 2,
// a stream fault during the run 3, and rows that failed 1. The summary goes to Errors, which keeps
// it out of the CSV on Output.
int Batch(const std::string& path, const BatchOptions& options, const CalcStreams& streams) {
    // Stays null for "-", which is how the call below knows to read the standard input. It is
    // declared out here because the source has to live until RunBatch is done.
    std::unique_ptr<FileSource> file;
    if (path != "-") {
        try {
            file = std::make_unique<FileSource>(path);
        } catch (const StreamError& error) {
            return UsageError(streams, error.what());
        }
    }
    BatchResult result;
    try {
        result = RunBatch(file ? *file : streams.Input, streams.Output, options);
    } catch (const StreamError& error) {
        // Rows go out one at a time, so part of the result may already be on the output when this
        // is reported.
        Say(streams.Errors, error.what());
        return kExitStream;
    }
    if (!result.Unusable.empty())
        return UsageError(streams, result.Unusable);
    if (result.Failed == 0)
        return kExitDone;
    // The noun follows the rows read, not the rows failed: 1 failure in 5 rows reads "1 of 5 rows
    // failed", and 1 in 1 reads "1 of 1 row failed". Each case is a whole sentence of its own, so
    // that a translator never has to join fragments.
    const char* pattern =
        result.Rows == 1
            ? (options.Strict
                   ? QT_TRANSLATE_NOOP("Command", "%1 of %2 row failed; stopped at the first")
                   : QT_TRANSLATE_NOOP("Command", "%1 of %2 row failed"))
            : (options.Strict
                   ? QT_TRANSLATE_NOOP("Command", "%1 of %2 rows failed; stopped at the first")
                   : QT_TRANSLATE_NOOP("Command", "%1 of %2 rows failed"));
    Say(streams.Errors, FillIn(language::translate("Command", pattern),
                               {std::to_string(result.Failed), std::to_string(result.Rows)}));
    return kExitFailed;
}

} // namespace

// Options are told apart as given or absent by their count, not by their text, because an absent
// one leaves its string as it was initialised. Output is written only at the very end, or for help
// and version, so a single engagement that fails in any earlier step leaves it empty.
int RunCalcCommand(int argc, const char* const* argv, const CalcStreams& streams) {
    CLI::App app{HelpDescription(), kProgram};
    app.footer(HelpFooter());
    // The options' heading is their group's name, given before any option is added.
    const std::string options = language::translate("Command", "Options");
    app.option_defaults()->group(options);
    // The parser made its help flag when the app was constructed, before the default group was
    // set, so its group and description are set by hand.
    app.get_help_ptr()->group(options)->description(
        language::translate("Command", "Print this help message and exit"));
    app.set_version_flag(
        "--version", std::string(kProgram) + " " + VARNABY_VERSION,
        language::translate("Command", "Display program version information and exit"));
    TranslateHelpLabels(*app.get_formatter());

    // The parser writes into these by reference, so they have to outlive the parse; the deal's
    // texts further down work the same way.
    std::string type, fee, commission, artisteVat, agentVat, roundTo, batch;
    // Stays "text" when --format is absent, which is what makes the report the default.
    std::string format = "text";
    bool strict = false;
    app.get_formatter()->column_width(24);
    CLI::Option* typeOption =
        app.add_option("TYPE", type, language::translate("Command", "gross or nett"))
            ->type_name("");
    CLI::Option* feeOption =
        app.add_option("FEE", fee, language::translate("Command", "the fee, as 1000 or 1213.96"))
            ->type_name("");
    CLI::Option* commissionOption =
        app.add_option("--commission", commission,
                       language::translate("Command", "the agency's commission rate, in percent"))
            ->type_name("RATE");
    CLI::Option* artisteOption =
        app.add_option("--artiste-vat", artisteVat,
                       language::translate(
                           "Command", "the artiste is VAT registered, at this rate in percent"))
            ->type_name("RATE");
    CLI::Option* agentOption =
        app.add_option("--agent-vat", agentVat,
                       language::translate("Command",
                                           "the agent is VAT registered, at this rate in percent"))
            ->type_name("RATE");
    CLI::Option* roundOption =
        app.add_option(
               "--round-to", roundTo,
               language::translate("Command",
                                   "gross only: raise the gross to a multiple of STEP whole units"))
            ->type_name("STEP");
    // The check is case-sensitive: "csv" passes, while "CSV" is a parse error and ends in
    // UsageError.
    CLI::Option* formatOption =
        app.add_option("--format", format,
                       language::translate(
                           "Command", "text (the window's report, the default), csv, tsv or json"))
            ->type_name("FORMAT")
            ->check(CLI::IsMember({"text", "csv", "tsv", "json"}));
    CLI::Option* batchOption =
        app.add_option("--batch", batch,
                       language::translate("Command",
                                           "calculate each row of a CSV file (-: standard input)"))
            ->type_name("FILE");
    CLI::Option* strictOption = app.add_flag(
        "--strict", strict,
        language::translate("Command", "with --batch: stop at the first row that fails"));

    std::vector<std::string> expenses, withholdings, presets;
    std::string deposit, currency, rate, baseCurrency;
    bool netOfTax = false;
    CLI::Option* expenseOption =
        app.add_option("--expense", expenses,
                       language::translate(
                           "Command",
                           "an expense the client reimburses (repeat for each); suffixes "
                           ":label=TEXT, :commission (commission is taken on it), :no-withholding "
                           "(outside the withholding base)"))
            ->type_name("AMOUNT[:...]");
    // Repeated uses are all kept in the vector: --expense 50 --expense 20:commission gives two
    // entries, each still with its suffixes.
    expenseOption->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CLI::Option* withholdingOption =
        app.add_option("--withholding", withholdings,
                       language::translate(
                           "Command",
                           "a tax withheld at source, in percent (repeat for each); suffixes "
                           ":threshold=AMOUNT (nil up to it), :base=fee|fee+expenses (fee unless "
                           "given), :label=TEXT"))
            ->type_name("RATE[:...]");
    withholdingOption->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CLI::Option* presetOption =
        app.add_option("--withholding-preset", presets,
                       language::translate(
                           "Command", "a withholding from the presets: uk-feu, de-50a, us-1441"))
            ->type_name("NAME");
    presetOption->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CLI::Option* netOption = app.add_flag(
        "--net-of-tax", netOfTax,
        language::translate("Command", "the fee is net of withholding: the client bears the tax"));
    CLI::Option* depositOption =
        app.add_option(
               "--deposit", deposit,
               language::translate(
                   "Command", "a deposit of the invoice total, as a percentage (30%) or an amount"))
            ->type_name("PERCENT%|AMOUNT");
    CLI::Option* currencyOption =
        app.add_option(
               "--currency", currency,
               language::translate("Command",
                                   "the deal's currency, an ISO 4217 code (default: the locale's)"))
            ->type_name("CODE");
    CLI::Option* rateOption =
        app.add_option(
               "--rate", rate,
               language::translate(
                   "Command", "the exchange rate to the base currency (base units per deal unit)"))
            ->type_name("RATE");
    CLI::Option* baseOption =
        app.add_option(
               "--base-currency", baseCurrency,
               language::translate("Command",
                                   "the agency's base currency for --rate (default: the locale's)"))
            ->type_name("CODE");

    // The options that describe one engagement, none of which may stand beside --batch. --strict
    // and --base-currency are left out because a batch takes them. A new option for a single
    // engagement belongs here too, or a batch would accept it and silently ignore it.
    const CLI::Option* const singleOptions[] = {
        typeOption,  feeOption,     commissionOption, artisteOption,     agentOption,
        roundOption, formatOption,  expenseOption,    withholdingOption, presetOption,
        netOption,   depositOption, currencyOption,   rateOption};
    // Help and version arrive as exceptions derived from ParseError, so their handlers have to
    // come before the general one; otherwise asking for help would end as a usage error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        streams.Output.Write(app.help());
        return kExitDone;
    } catch (const CLI::CallForVersion& version) {
        std::string text = version.what();
        text += '\n';
        streams.Output.Write(text);
        return kExitDone;
    } catch (const CLI::ParseError& error) {
        return UsageError(streams, TranslatedParseError(error.what()));
    }

    // Checked here rather than declared to the parser, whose help would list every pair.
    const bool oneEngagement =
        std::any_of(std::begin(singleOptions), std::end(singleOptions),
                    [](const CLI::Option* option) { return option->count() > 0; });
    // Comes before the checks for TYPE, FEE and --commission, since a batch has none of them on
    // its command line.
    if (batchOption->count() > 0) {
        if (oneEngagement)
            return UsageError(
                streams, language::translate(
                             "Command", "--batch takes no TYPE, FEE, rates, step, deal options or "
                                        "--format; the rows give them"));
        BatchOptions options;
        options.Strict = strict;
        if (baseOption->count() > 0)
            options.BaseCurrency = baseCurrency;
        return Batch(batch, options, streams);
    }
    if (strictOption->count() > 0)
        return UsageError(streams,
                          language::translate("Command", "--strict goes with --batch only"));
    // Reached only without --batch, where the sole use of a base currency is the --rate given
    // beside it. In a batch the rates come from the rows, so there it may stand alone.
    if (baseOption->count() > 0 && rateOption->count() == 0)
        return UsageError(
            streams, language::translate("Command", "--base-currency goes with --rate or --batch"));

    if (typeOption->count() == 0 || feeOption->count() == 0)
        return UsageError(streams,
                          language::translate("Command", "give TYPE and FEE (or --batch FILE)"));
    if (commissionOption->count() == 0)
        return UsageError(
            streams, language::translate("Command", "give the commission rate: --commission RATE"));
    // Gives nullopt for an option that was not used, which is different from one used with some
    // text. The view points into the string passed in, so that string must outlive the result;
    // here they are all locals of this function.
    const auto given = [](const CLI::Option* option,
                          const std::string& text) -> std::optional<std::string_view> {
        if (option->count() == 0)
            return std::nullopt;
        return text;
    };
    // The first three go in as they are because the checks above made sure of them; only the other
    // three may be absent.
    const EngagementTexts texts{type,
                                fee,
                                commission,
                                given(artisteOption, artisteVat),
                                given(agentOption, agentVat),
                                given(roundOption, roundTo)};
    CalculationInputs inputs;
    if (std::string message = ReadEngagement(texts, inputs); !message.empty())
        return UsageError(streams, message);
    DealTexts dealTexts;
    for (const std::string& expense : expenses)
        dealTexts.Expenses.push_back(ExpenseText{expense});
    // A threshold, base or label is still inside the text as a suffix, as in 20:threshold=250, so
    // the two further fields are left unset.
    for (const std::string& withholding : withholdings)
        dealTexts.Withholdings.push_back(WithholdingText{withholding, std::nullopt, std::nullopt});
    dealTexts.Presets.assign(presets.begin(), presets.end());
    dealTexts.NetOfTax = netOfTax;
    dealTexts.Deposit = given(depositOption, deposit);
    dealTexts.Currency = given(currencyOption, currency);
    dealTexts.Rate = given(rateOption, rate);
    dealTexts.BaseCurrency = given(baseOption, baseCurrency);
    Deal deal;
    DealRates dealRates;
    // Runs after ReadEngagement, so a bad TYPE or FEE is reported before a bad deal. A problem
    // that is not Refused is a usage error with the hint and status 2; a refused deal prints its
    // message alone and exits with 1.
    if (const DealProblem problem = ReadDeal(dealTexts, texts, deal, dealRates);
        !problem.Message.empty()) {
        if (!problem.Refused)
            return UsageError(streams, problem.Message);
        streams.Errors.Write(problem.Message + '\n');
        return kExitFailed;
    }
    CalculationResults results;
    // Has to come before WorkOutDeal, which builds the deal's figures on these results.
    if (std::string message = CalculateEngagement(inputs, results); !message.empty()) {
        // The calculation's own faults (division by zero...) in the words the window uses.
        streams.Errors.Write(std::string(language::translate("Exception", message.c_str())) + '\n');
        return kExitFailed;
    }
    DealFigures figures;
    if (std::string message = WorkOutDeal(deal, dealRates, results, figures); !message.empty()) {
        streams.Errors.Write(message + '\n');
        return kExitFailed;
    }
    // The last case is plain "text": the parser has already turned away any other word.
    const OutputFormat chosen = format == "csv"    ? OutputFormat::Csv
                                : format == "tsv"  ? OutputFormat::Tsv
                                : format == "json" ? OutputFormat::Json
                                                   : OutputFormat::Text;
    try {
        // The text is complete before the single Write, so a fault in formatting can't leave half
        // a report behind.
        streams.Output.Write(
            FormatEngagement(inputs, results, DealOutput{deal, figures, dealTexts.Any()}, chosen));
    } catch (const StreamError& error) {
        Say(streams.Errors, error.what());
        return kExitStream;
    }
    return kExitDone;
}
