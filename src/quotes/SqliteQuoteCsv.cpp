// A book file's CSV export read straight from its statement: SQLite's own library steps through
// the rows on the connection Qt's driver holds (the same thread, no Qt query open on it while it
// does), and the stored UTF-8 and numbers go into the writer's buffer as they are, with no
// conversion to Qt's strings nor a quote made per row. A row whose cells would differ from the
// stored text (a deal with terms of its own, a value the program never writes in that form) is
// read as a quote through Qt and written the ordinary way, so that the bytes are always those
// of ForEach and WriteQuote.
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>

#include "CsvField.h"
#include "DealCsv.h"
#include "DriverLibrary.h"
#include "ExactNumber.h"
#include "PlainAmount.h"
#include "QuoteColumns.h"
#include "QuoteCsv.h"
#include "SqliteQuoteStore.h"

namespace {

// The functions of the libsqlite3 that Qt's driver loaded, looked up as the errno is.
template <typename Function> struct Sqlite : DriverLibraryFunction<Function> {
    constexpr explicit Sqlite(const char* name)
        : DriverLibraryFunction<Function>("libsqlite3.so.0", "libsqlite3-0.dll", name) {}
};
Sqlite<decltype(&sqlite3_prepare_v2)> prepare("sqlite3_prepare_v2");
Sqlite<decltype(&sqlite3_bind_text16)> bindText16("sqlite3_bind_text16");
Sqlite<decltype(&sqlite3_bind_int64)> bindInt64("sqlite3_bind_int64");
Sqlite<decltype(&sqlite3_step)> step("sqlite3_step");
Sqlite<decltype(&sqlite3_finalize)> finalize("sqlite3_finalize");
Sqlite<decltype(&sqlite3_column_type)> columnType("sqlite3_column_type");
Sqlite<decltype(&sqlite3_column_text)> columnText("sqlite3_column_text");
Sqlite<decltype(&sqlite3_column_bytes)> columnBytes("sqlite3_column_bytes");
Sqlite<decltype(&sqlite3_column_int64)> columnInt64("sqlite3_column_int64");
Sqlite<decltype(&sqlite3_errmsg)> errorMessage("sqlite3_errmsg");
Sqlite<decltype(&sqlite3_extended_errcode)> errorCode("sqlite3_extended_errcode");
Sqlite<decltype(&sqlite3_get_autocommit)> autocommit("sqlite3_get_autocommit");

bool Loaded() {
    return prepare.Get() && bindText16.Get() && bindInt64.Get() && step.Get() && finalize.Get() &&
           columnType.Get() && columnText.Get() && columnBytes.Get() && columnInt64.Get() &&
           errorMessage.Get() && errorCode.Get() && autocommit.Get();
}

// What a CSV column holds and so how its stored value becomes its cell.
enum class Kind { Text, Currency, Date, Time, Type, Fee, Rate, Flag, Whole, Amount, NoTerm };

struct Plan {
    Kind What = Kind::Text;
    // Where a value the deal's totals need goes in the row's quote.
    RateValue* Rate = nullptr;
    bool* Flag = nullptr;
    MoneyAmount* Amount = nullptr;
};

// Before the CSV's columns: the quote's number, then the deal's terms that only a quote's own
// reading turns into cells. A row has none of them when its lines are empty or NULL and the
// rest NULL: an empty deposit or base currency is a term all the same.
constexpr const char* LeadingColumns =
    "n, deal_expenses, deal_withholdings, deposit_percent, deposit_amount, exchange_currency";
constexpr int Lines = 3;
constexpr int Leading = 6;

// Valid UTF-8 that SQLite turns to UTF-16 and Qt back to the same bytes: no overlong form, no
// surrogate, nothing past U+10FFFF, and neither U+FFFE nor U+FFFF, which SQLite replaces.
bool SameThroughUtf16(std::string_view text) {
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int more = 0;
        char32_t code = 0, least = 0;
        if ((lead & 0xE0) == 0xC0) {
            more = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (end - at <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (at[i] & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            code == 0xFFFE || code == 0xFFFF)
            return false;
        at += more + 1;
    }
    return true;
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DD" of a real day from year 1 to 9999: the text a date reads back to and is written
// as again.
bool PlainDate(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, year) ||
        !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day))
        return false;
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

// "YYYY-MM-DDTHH:MM:SS.mmmZ", a real moment in UTC.
bool PlainTime(std::string_view text) {
    int hour = 0, minute = 0, second = 0, msec = 0;
    return text.size() == 24 && PlainDate(text.substr(0, 10)) && text[10] == 'T' &&
           text[13] == ':' && text[16] == ':' && text[19] == '.' && text[23] == 'Z' &&
           Digits(text, 11, 2, hour) && Digits(text, 14, 2, minute) &&
           Digits(text, 17, 2, second) && Digits(text, 20, 3, msec) && hour < 24 && minute < 60 &&
           second < 60;
}

// A number written plainly ("-1234.5", "0.25", "20") with at most 18 digits, none of them a
// needless zero: every such decimal is the shortest that reads back as its long double, so its
// cell is the text itself.
bool PlainNumber(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.');
    const std::string_view whole =
        text.substr(at, point == std::string_view::npos ? text.npos : point - at);
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0'))
        return false;
    std::string_view fraction;
    if (point != std::string_view::npos) {
        fraction = text.substr(point + 1);
        if (fraction.empty() || fraction.back() == '0')
            return false;
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!std::all_of(whole.begin(), whole.end(), digit) ||
        !std::all_of(fraction.begin(), fraction.end(), digit))
        return false;
    return whole.size() - (whole == "0" ? 1 : 0) + fraction.size() <= 18;
}

// A stored fee or rate's cell and value, as a quote's reading gives them, kept by stored text:
// a book holds the same few rates row after row.
struct RateCell {
    std::string Text;
    RateValue Value = 0;
};

class RateCells {
public:
    const RateCell& Of(std::string_view stored) {
        auto found = cells_.find(std::string(stored));
        if (found != cells_.end())
            return found->second;
        if (cells_.size() >= 4096)
            cells_.clear();
        const QString text =
            QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
        RateCell cell;
        cell.Value = ReadRateText(text).value_or(RateValue(NAN));
        cell.Text = PlainRateText(cell.Value).value_or(QString()).toStdString();
        return cells_.emplace(std::string(stored), std::move(cell)).first->second;
    }

private:
    std::unordered_map<std::string, RateCell> cells_;
};

bool Ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// The statement, finalized however the export ends.
struct Statement {
    sqlite3_stmt* Handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() {
        if (Handle)
            finalize.Get()(Handle);
    }
};

bool Run(sqlite3* connection, const char* sql) {
    Statement statement;
    return prepare.Get()(connection, sql, -1, &statement.Handle, nullptr) == SQLITE_OK &&
           step.Get()(statement.Handle) == SQLITE_DONE;
}

// One snapshot of the book for both of a held export's reads, where the connection isn't inside a
// transaction already: a quote saved in between by another copy of the program is in both or
// in neither.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* connection)
        : connection_(autocommit.Get()(connection) != 0 && Run(connection, "BEGIN") ? connection
                                                                                    : nullptr) {}
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    ~ReadTransaction() {
        // Never left open: the next save would find itself inside it.
        if (connection_ && !Run(connection_, "COMMIT"))
            Run(connection_, "ROLLBACK");
    }

private:
    sqlite3* connection_;
};

// Where a row's bytes are in the rows read in the book's own order: none for a row to read as a
// quote.
struct HeldRow {
    std::int64_t Number = 0;
    std::size_t Start = 0;
    std::size_t Size = 0;
    static constexpr std::size_t AsQuote = std::string::npos;
};

} // namespace

std::optional<StoreStatus> SqliteQuoteStore::WriteCsvRows(const QuoteQuery& request,
                                                          QuoteCsvWriter& writer) {
    csvRows_ = {};
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return status;
    if (!open_)
        return StoreStatus{};
    const std::optional<void*> handle = NativeHandle("sqlite3*");
    if (fileVersion_ != SchemaVersion || !handle || !*handle || !Loaded())
        return std::nullopt;
    auto* connection = static_cast<sqlite3*>(*handle);

    // The row's quote, with what its deal's totals are worked out from.
    Quote quote;
    quote.Deal.Currency.clear();
    CalculationInputs& in = quote.Inputs;
    CalculationResults& out = quote.Results;
    std::vector<Plan> plans;
    QString columns = QString::fromLatin1(LeadingColumns);
    for (const QuoteColumn* column : CsvColumns()) {
        const std::string_view name = column->Name;
        Plan plan;
        using K = Kind;
        if (name == "id" || name == "reference" || name == "artiste" || name == "client" ||
            name == "venue" || name == "notes")
            plan.What = K::Text;
        else if (name == "currency")
            plan.What = K::Currency;
        else if (name == "engagement_date")
            plan.What = K::Date;
        else if (name == "saved_at" || name == "changed_at")
            plan.What = K::Time;
        else if (name == "calculation_type")
            plan.What = K::Type;
        else if (name == "fee")
            plan.What = K::Fee;
        else if (name == "commission_rate")
            plan = {K::Rate, &in.CommissionRate};
        else if (name == "artiste_vat_rate")
            plan = {K::Rate, &in.ArtisteVatRate};
        else if (name == "agent_vat_rate")
            plan = {K::Rate, &in.AgentVatRate};
        else if (name == "artiste_vat_registered")
            plan = {K::Flag, nullptr, &in.ArtisteVatRegistered};
        else if (name == "agent_vat_registered")
            plan = {K::Flag, nullptr, &in.AgentVatRegistered};
        else if (name == "round_up")
            plan = {K::Flag, nullptr, &in.RoundUp};
        else if (name == "net_of_tax")
            plan = {K::Flag, nullptr, &quote.Deal.NetOfTax};
        else if (name == "round_up_step")
            plan.What = K::Whole;
        else if (name == "gross_fee")
            plan = {K::Amount, nullptr, nullptr, &out.GrossFee};
        else if (name == "gross_fee_vat")
            plan = {K::Amount, nullptr, nullptr, &out.GrossFeeVat};
        else if (name == "total_fee")
            plan = {K::Amount, nullptr, nullptr, &out.TotalFee};
        else if (name == "commission")
            plan = {K::Amount, nullptr, nullptr, &out.Commission};
        else if (name == "commission_vat")
            plan = {K::Amount, nullptr, nullptr, &out.CommissionVat};
        else if (name == "total_commission")
            plan = {K::Amount, nullptr, nullptr, &out.TotalCommission};
        else if (name == "nett_fee")
            plan = {K::Amount, nullptr, nullptr, &out.NettFee};
        else if (name.starts_with("deposit_") || name.starts_with("exchange_"))
            plan.What = K::NoTerm;
        else
            return std::nullopt; // a column this writer doesn't know: a quote at a time
        plans.push_back(plan);
        columns += QStringLiteral(", ") + QString::fromLatin1(column->Name);
    }

    StoreResult<Source> source = SourceOf(request, SourceUse::All);
    if (!source.Ok())
        return source.Status;
    if (source.Value.Empty)
        return StoreStatus{};
    const QString doing = SqlQuoteStore::tr("read the quotes");
    auto failed = [&] {
        return Failure(
            QSqlError(QStringLiteral("sqlite3"), QString::fromUtf8(errorMessage.Get()(connection)),
                      QSqlError::StatementError, QString::number(errorCode.Get()(connection))),
            doing);
    };
    // Each value as a text or a number; any other is bound as Qt's driver alone knows how.
    for (const QVariant& value : source.Value.Values)
        if (!(value.typeId() == QMetaType::QString && !value.toString().isNull()) &&
            value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int)
            return std::nullopt;
    // The statement of `sql`, its values bound.
    auto prepared = [&](const QString& sql, Statement& statement) {
        const QByteArray text = sql.toUtf8();
        if (prepare.Get()(connection, text.constData(), static_cast<int>(text.size()),
                          &statement.Handle, nullptr) != SQLITE_OK)
            return false;
        int place = 0;
        for (const QVariant& value : source.Value.Values) {
            ++place;
            int bound = SQLITE_OK;
            if (value.typeId() == QMetaType::QString) {
                const QString text = value.toString();
                bound = bindText16.Get()(statement.Handle, place, text.utf16(),
                                         static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
            } else {
                bound = bindInt64.Get()(statement.Handle, place, value.toLongLong());
            }
            if (bound != SQLITE_OK)
                return false;
        }
        return true;
    };
    sqlite3_stmt* row = nullptr;

    // A row as a quote, read through Qt within the same read of the book.
    std::optional<QSqlQuery> byNumber;
    auto asQuote = [&](std::int64_t n) -> StoreStatus {
        if (!byNumber) {
            byNumber.emplace(db_);
            byNumber->setForwardOnly(true);
            if (!byNumber->prepare(Sql("SELECT ") + SelectedColumns(fileVersion_) +
                                   Sql(" FROM quotes WHERE n = ?")))
                return Failure(byNumber->lastError(), doing);
        }
        byNumber->addBindValue(qint64(n));
        if (!byNumber->exec() || !byNumber->next())
            return Failure(byNumber->lastError(), doing);
        const Quote read = ReadQuote(*byNumber);
        byNumber->finish();
        writer.WriteQuote(read);
        ++csvRows_.AsQuotes;
        return {};
    };

    RateCells rates;
    std::string currency;
    // Where the rows' bytes go: the writer's, or those held to be written in the list's order.
    std::string* into = &writer.PendingQuoteBytes();
    auto text = [&](int at) {
        const auto* bytes = reinterpret_cast<const char*>(columnText.Get()(row, at));
        return std::string_view(bytes ? bytes : "",
                                static_cast<std::size_t>(columnBytes.Get()(row, at)));
    };
    auto type = [&](int at) { return columnType.Get()(row, at); };
    // Appends the row's cells; false where one would differ from what a quote's reading gives.
    auto straight = [&]() {
        std::string& line = *into;
        for (int at = 1; at < Leading; ++at)
            if (type(at) != SQLITE_NULL &&
                (at >= Lines || type(at) != SQLITE_TEXT || !text(at).empty()))
                return false;
        for (std::size_t i = 0; i < plans.size(); ++i) {
            const Plan& plan = plans[i];
            const int at = Leading + static_cast<int>(i);
            const int kind = type(at);
            if (i > 0)
                line += ',';
            if (plan.What == Kind::NoTerm)
                continue;
            if (plan.What <= Kind::Time || plan.What == Kind::Fee || plan.What == Kind::Rate) {
                if (kind == SQLITE_NULL && plan.What == Kind::Date)
                    continue;
                if (kind != SQLITE_TEXT)
                    return false;
                const std::string_view value = text(at);
                switch (plan.What) {
                case Kind::Text:
                case Kind::Currency:
                    if (!SameThroughUtf16(value))
                        return false;
                    AppendCsvField(line, value, true);
                    if (plan.What == Kind::Currency && value != currency) {
                        currency = value;
                        quote.CurrencyCode =
                            QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
                        quote.Deal.Currency = currency;
                    }
                    break;
                case Kind::Date:
                    if (value.size() != 10 || !PlainDate(value))
                        return false;
                    line += value;
                    break;
                case Kind::Time:
                    if (!PlainTime(value))
                        return false;
                    line += value;
                    break;
                case Kind::Fee:
                    if (!Ascii(value))
                        return false;
                    line += PlainNumber(value) ? value : std::string_view(rates.Of(value).Text);
                    break;
                default: {
                    if (!Ascii(value))
                        return false;
                    const RateCell& cell = rates.Of(value);
                    line += cell.Text;
                    *plan.Rate = cell.Value;
                    break;
                }
                }
                continue;
            }
            if (kind != SQLITE_INTEGER)
                return false;
            const std::int64_t number = columnInt64.Get()(row, at);
            switch (plan.What) {
            case Kind::Type:
                line += static_cast<std::int32_t>(number) == ctNett ? "Nett" : "Gross";
                break;
            case Kind::Flag:
                *plan.Flag = number != 0;
                line += number != 0 ? "Yes" : "No";
                break;
            case Kind::Whole: {
                char digits[16];
                line.append(digits, std::to_chars(digits, digits + sizeof digits,
                                                  static_cast<std::int32_t>(number))
                                        .ptr);
                break;
            }
            default:
                *plan.Amount = number;
                AppendPlainAmount(line, number);
                break;
            }
        }
        AppendDealTotalCells(line, quote);
        line += "\r\n";
        return true;
    };

    const QString all = Sql("SELECT ") + columns + source.Value.From + source.Value.Where;
    if (source.Value.Where.isEmpty() && source.Value.From == Sql(" FROM quotes")) {
        // The whole book: its table read in its own order, each page once, rather than a page
        // read for nearly every row along the list's index. The rows' bytes are held, and
        // written in the list's order, as SQLite reads it from the index alone.
        const ReadTransaction snapshot(connection);
        Statement ordered;
        if (!prepared(Sql("SELECT n FROM quotes") + OrderOf(request), ordered))
            return failed();
        std::vector<std::int64_t> order;
        int stepped = SQLITE_ROW;
        while ((stepped = step.Get()(ordered.Handle)) == SQLITE_ROW)
            order.push_back(columnInt64.Get()(ordered.Handle, 0));
        if (stepped != SQLITE_DONE)
            return failed();
        Statement inBookOrder;
        if (!prepared(all + Sql(" NOT INDEXED"), inBookOrder))
            return failed();
        row = inBookOrder.Handle;
        std::string held;
        std::vector<HeldRow> rows;
        rows.reserve(order.size());
        into = &held;
        // Within what may be held, as the first rows foretell for the rest too; room made for
        // all at once then, rather than copied as it grows.
        constexpr std::size_t Foretelling = 1024;
        auto mayHold = [&] {
            if (held.size() > csvHeldBytes_)
                return false;
            if (rows.size() == Foretelling) {
                const std::size_t foretold = held.size() / Foretelling * order.size();
                if (foretold > csvHeldBytes_)
                    return false;
                held.reserve(foretold + foretold / 8);
            }
            return true;
        };
        while ((stepped = step.Get()(row)) == SQLITE_ROW && mayHold()) {
            HeldRow at{columnInt64.Get()(row, 0), held.size(), 0};
            if (straight()) {
                at.Size = held.size() - at.Start;
            } else {
                held.resize(at.Start);
                at.Size = HeldRow::AsQuote;
            }
            rows.push_back(at);
        }
        into = &writer.PendingQuoteBytes();
        row = nullptr;
        if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
            return failed();
        if (stepped == SQLITE_DONE) {
            csvRows_.Held = true;
            std::string& pending = writer.PendingQuoteBytes();
            for (const std::int64_t n : order) {
                const auto at = std::lower_bound(
                    rows.begin(), rows.end(), n,
                    [](const HeldRow& held, std::int64_t n) { return held.Number < n; });
                if (at == rows.end() || at->Number != n)
                    continue;
                if (at->Size == HeldRow::AsQuote) {
                    if (StoreStatus status = asQuote(n); !status.Ok())
                        return status;
                    if (writer.Failed())
                        return StoreStatus{};
                    continue;
                }
                pending.append(held, at->Start, at->Size);
                ++csvRows_.Straight;
                if (!writer.RowAdded())
                    return StoreStatus{};
            }
            return StoreStatus{};
        }
        // More than may be held: along the list's index after all.
        csvRows_ = {};
    }

    Statement statement;
    if (!prepared(all + OrderOf(request), statement))
        return failed();
    row = statement.Handle;
    std::string& line = writer.PendingQuoteBytes();
    for (;;) {
        const int stepped = step.Get()(row);
        if (stepped == SQLITE_DONE)
            break;
        if (stepped != SQLITE_ROW)
            return failed();
        const std::size_t start = line.size();
        if (straight()) {
            ++csvRows_.Straight;
            if (!writer.RowAdded())
                return StoreStatus{};
            continue;
        }
        line.resize(start);
        if (StoreStatus status = asQuote(columnInt64.Get()(row, 0)); !status.Ok())
            return status;
        if (writer.Failed())
            return StoreStatus{};
    }
    return StoreStatus{};
}
