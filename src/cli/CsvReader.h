// Reads CSV (RFC 4180) a record at a time from a stream, in bounded memory: fields separated by
// commas, records by LF, CRLF or CR, a field in quotes where it holds those or a quote (doubled).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Streams.h"

// What makes a record unreadable; its fields are then not given.
enum class CsvFault {
    None,
    MisplacedQuote, // a quote inside a field not in quotes, or text after a closing quote
    UnclosedQuote,  // a field's quotes still open at the end of the input
    TooLong,        // a record of more than CsvReader::kMaxRecordBytes
};

// One record: its fields (bytes as they stand, quotes taken off) and the line it starts on.
struct CsvRecord {
    std::uint64_t Line = 0;
    CsvFault Fault = CsvFault::None;

    std::size_t FieldCount() const { return ends_.size(); }
    std::string_view Field(std::size_t i) const {
        const std::size_t from = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(from, ends_[i] - from);
    }
    // Every field's bytes, one after the other.
    std::string_view AllText() const { return text_; }
    // Whether every byte of the fields is ASCII and none is NUL, as the reader saw them pass.
    bool PlainAscii() const { return plainAscii_; }

private:
    friend class CsvReader;
    std::string text_;
    bool plainAscii_ = true;
    std::vector<std::uint32_t> ends_;
};

class CsvReader {
public:
    // A record's limit, counted in the bytes of the input.
    static constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

    // Reads from `source`; a UTF-8 byte-order mark at its start is skipped.
    explicit CsvReader(ByteSource& source);

    // The next record, false at the end. Blank lines are skipped. A broken record is given
    // with its fault, and reading goes on at the line after the one it starts on, so that a
    // stray quote costs one line and not the rest of the input. Raises StreamError.
    bool Next(CsvRecord& record);

private:
    // Whether `count` bytes are there from pos_ on, reading more where need be. False at the
    // end, or when the record has grown too long (tooLong_).
    bool Have(std::size_t count = 1);
    // Past the line break at pos_ (CR, LF or CR LF).
    void SkipLineBreak();
    void EndField(CsvRecord& record);
    // After a fault: on to the line after the one the faulty record starts on.
    void SkipFaultyLine();

    ByteSource& source_;
    // Never grown, so that pointers into it hold; left uninitialised, as bytes are read in.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t begin_ = 0; // where the current record starts
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool tooLong_ = false;
    bool skipLine_ = false;
    std::uint64_t line_ = 1;
};

// The words for a fault, as a batch's error column gives them.
const char* CsvFaultText(CsvFault fault);
