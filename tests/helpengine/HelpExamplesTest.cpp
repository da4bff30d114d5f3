// The worked examples of the help pages are what the program calculates: each is worked out
// again and its amounts are looked for, as the page writes them, in the compiled help file.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Calculation.h"
#include "ChmArchive.h"
#include "Exception.h"
#include "FirstRunInputs.h"
#include "Report.h"
#include "TestSupport.h"

namespace {

struct Example {
    const char* name;
    const char* page;
    CalculationInputs inputs;
    // Empty: the page lists the whole report as a table. Otherwise the labels of the lines
    // whose amounts its text gives.
    std::vector<std::string> prose;
};

CalculationInputs With(CalculationInputs inputs, void (*change)(CalculationInputs&)) {
    change(inputs);
    return inputs;
}

// "Gross Fee: £1,213.96" as the page writes it: ASCII, the pound sign as an entity.
std::string AsHtml(const std::string& amount) {
    std::string html;
    for (std::size_t i = 0; i < amount.size(); ++i) {
        if (amount.compare(i, 2, "\xc2\xa3") == 0) {
            html += "&pound;";
            ++i;
        } else {
            html += amount[i];
        }
    }
    return html;
}

class HelpExample : public ::testing::TestWithParam<Example> {};

TEST_P(HelpExample, ShowsTheAmountsTheProgramWorksOut) {
    LocaleScope locale("en_GB");
    const auto archive =
        ChmArchive::Open(QCoreApplication::applicationDirPath() + QStringLiteral("/Varnaby.chm"));
    ASSERT_NE(archive, nullptr);
    const auto page = archive->Read(QString::fromLatin1(GetParam().page));
    ASSERT_TRUE(page);
    const std::string html = page->toStdString();
    for (const std::string& line :
         GetReportLines(GetParam().inputs, CalculateFees(GetParam().inputs))) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos)
            continue;
        const std::string label = line.substr(0, colon);
        const std::string amount = AsHtml(line.substr(colon + 2));
        if (GetParam().prose.empty()) {
            const std::string row =
                "<tr><td>" + label + "</td><td class=\"amount\">" + amount + "</td></tr>";
            EXPECT_NE(html.find(row), std::string::npos) << "missing: " << row;
        } else if (std::find(GetParam().prose.begin(), GetParam().prose.end(), label) !=
                   GetParam().prose.end()) {
            EXPECT_NE(html.find(amount), std::string::npos) << "missing: " << label << amount;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HelpExample,
    ::testing::Values(
        Example{"GrossTable", "gross.html", Defaults(1000), {}},
        Example{"GrossPennyOff",
                "gross.html",
                Defaults(400),
                {"Gross Fee", "Commission", "Commission VAT", "Total Commission", "Nett Fee"}},
        Example{"GrossPennyOffAgain", "gross.html", Defaults(2500), {"Gross Fee", "Nett Fee"}},
        Example{"NettTable",
                "nett.html",
                With(Defaults(1000, ctNett),
                     [](CalculationInputs& in) {
                         in.ArtisteVatRegistered = true;
                         in.AgentVatRegistered = false;
                     }),
                {}},
        Example{"NettLinesDontAddUp", "nett.html", Defaults(1000.03L, ctNett), {}},
        Example{"CreditNote", "limits.html", Defaults(-1000), {}},
        Example{"RoundingExact", "rounding.html", Defaults(823.75L), {"Gross Fee"}},
        Example{"RoundingStep",
                "rounding.html",
                With(Defaults(823.75L), [](CalculationInputs& in) { in.RoundUp = true; }),
                {"Gross Fee", "Commission", "Commission VAT", "Nett Fee"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The commission page's case that leaves exactly nothing of the gross.
TEST(HelpExamples, EightyPercentWithAgentVatOfTwentyFiveIsRefused) {
    auto inputs = Defaults(1000);
    inputs.CommissionRate = 80;
    inputs.AgentVatRate = 25;
    try {
        CalculateFees(inputs);
        FAIL() << "calculated";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
}

} // namespace
