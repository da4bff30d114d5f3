// The user's language as the environment names it; the texts without Qt read from the same
// compiled files as the window's, giving the same translations; and the translations held to
// the trade's glossary.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>

#include "Catalog.h"
#include "TsFiles.h"
#include "UiLanguage.h"

namespace {

// Variables left out of the map count as unset: the lookup in the test answers an empty string for
// them.
struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    std::string language;
};

TEST(UiLanguageTest, TheEnvironmentNamesTheLanguageAsGettextReadsIt) {
    // Country, encoding and modifier play no part: "nl_NL@euro" gives "nl", and "DE_de" shows that
    // case is ignored too. A locale with no translation, such as "es_ES.UTF-8", ends in English.
    // In LANGUAGE, "es:pt_BR:nl" passes over two unknown entries and takes "nl" before LANG is
    // looked at, while "en_GB:de" stops at English, which counts as a known language. A list that
    // names nothing usable, "es" or ":", leaves the choice to LANG.
    const std::vector<EnvironmentCase> cases{
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_BE.UTF-8"}}, "fr"},
        {{{"LANG", "nl_NL@euro"}}, "nl"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "es_ES.UTF-8"}}, "en"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        // LC_ALL, then LC_MESSAGES, then LANG: the first that is set decides, known or not.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "nl_BE"}}, "nl"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, "en"},
        // LANGUAGE is a list tried in turn, ahead of the locale.
        {{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "es:pt_BR:nl"}, {"LANG", "de_DE.UTF-8"}}, "nl"},
        {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANGUAGE", "es"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANGUAGE", ":"}, {"LANG", "DE_de"}}, "de"},
    };
    // Named parts, not a structured binding: Clang 14 lets no lambda capture one.
    for (const EnvironmentCase& environment : cases) {
        const auto& variables = environment.variables;
        const std::string& language = environment.language;
        // The lookup is handed in as a function, so the cases need not change the real environment
        // of the test process.
        const std::string picked = language::PickUiLanguage([&](const char* name) {
            const auto found = variables.find(name);
            return found == variables.end() ? std::string() : found->second;
        });
        // The cases have no names, so a failure prints the variables that were set.
        std::string shown;
        for (const auto& [name, value] : variables)
            shown += name + "=" + value + " ";
        EXPECT_EQ(picked, language) << shown;
    }
}

class CatalogTest : public ::testing::Test {
protected:
    // The chosen language belongs to no object and outlives a test, so each one hands English back
    // to the next.
    void TearDown() override { language::UseLanguage("en"); }
};

// Every text of every language gives the same translation through the reader without Qt as
// through Qt's own, from the file the build made.
TEST_F(CatalogTest, TheReaderWithoutQtAgreesWithQtsOwnOnEveryText) {
    for (const QString& code : TsLanguages()) {
        const std::string lang = code.toStdString();
        const QString path = QStringLiteral("%1/varnaby_%2.qm")
                                 .arg(QString::fromStdString(language::TranslationsFolder()), code);
        // A fresh translator for each language, asked directly and never installed in an
        // application, so its answers come from this one file.
        QTranslator qt;
        ASSERT_TRUE(qt.load(path)) << path.toStdString();
        ASSERT_TRUE(language::UseLanguage(lang));
        EXPECT_EQ(language::CurrentLanguage(), lang);
        int compared = 0;
        for (const TsMessage& message : ReadTsMessages(code)) {
            // Plural forms need a number and commented messages need their comment to be told
            // apart. Neither call below passes these, so such messages are left out.
            if (message.translations.size() != 1 || !message.comment.isEmpty())
                continue;
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QString expected = qt.translate(context.constData(), source.constData());
            const QString got =
                QString::fromUtf8(language::translate(context.constData(), source.constData()));
            // Qt answers an empty string where it has no translation. The other reader gives the
            // source text back, so that is what is expected then.
            EXPECT_EQ(got.toStdString(),
                      (expected.isEmpty() ? message.source : expected).toStdString())
                << lang << " " << message.context.toStdString() << ": "
                << message.source.toStdString();
            ++compared;
        }
        // Without this, a language whose messages were all skipped, or not found, would pass with
        // nothing compared.
        EXPECT_GT(compared, 0) << lang;
        const char* unknown = "No such text anywhere";
        EXPECT_EQ(language::translate("Nowhere", unknown), unknown);
    }
    // The loop ends with a translated language in use, so this also shows that going back to
    // English drops its texts.
    ASSERT_TRUE(language::UseLanguage("en"));
    EXPECT_EQ(language::CurrentLanguage(), "en");
    const char* source = "Gross Fee";
    EXPECT_EQ(language::translate("Report", source), source);
}

TEST_F(CatalogTest, WhatIsNotATranslationFileChangesNothing) {
    // Starting from German gives the last check its meaning: English there cannot be a mere
    // leftover of the start.
    ASSERT_TRUE(language::UseLanguage("de"));
    const std::string dir = testing::TempDir();
    // The length of 21 is given because the bytes hold zeros: built from the pointer alone, the
    // string would end at the first of them, after 17 bytes.
    const std::vector<std::string> bad{"", "not a translation file at all",
                                       std::string("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c"
                                                   "\xbf\x60\xa1\xbd\xdd\x69\x00\x00\x10\x00",
                                                   21)};
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const std::string path = dir + "/bad" + std::to_string(i) + ".qm";
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bad[i].data(), static_cast<qint64>(bad[i].size()));
        // Closing writes out what is still buffered, before the reader opens the same path.
        file.close();
        EXPECT_FALSE(language::LoadCatalogFile(path)) << i;
    }
    EXPECT_FALSE(language::LoadCatalogFile(dir + "/missing.qm"));
    EXPECT_FALSE(language::UseLanguage("xx"));
    EXPECT_EQ(language::CurrentLanguage(), "en");
}

struct GlossaryTerm {
    QString english;
    std::map<QString, QStringList> translations; // language -> alternatives
};

// The first line that is neither blank nor a comment is the heading, and its cells from the second
// on are the language codes that key each term's translations. A cell "a|b" gives two
// alternatives, either of which will do.
std::vector<GlossaryTerm> ReadGlossary() {
    QFile file(QStringLiteral(VARNABY_TRANSLATIONS_DIR "/glossary.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<GlossaryTerm> terms;
    QStringList heading;
    while (!file.atEnd()) {
        // The newline is cut off, which leaves a blank line empty for the test below. The last
        // line must end in one as well.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (heading.isEmpty()) {
            heading = cells;
            continue;
        }
        // A row of the wrong width is reported but still read, so the loop below stops at the
        // shorter of the two lists.
        EXPECT_EQ(cells.size(), heading.size()) << line.toStdString();
        GlossaryTerm term{cells.value(0), {}};
        for (int i = 1; i < cells.size() && i < heading.size(); ++i)
            term.translations[heading[i]] = cells[i].split(QLatin1Char('|'));
        terms.push_back(term);
    }
    return terms;
}

// Drops the mnemonic marker and keeps the character after it: "&File" becomes "File", and "&&"
// becomes "&". Otherwise a marker inside a word would hide a term.
QString WithoutMarks(QString text) {
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return text.replace(mark, QStringLiteral("\\1"));
}

TEST(GlossaryTest, EveryTranslationUsesTheTradesTerms) {
    const std::vector<GlossaryTerm> terms = ReadGlossary();
    ASSERT_FALSE(terms.empty());
    for (const QString& language : TsLanguages()) {
        for (const TsMessage& message : ReadTsMessages(language)) {
            const QString source = WithoutMarks(message.source);
            for (const GlossaryTerm& term : terms) {
                // The term has to stand as a whole word in the source: "Fee" is found in "Gross
                // Fee" but not in "Fees". Escaping keeps punctuation in a term from acting as a
                // pattern.
                const QRegularExpression word(
                    QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(term.english)),
                    QRegularExpression::CaseInsensitiveOption);
                if (!source.contains(word))
                    continue;
                // A language without a column in the glossary makes at() throw, which fails the
                // test.
                const QStringList wanted = term.translations.at(language);
                for (const QString& translation : message.translations) {
                    const QString text = WithoutMarks(translation);
                    // In the translation any part of a word will do, unlike in the source, so
                    // inflected and compound forms pass.
                    const bool found =
                        std::any_of(wanted.begin(), wanted.end(), [&](const QString& w) {
                            return text.contains(w, Qt::CaseInsensitive);
                        });
                    // Each plural form is judged by itself, and an empty one passes: a text not
                    // yet translated breaks no term.
                    EXPECT_TRUE(found || translation.isEmpty())
                        << message.file.toStdString() << " " << message.context.toStdString()
                        << ": \"" << message.source.toStdString() << "\" has \""
                        << term.english.toStdString() << "\", so \"" << translation.toStdString()
                        << "\" should have " << wanted.join(QStringLiteral(" or ")).toStdString();
                }
            }
        }
    }
}

} // namespace
