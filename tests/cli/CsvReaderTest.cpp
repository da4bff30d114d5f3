// The streaming CSV reader: records, their lines and faults as a table, the same whether the
// bytes come at once or one at a time, and the same fields as libcsv for well-formed CSV.
#include <gtest/gtest.h>

#include <algorithm>
#include <csv.h>
#include <random>
#include <string>
#include <vector>

#include "CsvReader.h"

namespace {

// Feeds CSV text to the reader from in-memory sources and compares the complete list of records
// that comes back. ReadAll runs a fresh reader over a PieceSource and copies what it yields into
// Record values, which own their strings and compare as a whole, so a wrong line number fails a
// test as surely as wrong text. The table sets these against lists written by hand, while the last
// test builds random well-formed CSV and sets the fields against those ReadWithLibcsv collects.
// One further test has its own source, which makes up a huge line as bytes are asked for.
struct Record {
    std::uint64_t line;
    CsvFault fault;
    std::vector<std::string> fields;
    friend bool operator==(const Record&, const Record&) = default;
};

void PrintTo(const Record& r, std::ostream* os) {
    *os << "{line " << r.line << ", fault " << static_cast<int>(r.fault) << ",";
    // PrintToString quotes a field and escapes its control bytes, so a stray CR or NUL shows up in
    // a failure message.
    for (const std::string& field : r.fields)
        *os << " [" << testing::PrintToString(field) << "]";
    *os << "}";
}

// Hands out its text `piece` bytes at a time, as a slow pipe does.
class PieceSource : public ByteSource {
public:
    PieceSource(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        // The smallest of the buffer's room, the piece size and what is left: "a,b" in pieces of 2
        // gives 2, 1, then 0, which is the end. A piece size of 0 would end the text at once.
        const std::size_t count = std::min({size, piece_, text_.size() - at_});
        text_.copy(buffer, count, at_);
        at_ += count;
        return count;
    }

private:
    std::string text_;
    std::size_t piece_;
    std::size_t at_ = 0;
};

std::vector<Record> ReadAll(const std::string& text, std::size_t piece) {
    PieceSource source(text, piece);
    CsvReader reader(source);
    // The same object is filled again by each Next, so its fields are copied into strings before
    // the following call.
    CsvRecord record;
    std::vector<Record> records;
    while (reader.Next(record)) {
        Record r{record.Line, record.Fault, {}};
        for (std::size_t i = 0; i < record.FieldCount(); ++i)
            r.fields.emplace_back(record.Field(i));
        records.push_back(std::move(r));
    }
    return records;
}

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<Record> records;
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(CsvReaderTest, ReadsRecordsWithTheirLines) {
    const ReaderCase& c = GetParam();
    // Small pieces split CR from LF, a doubled quote and the byte order mark between reads; size +
    // 1 hands over the whole text at once and stays above zero for the empty input.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, c.input.size() + 1})
        EXPECT_EQ(ReadAll(c.input, piece), c.records) << "read " << piece << " bytes at a time";
}

constexpr CsvFault kOk = CsvFault::None;
// Exactly as long as a record may be: with a line break after it the record is still read, and
// with one more 'x' it is TooLong.
const std::string kLongField(CsvReader::kMaxRecordBytes, 'x');

INSTANTIATE_TEST_SUITE_P(
    Table, CsvReaderTest,
    testing::Values(
        ReaderCase{"Empty", "", {}},
        ReaderCase{"Lf", "a,b\nc,d\n", {{1, kOk, {"a", "b"}}, {2, kOk, {"c", "d"}}}},
        ReaderCase{"CrLf", "a,b\r\nc,d\r\n", {{1, kOk, {"a", "b"}}, {2, kOk, {"c", "d"}}}},
        ReaderCase{"Cr", "a,b\rc,d\r", {{1, kOk, {"a", "b"}}, {2, kOk, {"c", "d"}}}},
        ReaderCase{"NoBreakAtTheEnd", "a,b\nc", {{1, kOk, {"a", "b"}}, {2, kOk, {"c"}}}},
        ReaderCase{"EmptyFields", ",a,,\n", {{1, kOk, {"", "a", "", ""}}}},
        ReaderCase{"TrailingCommaAtTheEnd", "a,", {{1, kOk, {"a", ""}}}},
        ReaderCase{"SpacesKept", " a , b \n", {{1, kOk, {" a ", " b "}}}},
        ReaderCase{"BlankLinesSkippedButCounted",
                   "\n\r\na\r\n\r\n\nb\n",
                   {{3, kOk, {"a"}}, {6, kOk, {"b"}}}},
        ReaderCase{"ByteOrderMark",
                   "\xEF\xBB\xBF"
                   "a,b\n",
                   {{1, kOk, {"a", "b"}}}},
        ReaderCase{"ByteOrderMarkOnlyAtTheStart",
                   "a\n\xEF\xBB\xBF"
                   "b\n",
                   {{1, kOk, {"a"}},
                    {2,
                     kOk,
                     {"\xEF\xBB\xBF"
                      "b"}}}},
        ReaderCase{
            "Quoted", "\"a,b\",\"say \"\"hi\"\"\",\"\"\n", {{1, kOk, {"a,b", "say \"hi\"", ""}}}},
        ReaderCase{"QuotedLineBreaksCountAsLines",
                   "\"1\n2\r\n3\r4\",x\ny\n",
                   {{1, kOk, {"1\n2\r\n3\r4", "x"}}, {5, kOk, {"y"}}}},
        ReaderCase{"QuotedAtTheEnd", "a,\"b\"", {{1, kOk, {"a", "b"}}}},
        ReaderCase{"NulAndHighBytesAreData",
                   std::string("a\0b,\xFF\n", 6),
                   {{1, kOk, {std::string("a\0b", 3), "\xFF"}}}},
        // A broken record is its first line; reading goes on at the next.
        ReaderCase{"QuoteInsideAField",
                   "a,b\"c\nd\n",
                   {{1, CsvFault::MisplacedQuote, {}}, {2, kOk, {"d"}}}},
        ReaderCase{"TextAfterTheClosingQuote",
                   "\"a\"b,c\nd\n",
                   {{1, CsvFault::MisplacedQuote, {}}, {2, kOk, {"d"}}}},
        ReaderCase{"SpaceBeforeAnOpeningQuote",
                   "a, \"b\"\nc\n",
                   {{1, CsvFault::MisplacedQuote, {}}, {2, kOk, {"c"}}}},
        ReaderCase{"AStrayQuoteCostsOneLine",
                   "a,\"b\nc,d\ne,\"f\"\ng\n",
                   {{1, CsvFault::MisplacedQuote, {}},
                    {2, kOk, {"c", "d"}},
                    {3, kOk, {"e", "f"}},
                    {4, kOk, {"g"}}}},
        ReaderCase{
            "UnclosedAtTheEnd",
            "a\n\"b\nc\r\nd",
            {{1, kOk, {"a"}}, {2, CsvFault::UnclosedQuote, {}}, {3, kOk, {"c"}}, {4, kOk, {"d"}}}},
        ReaderCase{
            "UnclosedOnTheLastLine", "a\n\"b", {{1, kOk, {"a"}}, {2, CsvFault::UnclosedQuote, {}}}},
        ReaderCase{"AtTheLimit", kLongField + "\nb\n", {{1, kOk, {kLongField}}, {2, kOk, {"b"}}}},
        ReaderCase{"OverTheLimit",
                   std::string("a\n") + kLongField + "x\nb\n",
                   {{1, kOk, {"a"}}, {2, CsvFault::TooLong, {}}, {3, kOk, {"b"}}}},
        ReaderCase{"OverTheLimitInQuotesAcrossLines",
                   std::string("\"") + kLongField + "\nb\n",
                   {{1, CsvFault::TooLong, {}}, {2, kOk, {"b"}}}},
        ReaderCase{"OverTheLimitAtTheEnd",
                   std::string("a\n") + kLongField + "yz",
                   {{1, kOk, {"a"}}, {2, CsvFault::TooLong, {}}}}));

TEST(CsvReaderTest, KeepsMemoryBoundedOnALineOfManyMegabytes) {
    // 64 MiB without a line break, then a record: dropped as read, and the next one found.
    class Endless : public ByteSource {
    public:
        std::size_t Read(char* buffer, std::size_t size) override {
            if (left_ == 0) {
                const std::size_t count = std::min(size, tail_.size() - at_);
                tail_.copy(buffer, count, at_);
                at_ += count;
                return count;
            }
            // The run of 'x' is made on demand in whatever size the reader asks for, so the test
            // itself holds no 64 MiB string.
            const std::size_t count = std::min(size, left_);
            std::fill(buffer, buffer + count, 'x');
            left_ -= count;
            return count;
        }

    private:
        std::size_t left_ = std::size_t{64} << 20;
        std::string tail_ = "\nlast,row\n";
        std::size_t at_ = 0;
    } source;
    CsvReader reader(source);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.Fault, CsvFault::TooLong);
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.Line, 2u);
    // Asserted, not just expected, because Field(1) below needs a second field.
    ASSERT_EQ(record.FieldCount(), 2u);
    EXPECT_EQ(record.Field(1), "row");
    EXPECT_FALSE(reader.Next(record));
}

// libcsv's reading of well-formed CSV, strict, with spaces kept: the fields of each record.
std::vector<std::vector<std::string>> ReadWithLibcsv(const std::string& text) {
    // What the two callbacks share: fields pile up here until the record callback moves them into
    // records.
    struct Collected {
        std::vector<std::vector<std::string>> records;
        std::vector<std::string> fields;
    } collected;
    csv_parser parser;
    EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI), 0);
    // libcsv trims spaces around unquoted fields; with no byte counted as a space, " a " stays as
    // it is, as in our reader.
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    // libcsv takes plain function pointers, so the lambdas capture nothing and reach the collected
    // data through the last argument.
    const auto field = [](void* data, std::size_t size, void* out) {
        static_cast<Collected*>(out)->fields.emplace_back(static_cast<const char*>(data), size);
    };
    const auto record = [](int, void* out) {
        auto* c = static_cast<Collected*>(out);
        // A moved-from vector has no promised content, hence the clear before the next record's
        // fields.
        c->records.push_back(std::move(c->fields));
        c->fields.clear();
    };
    // A count below the text's size means strict parsing stopped at a fault.
    EXPECT_EQ(csv_parse(&parser, text.data(), text.size(), field, record, &collected), text.size())
        << csv_strerror(csv_error(&parser));
    EXPECT_EQ(csv_fini(&parser, field, record, &collected), 0);
    csv_free(&parser);
    return collected.records;
}

TEST(CsvReaderTest, ReadsWellFormedCsvAsLibcsvDoes) {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937_64 random(26);
    const std::string pieces[] = {"a",  "1213.96", " ",    ",",        "\"",
                                  "\r", "\n",      "\r\n", "\xC3\xAB", std::string(1, '\0'),
                                  "x y"};
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const std::size_t records = 1 + random() % 6;
        for (std::size_t r = 0; r < records; ++r) {
            const std::size_t fields = 1 + random() % 5;
            for (std::size_t f = 0; f < fields; ++f) {
                std::string value;
                for (std::size_t k = random() % 5; k > 0; --k)
                    value += pieces[random() % std::size(pieces)];
                // Quoted where it must be, and sometimes where it needn't.
                const bool quote = value.find_first_of(",\"\r\n") != std::string::npos ||
                                   value.empty() || random() % 3 == 0;
                // An empty value is quoted because a record of one bare empty field would be a
                // blank line, which our reader skips.
                if (quote) {
                    std::string quoted = "\"";
                    for (const char c : value) {
                        // A quote inside is doubled: the value a" is written as "a""".
                        if (c == '"')
                            quoted += '"';
                        quoted += c;
                    }
                    quoted += '"';
                    value = quoted;
                }
                if (f > 0)
                    text += ',';
                text += value;
            }
            text += random() % 2 ? "\r\n" : "\n";
        }
        std::vector<std::vector<std::string>> ours;
        for (const Record& record : ReadAll(text, 1 + random() % 7)) {
            ASSERT_EQ(record.fault, kOk) << testing::PrintToString(text);
            ours.push_back(record.fields);
        }
        ASSERT_EQ(ours, ReadWithLibcsv(text)) << testing::PrintToString(text);
    }
}

} // namespace
