// A batch run on any bytes: the CSV reader and each row's reading and calculation. The first
// byte picks how many bytes each read hands over (as a slow pipe would); the rest is the input.
// Whatever comes in, what goes out must read back as CSV of whole UTF-8 text without NUL, every
// row as wide as the header.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BatchRun.h"
#include "CsvReader.h"
#include "TextEncoding.h"

namespace {

class PieceSource : public ByteSource {
public:
    PieceSource(const std::uint8_t* data, std::size_t size, std::size_t piece)
        : data_(data), size_(size), piece_(piece) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t count = std::min({size, piece_, size_ - at_});
        std::copy(data_ + at_, data_ + at_ + count, buffer);
        at_ += count;
        return count;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_, piece_, at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] % 17 == 0 ? size : data[0] % 17;
    PieceSource source(data + 1, size - 1, piece);
    StringSink sink;
    const BatchResult result = RunBatch(source, sink, BatchOptions{(data[0] & 0x80) != 0});
    if (!result.Unusable.empty()) {
        if (!sink.text.empty())
            std::abort();
        return 0;
    }

    StringSource written(sink.text);
    CsvReader reader(written);
    CsvRecord record;
    std::size_t width = 0;
    std::uint64_t records = 0;
    while (reader.Next(record)) {
        const std::string_view text = record.AllText();
        if (record.Fault != CsvFault::None || !IsUtf8(text, false) ||
            text.find('\0') != std::string_view::npos)
            std::abort();
        if (records++ == 0)
            width = record.FieldCount();
        else if (record.FieldCount() != width)
            std::abort();
    }
    if (records != result.Rows + 1 || result.Failed > result.Rows)
        std::abort();
    return 0;
}
