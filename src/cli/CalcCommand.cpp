#include "CalcCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "DealText.h"
#include "EngagementOutput.h"
#include "EngagementText.h"

#ifndef VARNABY_VERSION
#define VARNABY_VERSION "1.0"
#endif

namespace {

constexpr const char* kProgram = "varnaby-calc";

const char* const kDescription =
    "Works out an artiste's gross and nett fees, the agency's commission and the VAT on each,\n"
    "with exactly the rules and figures of Varnaby's window.\n"
    "\n"
    "  varnaby-calc TYPE FEE --commission RATE [--artiste-vat RATE] [--agent-vat RATE]\n"
    "               [--round-to STEP] [--format text|csv|tsv|json] [DEAL OPTIONS]\n"
    "  varnaby-calc --batch FILE [--strict] [--base-currency CODE]\n"
    "\n"
    "TYPE is gross (FEE is the nett fee the artiste is to have; the gross is worked out) or\n"
    "nett (FEE is the gross fee). Numbers are plain decimals with a point (1213.96), whatever\n"
    "the locale; a negative fee is a credit note. A party given no VAT rate is not VAT\n"
    "registered.\n"
    "\n"
    "The deal options add expenses, withholding taxes, a deposit and currencies, worked\n"
    "exactly: amounts to the currency's minor unit, rates to 4 decimals, an exchange rate to\n"
    "6; more decimals are refused. Each amount is rounded once, half away from zero.\n";

const char* const kFooter =
    "Batch: FILE (or - for standard input) is CSV with a header row naming these columns, in\n"
    "any order and any case; other columns are passed through:\n"
    "  fee, type, commission_rate   needed in every row\n"
    "  artiste_vat_rate, agent_vat_rate   empty or absent: not VAT registered\n"
    "  round_to   a gross calculation's rounding step; empty or absent: none\n"
    "Numbers in a batch are read with a point as the decimal separator whatever the locale.\n"
    "The output is CSV: each row as read, then gross_fee, gross_fee_vat, total_fee,\n"
    "commission, commission_vat, total_commission, nett_fee as exact plain decimals, and an\n"
    "error column (\"line N: ...\") for a row that failed.\n"
    "A deal's columns, each optional: expenses (an expense, not commissionable, withheld on),\n"
    "commissionable_expenses, expenses_without_withholding (outside the withholding base),\n"
    "withholding_rate, withholding_threshold, withholding_base (fee or fee+expenses),\n"
    "net_of_tax (yes or no), deposit (PERCENT% or an amount), currency, rate (to the base\n"
    "currency of --base-currency). With any of them, each row also gets expenses_total,\n"
    "expenses_vat, expenses_commission, expenses_commission_vat, withholding, invoice_total,\n"
    "client_pays, client_cost, agency_total, artiste_due, the deposit's and the balance's\n"
    "amount, withholding and payable, and base_ figures where a rate is given.\n"
    "\n"
    "Withholding presets are starting points: check the current rules before relying on\n"
    "one. uk-feu: UK Foreign Entertainers Unit, 20 % of fee and expenses; de-50a: Germany\n"
    "section 50a, 15.825 % of the fee above EUR 250 (travel and accommodation expenses left\n"
    "out); us-1441: United States, 30 % of fee and expenses.\n"
    "\n"
    "Exit status: 0 done; 1 the engagement or some rows failed (--strict: stopped at the\n"
    "first); 2 a usage error (options, arguments, an unusable batch header or file);\n"
    "3 reading or writing failed.";

void Say(ByteSink& sink, const std::string& message) {
    std::string line = kProgram;
    line += ": ";
    line += message;
    line += '\n';
    sink.Write(line);
}

int UsageError(const CalcStreams& streams, const std::string& message) {
    std::string text = message;
    text += "\nRun 'varnaby-calc --help' for more information.";
    Say(streams.Errors, text);
    return kExitUsage;
}

int Batch(const std::string& path, const BatchOptions& options, const CalcStreams& streams) {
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
        Say(streams.Errors, error.what());
        return kExitStream;
    }
    if (!result.Unusable.empty())
        return UsageError(streams, result.Unusable);
    if (result.Failed == 0)
        return kExitDone;
    std::string summary = std::to_string(result.Failed);
    summary += " of ";
    summary += std::to_string(result.Rows);
    summary += result.Rows == 1 ? " row" : " rows";
    summary += options.Strict ? " failed; stopped at the first" : " failed";
    Say(streams.Errors, summary);
    return kExitFailed;
}

} // namespace

int RunCalcCommand(int argc, const char* const* argv, const CalcStreams& streams) {
    CLI::App app{kDescription, kProgram};
    app.footer(kFooter);
    app.set_version_flag("--version", std::string(kProgram) + " " + VARNABY_VERSION);

    std::string type, fee, commission, artisteVat, agentVat, roundTo, batch;
    std::string format = "text";
    bool strict = false;
    app.get_formatter()->column_width(24);
    CLI::Option* typeOption = app.add_option("TYPE", type, "gross or nett")->type_name("");
    CLI::Option* feeOption =
        app.add_option("FEE", fee, "the fee, as 1000 or 1213.96")->type_name("");
    CLI::Option* commissionOption =
        app.add_option("--commission", commission, "the agency's commission rate, in percent")
            ->type_name("RATE");
    CLI::Option* artisteOption =
        app.add_option("--artiste-vat", artisteVat,
                       "the artiste is VAT registered, at this rate in percent")
            ->type_name("RATE");
    CLI::Option* agentOption =
        app.add_option("--agent-vat", agentVat,
                       "the agent is VAT registered, at this rate in percent")
            ->type_name("RATE");
    CLI::Option* roundOption =
        app.add_option("--round-to", roundTo,
                       "gross only: raise the gross to a multiple of STEP whole units")
            ->type_name("STEP");
    CLI::Option* formatOption = app.add_option("--format", format,
                                               "text (the window's report, the default), csv, tsv "
                                               "or json")
                                    ->type_name("FORMAT")
                                    ->check(CLI::IsMember({"text", "csv", "tsv", "json"}));
    CLI::Option* batchOption =
        app.add_option("--batch", batch, "calculate each row of a CSV file (-: standard input)")
            ->type_name("FILE");
    CLI::Option* strictOption =
        app.add_flag("--strict", strict, "with --batch: stop at the first row that fails");

    std::vector<std::string> expenses, withholdings, presets;
    std::string deposit, currency, rate, baseCurrency;
    bool netOfTax = false;
    CLI::Option* expenseOption =
        app.add_option("--expense", expenses,
                       "an expense the client reimburses (repeat for each); suffixes "
                       ":label=TEXT, :commission (commission is taken on it), :no-withholding "
                       "(outside the withholding base)")
            ->type_name("AMOUNT[:...]");
    expenseOption->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CLI::Option* withholdingOption =
        app.add_option("--withholding", withholdings,
                       "a tax withheld at source, in percent (repeat for each); suffixes "
                       ":threshold=AMOUNT (nil up to it), :base=fee|fee+expenses (fee unless "
                       "given), :label=TEXT")
            ->type_name("RATE[:...]");
    withholdingOption->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CLI::Option* presetOption =
        app.add_option("--withholding-preset", presets,
                       "a withholding from the presets: uk-feu, de-50a, us-1441")
            ->type_name("NAME");
    presetOption->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CLI::Option* netOption = app.add_flag(
        "--net-of-tax", netOfTax, "the fee is net of withholding: the client bears the tax");
    CLI::Option* depositOption =
        app.add_option("--deposit", deposit,
                       "a deposit of the invoice total, as a percentage (30%) or an amount")
            ->type_name("PERCENT%|AMOUNT");
    CLI::Option* currencyOption =
        app.add_option("--currency", currency,
                       "the deal's currency, an ISO 4217 code (default: the locale's)")
            ->type_name("CODE");
    CLI::Option* rateOption =
        app.add_option("--rate", rate,
                       "the exchange rate to the base currency (base units per deal unit)")
            ->type_name("RATE");
    CLI::Option* baseOption =
        app.add_option("--base-currency", baseCurrency,
                       "the agency's base currency for --rate (default: the locale's)")
            ->type_name("CODE");

    const CLI::Option* const singleOptions[] = {
        typeOption,  feeOption,     commissionOption, artisteOption,     agentOption,
        roundOption, formatOption,  expenseOption,    withholdingOption, presetOption,
        netOption,   depositOption, currencyOption,   rateOption};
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
        return UsageError(streams, error.what());
    }

    // Checked here rather than declared to the parser, whose help would list every pair.
    const bool oneEngagement =
        std::any_of(std::begin(singleOptions), std::end(singleOptions),
                    [](const CLI::Option* option) { return option->count() > 0; });
    if (batchOption->count() > 0) {
        if (oneEngagement)
            return UsageError(streams, "--batch takes no TYPE, FEE, rates, step, deal options or "
                                       "--format; the rows give them");
        BatchOptions options;
        options.Strict = strict;
        if (baseOption->count() > 0)
            options.BaseCurrency = baseCurrency;
        return Batch(batch, options, streams);
    }
    if (strictOption->count() > 0)
        return UsageError(streams, "--strict goes with --batch only");
    if (baseOption->count() > 0 && rateOption->count() == 0)
        return UsageError(streams, "--base-currency goes with --rate or --batch");

    if (typeOption->count() == 0 || feeOption->count() == 0)
        return UsageError(streams, "give TYPE and FEE (or --batch FILE)");
    if (commissionOption->count() == 0)
        return UsageError(streams, "give the commission rate: --commission RATE");
    const auto given = [](const CLI::Option* option,
                          const std::string& text) -> std::optional<std::string_view> {
        if (option->count() == 0)
            return std::nullopt;
        return text;
    };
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
    if (const DealProblem problem = ReadDeal(dealTexts, texts, deal, dealRates);
        !problem.Message.empty()) {
        if (!problem.Refused)
            return UsageError(streams, problem.Message);
        streams.Errors.Write(problem.Message + '\n');
        return kExitFailed;
    }
    CalculationResults results;
    if (std::string message = CalculateEngagement(inputs, results); !message.empty()) {
        streams.Errors.Write(message + '\n');
        return kExitFailed;
    }
    DealFigures figures;
    if (std::string message = WorkOutDeal(deal, dealRates, results, figures); !message.empty()) {
        streams.Errors.Write(message + '\n');
        return kExitFailed;
    }
    const OutputFormat chosen = format == "csv"    ? OutputFormat::Csv
                                : format == "tsv"  ? OutputFormat::Tsv
                                : format == "json" ? OutputFormat::Json
                                                   : OutputFormat::Text;
    try {
        streams.Output.Write(
            FormatEngagement(inputs, results, DealOutput{deal, figures, dealTexts.Any()}, chosen));
    } catch (const StreamError& error) {
        Say(streams.Errors, error.what());
        return kExitStream;
    }
    return kExitDone;
}
