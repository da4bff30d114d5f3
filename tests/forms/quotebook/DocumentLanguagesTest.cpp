// The documents in another language than English, chosen in the book window or given for a
// client: their words in that language, their figures as in English, the commission still off
// the client quote; and English documents just as they always were.
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "DealDocuments.h"
#include "DealDocumentsSupport.h"
#include "QuoteBookWindow.h"
#include "QuoteDeal.h"
#include "QuoteSheet.h"
#include "SqliteQuoteStore.h"
#include "WindowTexts.h"

namespace {

struct DocumentWords {
    const char* language;
    const char* quoteTitle;     // the client quote's heading
    const char* statementTitle; // the artiste statement's heading
    const char* invoiceTotal;   // a line of the client quote
    const char* commission;     // the word that must stay off the client quote
    const char* issued;         // the date issued, 18 December 2026, in the language's words
    const char* sheetWords;     // a line of the quote sheet
};

const DocumentWords kWords[] = {
    {"de", "Angebot", "Künstlerabrechnung", "Rechnungsbetrag", "Provision", "18. Dezember 2026",
     "Bruttogage"},
    {"fr", "Devis", "Décompte de l'artiste", "Total de la facture", "commission",
     "18 décembre 2026", "Cachet brut"},
    {"nl", "Offerte", "Afrekening voor de artiest", "Factuurtotaal", "commissie",
     "18 december 2026", "Brutogage"},
};

// English words that a translated document must no longer hold (the quotes' own names hold
// none of them).
const char* const kEnglish[] = {"Invoice total", "Withholding tax", "Payment schedule",
                                "Due to you",    "Date issued",     "Nett fee",
                                "Reference",     "Engagement date", "Artiste Statement"};

class DocumentLanguagesTest : public ::testing::Test {
protected:
    QString SaveText(DealDocumentKind kind, const Quote& quote, const DocumentLanguage& language,
                     const QString& name) {
        const QString pdf = dir.filePath(name);
        QString error;
        EXPECT_EQ(SaveDealDocumentPdf(pdf, QPageSize(QPageSize::A4), kind, quote, Agency(),
                                      QDate(2026, 12, 18), {}, &error, language),
                  SheetOutcome::Done)
            << error.toStdString();
        // As read, not as set: pdftotext gives the font's ligatures ("ﬁ") as one letter.
        return PdfText(pdf).normalized(QString::NormalizationForm_KC);
    }

    QTemporaryDir dir;
};

// Each deal in each language, from an English window: the headings are the language's, every
// total adds up, and the client quote names no commission in the language either.
TEST_F(DocumentLanguagesTest, EachLanguagesDocumentsAddUpAndTheClientQuoteHidesTheCommission) {
#ifndef PDFTOTEXT
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
#endif
    for (const DocumentWords& words : kWords) {
        const DocumentLanguage language(words.language);
        ASSERT_EQ(language.Name(), words.language);
        for (const auto& [name, quote] : DocumentCases()) {
            const QString client = SaveText(DealDocumentKind::ClientQuote, quote, language,
                                            QStringLiteral("client.pdf"));
            const QString statement = SaveText(DealDocumentKind::ArtisteStatement, quote, language,
                                               QStringLiteral("artiste.pdf"));
            const std::string shown = std::string("\nin ") + words.language +
                                      ", the case: " + name + "\n" + client.toStdString() +
                                      "\n----\n" + statement.toStdString();
            const auto has = [](const QString& text, const char* utf8) {
                return text.contains(QString::fromUtf8(utf8), Qt::CaseInsensitive);
            };
            EXPECT_TRUE(has(client, words.quoteTitle)) << shown;
            EXPECT_TRUE(has(client, words.invoiceTotal)) << shown;
            EXPECT_TRUE(has(client, words.issued)) << shown;
            EXPECT_TRUE(has(statement, words.statementTitle)) << shown;
            EXPECT_TRUE(has(statement, words.commission)) << shown;
            EXPECT_FALSE(has(client, words.commission)) << shown;
            for (const char* english : kEnglish) {
                EXPECT_FALSE(client.contains(QLatin1String(english))) << english << shown;
                EXPECT_FALSE(statement.contains(QLatin1String(english))) << english << shown;
            }
            EXPECT_GE(ExpectTotalsAddUp(PrintedLines(client), shown), 1) << shown;
            EXPECT_GE(ExpectTotalsAddUp(PrintedLines(statement), shown), 2) << shown;

            // The same figures as the English documents, line for line.
            const auto amounts = [](const QString& text) {
                std::vector<std::vector<MinorAmount>> all;
                for (const PrintedLine& line : PrintedLines(text))
                    if (!line.amounts.empty())
                        all.push_back(line.amounts);
                return all;
            };
            const DocumentLanguage english("en");
            EXPECT_EQ(amounts(client), amounts(SaveText(DealDocumentKind::ClientQuote, quote,
                                                        english, QStringLiteral("en.pdf"))))
                << shown;
            EXPECT_EQ(amounts(statement),
                      amounts(SaveText(DealDocumentKind::ArtisteStatement, quote, english,
                                       QStringLiteral("en.pdf"))))
                << shown;
        }
    }
}

// English chosen for a client from a window in another language gives the very document an
// English window gives; and a window in another language writes its documents in its own by
// default.
TEST_F(DocumentLanguagesTest, EnglishForAClientIsTodaysEnglishWhateverTheWindowsLanguage) {
    const auto html = [](const Quote& quote, DealDocumentKind kind,
                         const DocumentLanguage& language) {
        QString error;
        return DealDocumentHtml(kind, quote, Agency(), QDate(2026, 12, 18), &error, language) +
               QuoteSheetHtml(quote, Agency(), QDate(2026, 12, 18), language);
    };
    for (const auto& [name, quote] : DocumentCases())
        for (const DealDocumentKind kind :
             {DealDocumentKind::ClientQuote, DealDocumentKind::ArtisteStatement}) {
            const QString english = html(quote, kind, {});
            for (const DocumentWords& words : kWords) {
                LanguageScope scope(words.language);
                EXPECT_EQ(html(quote, kind, DocumentLanguage("en")), english)
                    << name << " from a window in " << words.language;
                const QString own = html(quote, kind, {});
                EXPECT_TRUE(own.contains(QString::fromUtf8(words.quoteTitle)) ||
                            own.contains(QString::fromUtf8(words.statementTitle)))
                    << name << " in " << words.language << "\n"
                    << own.toStdString();
                EXPECT_EQ(own, html(quote, kind, DocumentLanguage(words.language)));
            }
        }
}

// The language chosen beside the document in the book window is the one Save as PDF writes,
// for the quote sheet and the deal's documents alike.
TEST_F(DocumentLanguagesTest, TheBookWindowWritesTheLanguageChosen) {
#ifndef PDFTOTEXT
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
#endif
    SqliteQuoteStore store(dir.filePath(QStringLiteral("book.sqlite")));
    ASSERT_NO_FATAL_FAILURE(FillOneQuoteBook(store));
    TQuoteBookWindow book(store);
    ASSERT_NO_FATAL_FAILURE(ShowWithTheQuoteChosen(book));
    QComboBox* language = book.DocumentLanguageChoice();
    ASSERT_EQ(language->currentText(), QStringLiteral("English"));
    // Its label's Alt letter is its own.
    EXPECT_EQ(SharedAltLetters(&book).join(QLatin1Char('\n')).toStdString(), "");

    const QString pdf = dir.filePath(QStringLiteral("chosen.pdf"));
    for (const DocumentWords& words : kWords) {
        // Reached by its Alt letter, as an agent picks the client's language.
        QTest::keyClick(&book, Qt::Key_G, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), language);
        QTest::keyClick(language, Qt::Key_Down);
        ASSERT_EQ(language->currentData().toString().toStdString(), words.language);
        for (const auto& [document, word] :
             {std::pair{0, words.sheetWords}, std::pair{1, words.invoiceTotal},
              std::pair{2, words.statementTitle}}) {
            book.DocumentChoice()->setCurrentIndex(document);
            ASSERT_TRUE(book.SavePdfTo(pdf));
            const QString text = PdfText(pdf);
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << text.toStdString();
        }
    }
}

// The print dialog's page starts at the language chosen in the book window and gives what the
// agent picks there.
TEST(DocumentLanguagePageTest, ThePrintDialogsPageStartsAtTheChoiceAndGivesItsOwn) {
    for (const char* chosen : {"en", "de", "fr", "nl"}) {
        QComboBox* choice = nullptr;
        std::unique_ptr<QWidget> page(NewDocumentLanguagePage(DocumentLanguage(chosen), &choice));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(ChosenDocumentLanguage(*choice).Name(), chosen);
        choice->setCurrentIndex(choice->findData(QStringLiteral("nl")));
        EXPECT_EQ(ChosenDocumentLanguage(*choice).Name(), "nl");
    }
}

} // namespace
