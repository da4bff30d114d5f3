#include "CsvReader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "Translatable.h"

namespace {

constexpr std::size_t kChunk = 64 * 1024;

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// What a byte is to the scan, by one look-up: an end of an unquoted field's run, or a byte
// beyond plain ASCII text (NUL, or 0x80 and up).
constexpr unsigned char kEndsRun = 1, kNotAscii = 2;
constexpr auto kByteClass = [] {
    std::array<unsigned char, 256> classes{};
    classes[','] = classes['"'] = classes['\r'] = classes['\n'] = kEndsRun;
    classes[0] = kNotAscii;
    for (std::size_t c = 0x80; c < 256; ++c)
        classes[c] = kNotAscii;
    return classes;
}();

unsigned char ClassOf(char c) {
    return kByteClass[static_cast<unsigned char>(c)];
}

} // namespace

CsvReader::CsvReader(ByteSource& source)
    : source_(source), buffer_(new char[kMaxRecordBytes + 2 * kChunk]),
      capacity_(kMaxRecordBytes + 2 * kChunk) {
    if (Have(3) && std::memcmp(buffer_.get(), "\xEF\xBB\xBF", 3) == 0)
        begin_ = pos_ = 3;
}

bool CsvReader::Have(std::size_t count) {
    if (end_ - pos_ >= count)
        return true;
    if (pos_ - begin_ > kMaxRecordBytes) {
        tooLong_ = true;
        return false;
    }
    // The record's bytes are kept from its start: a fault goes back to its first line.
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        pos_ -= begin_;
        end_ -= begin_;
        begin_ = 0;
    }
    while (!atEnd_ && end_ - pos_ < count) {
        const std::size_t got = source_.Read(buffer_.get() + end_, capacity_ - end_);
        if (got == 0)
            atEnd_ = true;
        end_ += got;
    }
    return end_ - pos_ >= count;
}

void CsvReader::SkipLineBreak() {
    const bool cr = buffer_[pos_] == '\r';
    ++pos_;
    ++line_;
    if (cr && Have() && buffer_[pos_] == '\n')
        ++pos_;
}

void CsvReader::EndField(CsvRecord& record) {
    record.ends_.push_back(static_cast<std::uint32_t>(record.text_.size()));
}

void CsvReader::SkipFaultyLine() {
    skipLine_ = false;
    tooLong_ = false;
    // However long the line, what is held of it is dropped as it is read.
    const char* const data = buffer_.get();
    for (;;) {
        const char* const found = std::find_if(data + begin_, data + end_, IsLineBreak);
        begin_ = pos_ = static_cast<std::size_t>(found - data);
        if (found != data + end_) {
            SkipLineBreak();
            begin_ = pos_;
            return;
        }
        if (!Have())
            return;
    }
}

bool CsvReader::Next(CsvRecord& record) {
    record.text_.clear();
    record.ends_.clear();
    record.Fault = CsvFault::None;
    record.plainAscii_ = true;
    if (skipLine_)
        SkipFaultyLine();
    tooLong_ = false;

    // Blank lines hold no record.
    for (;;) {
        begin_ = pos_;
        if (!Have())
            return false;
        if (!IsLineBreak(buffer_[pos_]))
            break;
        SkipLineBreak();
    }
    begin_ = pos_;
    record.Line = line_;

    const char* const data = buffer_.get();
    // A broken record is its first line alone; the next record starts on the line after, which
    // is looked for only when it is asked for.
    const auto fail = [&](CsvFault fault) {
        record.Fault = fault;
        record.text_.clear();
        record.ends_.clear();
        pos_ = begin_;
        line_ = record.Line;
        skipLine_ = true;
        return true;
    };
    // The record's end: at a line break or the end of the input.
    const auto finish = [&] {
        EndField(record);
        if (pos_ - begin_ > kMaxRecordBytes)
            return fail(CsvFault::TooLong);
        if (pos_ < end_)
            SkipLineBreak();
        return true;
    };
    for (;;) {
        // At a field's start.
        if (!Have())
            return tooLong_ ? fail(CsvFault::TooLong) : finish();
        if (data[pos_] != '"') {
            for (;;) {
                const std::size_t from = pos_;
                while (pos_ < end_) {
                    if (const unsigned char c = ClassOf(data[pos_]); c != 0) {
                        if (c == kEndsRun)
                            break;
                        record.plainAscii_ = false;
                    }
                    ++pos_;
                }
                record.text_.append(data + from, pos_ - from);
                if (pos_ < end_ || !Have())
                    break;
            }
            if (tooLong_)
                return fail(CsvFault::TooLong);
            if (pos_ == end_ || IsLineBreak(data[pos_]))
                return finish();
            if (data[pos_] == '"')
                return fail(CsvFault::MisplacedQuote);
            EndField(record);
            ++pos_; // the comma
            continue;
        }

        // A field in quotes, up to its closing quote; a doubled quote is one of its own.
        ++pos_;
        for (;;) {
            const std::size_t from = pos_;
            bool crAtEnd = false;
            while (pos_ < end_) {
                const char c = data[pos_];
                if (c == '"')
                    break;
                if (ClassOf(c) == kNotAscii)
                    record.plainAscii_ = false;
                // Line breaks inside count as lines: CR LF as one.
                if (c == '\n') {
                    ++line_;
                } else if (c == '\r') {
                    if (pos_ + 1 == end_) {
                        crAtEnd = true;
                        break;
                    }
                    if (data[pos_ + 1] != '\n')
                        ++line_;
                }
                ++pos_;
            }
            record.text_.append(data + from, pos_ - from);
            if (crAtEnd) {
                // What follows the CR decides whether it is a line of its own.
                if (!Have(2)) {
                    if (tooLong_)
                        return fail(CsvFault::TooLong);
                    if (pos_ == end_ - 1) {
                        ++line_;
                        record.text_ += '\r';
                        ++pos_;
                    }
                }
                continue;
            }
            if (pos_ == end_) {
                if (Have())
                    continue;
                return fail(tooLong_ ? CsvFault::TooLong : CsvFault::UnclosedQuote);
            }
            ++pos_; // the quote
            if (!Have())
                return tooLong_ ? fail(CsvFault::TooLong) : finish();
            if (data[pos_] != '"')
                break;
            record.text_ += '"';
            ++pos_;
        }
        const char c = data[pos_];
        if (IsLineBreak(c))
            return finish();
        if (c != ',')
            return fail(CsvFault::MisplacedQuote);
        EndField(record);
        ++pos_;
    }
}

const char* CsvFaultText(CsvFault fault) {
    // The two quote faults stay in English: a translation's "quote" would be the trade's word for
    // an offer, not the mark.
    switch (fault) {
    case CsvFault::MisplacedQuote:
        return "not CSV: a quote where none may stand";
    case CsvFault::UnclosedQuote:
        return "not CSV: a quote that is never closed";
    case CsvFault::TooLong:
        return QT_TRANSLATE_NOOP("Batch", "longer than 1 MiB");
    case CsvFault::None:
        break;
    }
    return "";
}
