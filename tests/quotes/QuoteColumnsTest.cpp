// The quote's table of columns against what each backend's own steps make: the server's setup
// script, which an administrator reads and runs, and a new book file. A column added to one and
// not the other, or with another type, or a sort without its index, fails here.
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "QuoteBook.h"
#include "QuoteColumns.h"
#include "QuoteSamples.h"

namespace {

// Names and their declarations, as gtest shows them when they differ.
using Declarations = std::map<std::string, std::string>;

// The columns of a CREATE TABLE's body or an ALTER TABLE's ADD COLUMNs, each with its type and
// constraints; a default, which only an added column needs, left out.
void AddColumns(const QString& definitions, Declarations& columns) {
    static const QRegularExpression separator(QStringLiteral(R"(\s*,\s*(?:ADD COLUMN\s+)?)"));
    static const QRegularExpression defaulted(QStringLiteral(R"(\s+DEFAULT\s.*$)"));
    for (QString definition : definitions.trimmed().split(separator)) {
        definition.remove(defaulted);
        const qsizetype space = definition.indexOf(u' ');
        columns[definition.left(space).toStdString()] =
            definition.mid(space + 1).simplified().toStdString();
    }
}

// What the table says each backend declares.
Declarations Expected(const char* QuoteColumn::*type) {
    Declarations columns;
    for (const QuoteColumn& column : QuoteColumns())
        columns[column.Name] = column.*type;
    return columns;
}

// Each sort's index and the column it sorts by.
Declarations ExpectedIndexes() {
    Declarations indexes;
    for (const QuoteColumn& column : QuoteColumns())
        if (column.Sort)
            indexes[SortIndex(*column.Sort).toStdString()] = column.Name;
    return indexes;
}

QString ReadScript() {
    QFile file(QStringLiteral(VARNABY_SERVER_SETUP_SCRIPT));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VARNABY_SERVER_SETUP_SCRIPT;
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST(QuoteColumns, TheServerSetupScriptDeclaresEveryColumnWithItsType) {
    const QString script = ReadScript();
    Declarations columns;
    const QRegularExpression created(
        QStringLiteral(R"(CREATE TABLE varnaby\.quotes \((.*?)\n\s*\);)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch table = created.match(script);
    ASSERT_TRUE(table.hasMatch());
    AddColumns(table.captured(1), columns);
    const QRegularExpression altered(
        QStringLiteral(R"(ALTER TABLE varnaby\.quotes\s+ADD COLUMN\s+(.*?);)"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& added : altered.globalMatch(script))
        AddColumns(added.captured(1), columns);
    EXPECT_EQ(columns, Expected(&QuoteColumn::PostgresType));
}

TEST(QuoteColumns, TheServerSetupScriptIndexesEverySortAndTheSearch) {
    const QString script = ReadScript();
    // The quote's number breaks ties, so that a page of any order is read from its index.
    const QRegularExpression index(QStringLiteral(
        R"(CREATE INDEX (quotes_by_\w+) ON varnaby\.quotes \((\w+)(?: NULLS FIRST)?, n\))"));
    Declarations indexes;
    for (const QRegularExpressionMatch& made : index.globalMatch(script))
        indexes[made.captured(1).toStdString()] = made.captured(2).toStdString();
    EXPECT_EQ(indexes, ExpectedIndexes());

    const auto& columns = QuoteColumns();
    const bool searched = std::any_of(columns.begin(), columns.end(),
                                      [](const QuoteColumn& column) { return column.Searched; });
    EXPECT_EQ(script.contains(QStringLiteral("CREATE INDEX quote_search_by_trigram ON "
                                             "varnaby.quote_search USING gin (key gin_trgm_ops)")),
              searched);
}

TEST(QuoteColumns, ANewBookFileDeclaresEveryColumnWithItsTypeAndIndexesEverySort) {
    BookFolder book;
    {
        SqliteQuoteStore store(book.path);
        ASSERT_TRUE(store.SaveNew(SampleQuote(1)).Ok());
    }
    RawBook raw(book.path);
    // SQLite keeps a table's statement with each added column appended to it.
    const QStringList table =
        raw.Column(S(u"SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'quotes'"));
    ASSERT_EQ(table.size(), 1);
    const QString sql = table.front();
    Declarations columns;
    AddColumns(sql.mid(sql.indexOf(u'(') + 1, sql.lastIndexOf(u')') - sql.indexOf(u'(') - 1),
               columns);
    EXPECT_EQ(columns, Expected(&QuoteColumn::SqliteType));

    const QRegularExpression index(QStringLiteral(R"(CREATE INDEX (\w+) ON quotes \((\w+)\))"));
    Declarations indexes;
    for (const QString& made : raw.Column(S(u"SELECT sql FROM sqlite_schema WHERE type = 'index' "
                                            u"AND tbl_name = 'quotes' AND sql IS NOT NULL"))) {
        const QRegularExpressionMatch match = index.match(made);
        ASSERT_TRUE(match.hasMatch()) << made.toStdString();
        indexes[match.captured(1).toStdString()] = match.captured(2).toStdString();
    }
    EXPECT_EQ(indexes, ExpectedIndexes());
}
