// The quote's columns, one row each, and the statements, reads, binds, sorts and CSV columns made from them.
#include "QuoteColumns.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "ExactNumber.h"
#include "IsoTime.h"
#include "Report.h"
#include "SearchText.h"

namespace {

// The field a path of members leads to, such as &Quote::Inputs, &CalculationInputs::Fee.
template <auto... Path, class Object> constexpr auto& Get(Object& object) {
    // Folds from the left: for the fee it is (object.*&Quote::Inputs).*&CalculationInputs::Fee.
    // The result is const when the object is, so Bind and Read share it.
    return (object.*....*Path);
}

// Qt binds a null QString as NULL; every text column holds text, if empty.
QVariant TextValue(const QString& text) {
    // The text columns are NOT NULL, so a NULL bound for a field left unset would make the
    // database refuse the whole row.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// What a name sorts by: its folded text, as far as any list needs to tell names apart. A
// server's index holds at most a few kilobytes a row, and a name can be far longer.
QString SortKey(const QString& text) {
    // Counted in UTF-16 units, of at most three bytes each in UTF-8, so a key takes no more than
    // 768 bytes. Names alike in their first 256 folded units get the same key and sort as equals.
    constexpr qsizetype SortKeyLength = 256;
    // Folded before it is cut, as folding may change the length and the limit is on the stored
    // text.
    QString key = FoldForSearch(text);
    // Never half a surrogate pair.
    qsizetype end = std::min(key.size(), SortKeyLength);
    // If unit 255 is the first half of a pair whose second half is unit 256, the key ends at 255
    // units instead of 256. An empty key stops at the first test, so end - 1 is not reached with
    // end at 0.
    if (end < key.size() && key[end - 1].isHighSurrogate())
        --end;
    key.truncate(end);
    return key;
}

// The kinds of value a column holds, each with its bind, read and CSV cell.
template <auto... Path> struct TextOf {
    static QVariant Bind(const Quote& q) { return TextValue(Get<Path...>(q)); }
    static void Read(const QSqlQuery& query, int at, Quote& q) {
        Get<Path...>(q) = query.value(at).toString();
    }
    static CsvCell Cell(const Quote& q) { return {Get<Path...>(q), false}; }
};

// A date, NULL when none was given.
template <auto... Path> struct DateOf {
    static QVariant Bind(const Quote& q) {
        const QDate& date = Get<Path...>(q);
        // An invalid date binds a null of string type, which goes to the database as NULL; text
        // there would not do for the server's date column.
        return date.isValid() ? QVariant(IsoDateText(date))
                              : QVariant(QMetaType::fromType<QString>());
    }
    static void Read(const QSqlQuery& query, int at, Quote& q) {
        // On NULL the field keeps what ReadQuote's fresh Quote gave it, a null date, so a quote
        // without a date comes back as it was saved.
        if (!query.isNull(at))
            Get<Path...>(q) = ReadIsoDate(query.value(at).toString());
    }
    static CsvCell Cell(const Quote& q) { return {IsoDateText(Get<Path...>(q)), true}; }
};

// A time in UTC, as ISO 8601 text to the millisecond.
template <auto... Path> struct TimeOf {
    // With one time zone and one layout, the order of the text's bytes is also the order of time,
    // which sorting by saved_at relies on.
    static QVariant Bind(const Quote& q) { return IsoTimeText(Get<Path...>(q)); }
    static void Read(const QSqlQuery& query, int at, Quote& q) {
        Get<Path...>(q) = ReadIsoTime(query.value(at).toString());
    }
    static CsvCell Cell(const Quote& q) { return {IsoTimeText(Get<Path...>(q)), true}; }
};

// The fee or a rate: the shortest text that reads back as the very value used.
template <auto... Path> struct RateOf {
    // A value RateText has no text for binds a null string, hence NULL, which these NOT NULL
    // columns refuse: the quote is not saved with a made-up rate.
    static QVariant Bind(const Quote& q) { return RateText(Get<Path...>(q)).value_or(QString()); }
    static void Read(const QSqlQuery& query, int at, Quote& q) {
        // Text that can't be read becomes NaN rather than 0, which would pass for a real rate.
        Get<Path...>(q) = ReadRateText(query.value(at).toString()).value_or(RateValue(NAN));
    }
    static CsvCell Cell(const Quote& q) {
        // The export has its own plain form of the number, apart from the stored text; a value
        // without one leaves the cell empty.
        return {PlainRateText(Get<Path...>(q)).value_or(QString()), true};
    }
};

// A yes or no, kept as 1 or 0.
template <auto... Path> struct FlagOf {
    // A number, not a bool, as the columns are INTEGER in a book file and smallint on a server.
    static QVariant Bind(const Quote& q) { return Get<Path...>(q) ? 1 : 0; }
    static void Read(const QSqlQuery& query, int at, Quote& q) {
        // Any number but 0 reads as yes.
        Get<Path...>(q) = query.value(at).toLongLong() != 0;
    }
    static CsvCell Cell(const Quote& q) {
        return {Get<Path...>(q) ? QStringLiteral("Yes") : QStringLiteral("No"), false};
    }
};

// A whole number of 32 bits, the width of the server's integer columns; it is read as 64 bits and
// narrowed to the field.
template <auto... Path> struct WholeOf {
    static QVariant Bind(const Quote& q) { return Get<Path...>(q); }
    static void Read(const QSqlQuery& query, int at, Quote& q) {
        Get<Path...>(q) = static_cast<std::int32_t>(query.value(at).toLongLong());
    }
    static CsvCell Cell(const Quote& q) { return {QString::number(Get<Path...>(q)), true}; }
};

// A 64-bit count. It has no Cell, so a column of this kind can't be given a CsvPlace.
template <auto... Path> struct CountOf {
    // std::int64_t is long on 64-bit Linux, and QVariant has no single best constructor for that;
    // qint64 is long long, which it takes directly.
    static QVariant Bind(const Quote& q) { return qint64(Get<Path...>(q)); }
    static void Read(const QSqlQuery& query, int at, Quote& q) {
        Get<Path...>(q) = query.value(at).toLongLong();
    }
};

// One of the seven amounts, in ten-thousandths.
template <MoneyAmount CalculationResults::*Field> struct AmountOf {
    // Stored as the whole number it is in memory, so nothing is rounded on the way: 125.50 is kept
    // as 1255000.
    static QVariant Bind(const Quote& q) { return qint64(q.Results.*Field); }
    static void Read(const QSqlQuery& query, int at, Quote& q) {
        q.Results.*Field = query.value(at).toLongLong();
    }
    static CsvCell Cell(const Quote& q) { return {AmountText(q.Results.*Field), true}; }
    // The report's label of this amount, found by marking it alone.
    static const char* Label() {
        // For GrossFee, only that field is set to 1, so the entry of LabelledAmounts that carries
        // 1 holds its label. The report can reorder its amounts without a change here, but the
        // other fields must not start at 1.
        CalculationResults marked;
        marked.*Field = 1;
        for (const auto& [label, amount] : LabelledAmounts(marked))
            if (amount == 1)
                return label;
        // Reached when the report doesn't list this amount: its CSV heading is then empty.
        return "";
    }
};

// The folded text of a name, that the list sorts by; derived, never read back.
template <auto... Path> struct KeyOf {
    // With a Bind and no Read, the key is among WrittenColumns but not SelectedColumns. It is made
    // afresh from the name at each write, so a change to FoldForSearch or the length leaves older
    // rows with their old keys until they are written again.
    static QVariant Bind(const Quote& q) { return SortKey(Get<Path...>(q)); }
};

// Takes the place of WholeOf's cell in TypeValue, so that the CSV shows the word and not the
// stored number.
CsvCell TypeCell(const Quote& q) {
    return {CalculationTypeName(q), false};
}

// Each constant gathers one kind's functions as pointers in the order bind, read, cell and, for
// amounts, label. Those left out at the end are null, and the functions below test for null to
// decide which columns take part in a statement.
template <auto... Path>
constexpr QuoteValue Text{&TextOf<Path...>::Bind, &TextOf<Path...>::Read, &TextOf<Path...>::Cell};
template <auto... Path>
constexpr QuoteValue Date{&DateOf<Path...>::Bind, &DateOf<Path...>::Read, &DateOf<Path...>::Cell};
template <auto... Path>
constexpr QuoteValue Time{&TimeOf<Path...>::Bind, &TimeOf<Path...>::Read, &TimeOf<Path...>::Cell};
template <auto... Path>
constexpr QuoteValue Rate{&RateOf<Path...>::Bind, &RateOf<Path...>::Read, &RateOf<Path...>::Cell};
template <auto... Path>
constexpr QuoteValue Flag{&FlagOf<Path...>::Bind, &FlagOf<Path...>::Read, &FlagOf<Path...>::Cell};
template <auto... Path>
constexpr QuoteValue Whole{&WholeOf<Path...>::Bind, &WholeOf<Path...>::Read,
                           &WholeOf<Path...>::Cell};
template <auto... Path>
constexpr QuoteValue Count{&CountOf<Path...>::Bind, &CountOf<Path...>::Read};
template <MoneyAmount CalculationResults::*Field>
constexpr QuoteValue Amount{&AmountOf<Field>::Bind, &AmountOf<Field>::Read, &AmountOf<Field>::Cell,
                            &AmountOf<Field>::Label};
template <auto... Path> constexpr QuoteValue Key{&KeyOf<Path...>::Bind};

using In = CalculationInputs;
using Texts = QuoteInputTexts;
using Out = CalculationResults;
using enum QuoteSort;

// The calculation type, kept as its number, exported by its name.
constexpr QuoteValue TypeValue{&WholeOf<&Quote::Inputs, &In::CalculationType>::Bind,
                               &WholeOf<&Quote::Inputs, &In::CalculationType>::Read, &TypeCell};

// Names, and the times, sort byte by byte (COLLATE "C") on a server as in a book file.
constexpr const char* Collated = R"(text COLLATE "C" NOT NULL)";

// Version 1's columns, then each later version's. A new column is a row here (at the end) and a
// step of each backend's upgrade: QuoteSchema.cpp and the server's setup script.
// clang-format off
constexpr QuoteColumn Columns[] = {
    {.Name = "n", .SqliteType = "INTEGER PRIMARY KEY",
     .PostgresType = "bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY"},
    {.Name = "id", .SqliteType = "TEXT NOT NULL UNIQUE",
     .PostgresType = R"(text COLLATE "C" NOT NULL UNIQUE)", .Value = Text<&Quote::Id>,
     .CsvPlace = 0, .CsvHeading = "Identifier"},
    {.Name = "artiste", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Text<&Quote::Artiste>, .Searched = true, .CsvPlace = 3, .CsvHeading = "Artiste"},
    {.Name = "client", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Text<&Quote::Client>, .Searched = true, .CsvPlace = 4, .CsvHeading = "Client"},
    {.Name = "venue", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Text<&Quote::Venue>, .Searched = true, .CsvPlace = 5, .CsvHeading = "Venue"},
    {.Name = "engagement_date", .SqliteType = "TEXT", .PostgresType = "date",
     .Value = Date<&Quote::EngagementDate>, .Sort = EngagementDate, .CsvPlace = 2,
     .CsvHeading = "Engagement date"},
    {.Name = "reference", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Text<&Quote::Reference>, .Searched = true, .CsvPlace = 1, .CsvHeading = "Reference"},
    {.Name = "notes", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::Notes>, .Searched = true, .CsvPlace = 23, .CsvHeading = "Notes"},
    {.Name = "calculation_type", .SqliteType = "INTEGER NOT NULL",
     .PostgresType = "integer NOT NULL",
     .Value = TypeValue, .Sort = CalculationType, .CsvPlace = 6, .CsvHeading = "Calculation type"},
    {.Name = "fee", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Rate<&Quote::Inputs, &In::Fee>, .CsvPlace = 7, .CsvHeading = "Fee"},
    {.Name = "commission_rate", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Rate<&Quote::Inputs, &In::CommissionRate>, .CsvPlace = 8,
     .CsvHeading = "Commission rate"},
    {.Name = "artiste_vat_registered", .SqliteType = "INTEGER NOT NULL",
     .PostgresType = "smallint NOT NULL", .Value = Flag<&Quote::Inputs, &In::ArtisteVatRegistered>,
     .CsvPlace = 9, .CsvHeading = "Artiste VAT registered"},
    {.Name = "artiste_vat_rate", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Rate<&Quote::Inputs, &In::ArtisteVatRate>, .CsvPlace = 10,
     .CsvHeading = "Artiste VAT rate"},
    {.Name = "agent_vat_registered", .SqliteType = "INTEGER NOT NULL",
     .PostgresType = "smallint NOT NULL", .Value = Flag<&Quote::Inputs, &In::AgentVatRegistered>,
     .CsvPlace = 11, .CsvHeading = "Agent VAT registered"},
    {.Name = "agent_vat_rate", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Rate<&Quote::Inputs, &In::AgentVatRate>, .CsvPlace = 12,
     .CsvHeading = "Agent VAT rate"},
    {.Name = "round_up", .SqliteType = "INTEGER NOT NULL", .PostgresType = "smallint NOT NULL",
     .Value = Flag<&Quote::Inputs, &In::RoundUp>, .CsvPlace = 13, .CsvHeading = "Round up"},
    {.Name = "round_up_step", .SqliteType = "INTEGER NOT NULL", .PostgresType = "integer NOT NULL",
     .Value = Whole<&Quote::Inputs, &In::RoundUpStep>, .CsvPlace = 14,
     .CsvHeading = "Round up step"},
    {.Name = "fee_text", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::InputTexts, &Texts::Fee>},
    {.Name = "commission_rate_text", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::InputTexts, &Texts::CommissionRate>},
    {.Name = "artiste_vat_rate_text", .SqliteType = "TEXT NOT NULL",
     .PostgresType = "text NOT NULL", .Value = Text<&Quote::InputTexts, &Texts::ArtisteVatRate>},
    {.Name = "agent_vat_rate_text", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::InputTexts, &Texts::AgentVatRate>},
    {.Name = "round_up_step_text", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::InputTexts, &Texts::RoundUpStep>},
    {.Name = "gross_fee", .SqliteType = "INTEGER NOT NULL", .PostgresType = "bigint NOT NULL",
     .Value = Amount<&Out::GrossFee>, .Sort = GrossFee, .CsvPlace = 15},
    {.Name = "gross_fee_vat", .SqliteType = "INTEGER NOT NULL", .PostgresType = "bigint NOT NULL",
     .Value = Amount<&Out::GrossFeeVat>, .CsvPlace = 16},
    {.Name = "total_fee", .SqliteType = "INTEGER NOT NULL", .PostgresType = "bigint NOT NULL",
     .Value = Amount<&Out::TotalFee>, .Sort = TotalFee, .CsvPlace = 17},
    {.Name = "commission", .SqliteType = "INTEGER NOT NULL", .PostgresType = "bigint NOT NULL",
     .Value = Amount<&Out::Commission>, .CsvPlace = 18},
    {.Name = "commission_vat", .SqliteType = "INTEGER NOT NULL", .PostgresType = "bigint NOT NULL",
     .Value = Amount<&Out::CommissionVat>, .CsvPlace = 19},
    {.Name = "total_commission", .SqliteType = "INTEGER NOT NULL",
     .PostgresType = "bigint NOT NULL", .Value = Amount<&Out::TotalCommission>, .CsvPlace = 20},
    {.Name = "nett_fee", .SqliteType = "INTEGER NOT NULL", .PostgresType = "bigint NOT NULL",
     .Value = Amount<&Out::NettFee>, .Sort = NettFee, .CsvPlace = 21},
    {.Name = "currency", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::CurrencyCode>, .CsvPlace = 22, .CsvHeading = "Currency"},
    {.Name = "locale", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::Locale>},
    {.Name = "saved_at", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Time<&Quote::SavedAt>, .Sort = SavedAt, .CsvPlace = 24, .CsvHeading = "Saved at"},
    {.Name = "changed_at", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Time<&Quote::ChangedAt>, .CsvPlace = 25, .CsvHeading = "Changed at"},
    {.Name = "row_version", .SqliteType = "INTEGER NOT NULL", .PostgresType = "bigint NOT NULL",
     .Value = Count<&Quote::RowVersion>},
    {.Name = "artiste_key", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Key<&Quote::Artiste>, .Sort = Artiste},
    {.Name = "client_key", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Key<&Quote::Client>, .Sort = Client},
    {.Name = "venue_key", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Key<&Quote::Venue>, .Sort = Venue},
    {.Name = "reference_key", .SqliteType = "TEXT NOT NULL", .PostgresType = Collated,
     .Value = Key<&Quote::Reference>, .Sort = Reference},
    // Version 2.
    {.Name = "saved_by", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::SavedBy>},
    {.Name = "changed_by", .SqliteType = "TEXT NOT NULL", .PostgresType = "text NOT NULL",
     .Value = Text<&Quote::ChangedBy>},
};
// clang-format on

QString NamesOf(bool (*picked)(const QuoteColumn&)) {
    // The names come in the order of the table, which ReadQuote and BindQuote also follow; that
    // shared order is what matches a value to its column.
    QStringList names;
    for (const QuoteColumn& column : Columns)
        if (picked(column))
            names << QString::fromLatin1(column.Name);
    return names.join(QStringLiteral(", "));
}

// Gives the first column with this sort, so a sort belongs on one row only; null when no row has
// it.
const QuoteColumn* SortedBy(QuoteSort sort) {
    for (const QuoteColumn& column : Columns)
        if (column.Sort == sort)
            return &column;
    return nullptr;
}

} // namespace

std::span<const QuoteColumn> QuoteColumns() {
    return Columns;
}

QString SelectedColumns() {
    // Built at the first call and kept, as the table is constant. It leaves out n and the four
    // folded keys, which have no Read.
    static const QString names =
        NamesOf([](const QuoteColumn& c) { return c.Value.Read != nullptr; });
    return names;
}

QString WrittenColumns() {
    // Only n is left out: the database numbers the rows itself, and a server's GENERATED ALWAYS
    // column refuses a given number in a plain insert.
    static const QString names =
        NamesOf([](const QuoteColumn& c) { return c.Value.Bind != nullptr; });
    return names;
}

// The query must stand on a row, and its first columns must be those of SelectedColumns, in that
// order; more may follow them.
Quote ReadQuote(const QSqlQuery& query) {
    Quote quote;
    int at = 0;
    for (const QuoteColumn& column : Columns)
        if (column.Value.Read)
            column.Value.Read(query, at++, quote);
    return quote;
}

// Binds by position, so the statement's placeholders must follow WrittenColumns. Values bound
// before or after this call belong to the placeholders before or after that run.
void BindQuote(QSqlQuery& query, const Quote& quote) {
    for (const QuoteColumn& column : Columns)
        if (column.Value.Bind)
            query.addBindValue(column.Value.Bind(quote));
}

QString SearchKey(const Quote& quote) {
    QStringList fields;
    for (const QuoteColumn& column : Columns)
        if (column.Searched)
            fields << FoldForSearch(column.Value.Bind(quote).toString());
    // Artiste, client, venue, reference and notes, in the table's order. An empty field still
    // keeps its place, and the separator stands between the end of one field and the start of the
    // next.
    return fields.join(FieldSeparator);
}

const char* SortColumn(QuoteSort sort) {
    const QuoteColumn* column = SortedBy(sort);
    // A sort without a column falls back to the engagement date, whose row must therefore keep its
    // Sort: the second lookup is not tested for null.
    return column ? column->Name : SortedBy(QuoteSort::EngagementDate)->Name;
}

QString SortIndex(QuoteSort sort) {
    // Each sort column's index is named after it (a folded key after its field).
    QString column = QString::fromLatin1(SortColumn(sort));
    // Artiste sorts by artiste_key and gives quotes_by_artiste, the four units of "_key" being
    // cut; GrossFee gives quotes_by_gross_fee. The indexes are made under these names, so renaming
    // a sort column here changes the name asked for.
    if (column.endsWith(QLatin1String("_key")))
        column.chop(4);
    return QStringLiteral("quotes_by_") + column;
}

QuoteSort ListColumnSort(int column) {
    // Ten columns have a Sort, so list columns 0 to 9 are cast, and -1 or 10 gives the engagement
    // date. This needs QuoteSort to number its values from 0 without gaps, in the order of the
    // list's columns, with one table row for each.
    const auto sorts = std::count_if(std::begin(Columns), std::end(Columns),
                                     [](const QuoteColumn& c) { return c.Sort.has_value(); });
    return column >= 0 && column < sorts ? static_cast<QuoteSort>(column)
                                         : QuoteSort::EngagementDate;
}

const std::vector<const QuoteColumn*>& CsvColumns() {
    // Built once; the pointers stay valid because Columns lasts as long as the program.
    static const std::vector<const QuoteColumn*> columns = [] {
        std::vector<const QuoteColumn*> exported;
        for (const QuoteColumn& column : Columns)
            if (column.CsvPlace >= 0)
                exported.push_back(&column);
        std::sort(exported.begin(), exported.end(), [](const QuoteColumn* a, const QuoteColumn* b) {
            // Orders the export by CsvPlace, not by the table: id is 0, reference 1 and
            // engagement_date 2. No two columns may share a place, as std::sort leaves the order
            // of equals open.
            return a->CsvPlace < b->CsvPlace;
        });
        return exported;
    }();
    return columns;
}

QString CsvHeading(const QuoteColumn& column) {
    // Only the amounts go without a heading of their own, and they have a Label. A column with
    // neither, such as a folded key, must not be passed here, as the null Label would be called.
    if (column.CsvHeading)
        return QString::fromLatin1(column.CsvHeading);
    // The report's "Gross Fee VAT" heads a column as "Gross fee VAT": the words after the
    // first in lower case, but for an abbreviation.
    QStringList words = QString::fromLatin1(column.Value.Label()).split(u' ');
    for (qsizetype i = 1; i < words.size(); ++i)
        if (words[i] != words[i].toUpper())
            words[i] = words[i].toLower();
    return words.join(u' ');
}
