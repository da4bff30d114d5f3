// The check of a CHM file's header and directory that runs before chmlib reads the file.
#include "ChmDirectory.h"

#include <QFile>
#include <chm_lib.h>
#include <cstring>
#include <optional>
#include <vector>

#include "ChmBytes.h"

namespace {

using chm::Le;
using chm::LeAt;

constexpr std::uint64_t MaxDirectorySize = 64 * 1024 * 1024;
constexpr std::uint32_t MinBlockLength = 64;
constexpr std::uint32_t MaxBlockLength = 1024 * 1024;
constexpr std::uint64_t MaxNameLength = CHM_MAX_PATHLEN;
constexpr std::uint64_t LzxFrameLength = 0x8000;

const QString ControlDataName = QStringLiteral("::DataSpace/Storage/MSCompressed/ControlData");
const QString ResetTableName = QStringLiteral(
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
    "InstanceData/ResetTable");

// Reads `length` bytes at `offset`, all or nothing.
std::optional<QByteArray> ReadAt(QFile& file, std::uint64_t offset, std::uint64_t length) {
    if (offset > static_cast<std::uint64_t>(file.size()) ||
        length > static_cast<std::uint64_t>(file.size()) - offset)
        return std::nullopt;
    if (!file.seek(static_cast<qint64>(offset)))
        return std::nullopt;
    QByteArray data = file.read(static_cast<qint64>(length));
    if (static_cast<std::uint64_t>(data.size()) != length)
        return std::nullopt;
    return data;
}

// A directory block's entries, read the way chmlib reads them but never past `end`.
class EntryReader {
public:
    EntryReader(const char* begin, const char* end) : cur_(begin), end_(end) {}
    bool AtEnd() const { return cur_ >= end_; }

    // chmlib's variable-length number: seven bits a byte, high bit set on all but the last.
    bool Number(std::uint64_t* value) {
        std::uint64_t accum = 0;
        for (int i = 0; i < 10; ++i) {
            if (cur_ >= end_)
                return false;
            const auto byte = static_cast<unsigned char>(*cur_++);
            accum = (accum << 7) | (byte & 0x7f);
            if (byte < 0x80) {
                *value = accum;
                return true;
            }
        }
        return false;
    }

    bool Name(QString* name) {
        std::uint64_t length = 0;
        if (!Number(&length) || length > MaxNameLength ||
            length > static_cast<std::uint64_t>(end_ - cur_))
            return false;
        *name = QString::fromUtf8(cur_, static_cast<qsizetype>(length));
        cur_ += length;
        return true;
    }

private:
    const char* cur_;
    const char* end_;
};

enum class BlockKind { Listing, Index, Other };

struct Block {
    BlockKind kind = BlockKind::Other;
    std::vector<std::uint64_t> children; // index blocks only
};

// Index blocks lead from the root down to listing blocks; chmlib follows them without a
// bound, so any block that can be reached again on the way down is a loop.
bool HasIndexCycle(const std::vector<Block>& blocks, std::size_t root) {
    enum Mark : unsigned char { Unseen, OnPath, Done };
    std::vector<Mark> mark(blocks.size(), Unseen);
    struct Frame {
        std::size_t block;
        std::size_t next;
    };
    std::vector<Frame> stack{{root, 0}};
    mark[root] = OnPath;
    while (!stack.empty()) {
        Frame& top = stack.back();
        const Block& block = blocks[top.block];
        if (top.next == block.children.size()) {
            mark[top.block] = Done;
            stack.pop_back();
            continue;
        }
        const auto child = static_cast<std::size_t>(block.children[top.next++]);
        if (mark[child] == OnPath)
            return true;
        if (mark[child] == Unseen && blocks[child].kind == BlockKind::Index) {
            mark[child] = OnPath;
            stack.push_back({child, 0});
        }
    }
    return false;
}

// The compression parameters chmlib divides by when it opens the file and when it reads a
// compressed page: none may be zero, whatever the file says.
bool SoundControlData(const QByteArray& data) {
    if (data.size() < 0x18 || std::memcmp(data.constData() + 4, "LZXC", 4) != 0)
        return false;
    const std::uint64_t version = Le(data.constData() + 8, 4);
    auto resetInterval = static_cast<std::uint32_t>(Le(data.constData() + 0x0c, 4));
    auto windowSize = static_cast<std::uint32_t>(Le(data.constData() + 0x10, 4));
    const auto windowsPerReset = static_cast<std::uint32_t>(Le(data.constData() + 0x14, 4));
    if (version == 2) { // counted in frames; chmlib multiplies in 32 bits
        resetInterval *= 0x8000u;
        windowSize *= 0x8000u;
    } else if (version != 1) {
        return false;
    }
    const bool powerOfTwo = (windowSize & (windowSize - 1)) == 0;
    if (!powerOfTwo || windowSize < (1u << 15) || windowSize > (1u << 21) || resetInterval == 0 ||
        resetInterval % (windowSize / 2) != 0)
        return false;
    return static_cast<std::uint32_t>(resetInterval / (windowSize / 2) * windowsPerReset) != 0;
}

bool SoundResetTable(const QByteArray& data) {
    return data.size() >= 0x28 && Le(data.constData(), 4) == 2 &&
           Le(data.constData() + 0x20, 8) == LzxFrameLength;
}

// Where the file header says the directory and the content lie, all within the file.
struct FileHeader {
    std::uint64_t dirOffset = 0;
    std::uint64_t dirLength = 0;
    std::uint64_t contentOffset = 0;
};

// The file header: signature, version, and where the directory and the content lie.
std::optional<FileHeader> ReadFileHeader(QFile& file, std::uint64_t fileSize) {
    const auto header = ReadAt(file, 0, 0x58);
    if (!header || std::memcmp(header->constData(), "ITSF", 4) != 0)
        return std::nullopt;
    const char* h = header->constData();
    const std::uint64_t version = Le(h + 4, 4);
    const std::uint64_t headerLength = Le(h + 8, 4);
    if ((version != 2 && version != 3) || headerLength < 0x58 || headerLength > fileSize)
        return std::nullopt;
    FileHeader result;
    result.dirOffset = Le(h + 0x48, 8);
    result.dirLength = Le(h + 0x50, 8);
    if (result.dirOffset > fileSize || result.dirLength > fileSize - result.dirOffset ||
        result.dirLength > MaxDirectorySize)
        return std::nullopt;
    result.contentOffset = result.dirOffset + result.dirLength;
    if (version == 3) {
        const auto stored = ReadAt(file, 0x58, 8);
        if (!stored)
            return std::nullopt;
        result.contentOffset = Le(stored->constData(), 8);
    }
    if (result.contentOffset > fileSize)
        return std::nullopt;
    return result;
}

// The directory's layout: its blocks, all of one length, after its own header.
struct DirectoryHeader {
    std::uint64_t headerLength = 0;
    std::uint64_t blockLength = 0;
    std::uint64_t blockCount = 0;
    std::size_t root = 0; // the block chmlib starts its lookups from
};

std::optional<DirectoryHeader> ReadDirectoryHeader(const QByteArray& dir) {
    if (dir.size() < 0x54 || std::memcmp(dir.constData(), "ITSP", 4) != 0)
        return std::nullopt;
    const auto dirLength = static_cast<std::uint64_t>(dir.size());
    const char* d = dir.constData();
    DirectoryHeader result;
    result.headerLength = Le(d + 8, 4);
    result.blockLength = Le(d + 0x10, 4);
    const auto indexRoot = static_cast<std::int32_t>(Le(d + 0x1c, 4));
    const auto indexHead = static_cast<std::int32_t>(Le(d + 0x20, 4));
    if (result.headerLength < 0x54 || result.headerLength > dirLength ||
        result.blockLength < MinBlockLength || result.blockLength > MaxBlockLength)
        return std::nullopt;
    // Writers disagree on the header's block count; the directory's length is what counts.
    result.blockCount = (dirLength - result.headerLength) / result.blockLength;
    if (result.blockCount == 0)
        return std::nullopt;
    const std::int64_t root = indexRoot <= -1 ? indexHead : indexRoot;
    if (root < 0 || static_cast<std::uint64_t>(root) >= result.blockCount)
        return std::nullopt;
    result.root = static_cast<std::size_t>(root);
    return result;
}

// A compression parameter stored in the content, and the check its bytes must pass.
struct StoredParameter {
    std::uint64_t start, length;
    bool (*sound)(const QByteArray&);
};

// What the walk over the directory's blocks found.
struct BlockWalk {
    std::vector<Block> blocks;
    QStringList names;
    std::vector<StoredParameter> parameters;
};

// One entry of a listing block: a stored object's name, section, start and length.
bool ReadListingEntry(EntryReader& entries, std::uint64_t contentLength, BlockWalk& walk) {
    QString name;
    std::uint64_t space = 0, start = 0, length = 0;
    if (!entries.Name(&name) || !entries.Number(&space) || !entries.Number(&start) ||
        !entries.Number(&length) || space > 1)
        return false;
    // Stored objects, the compressed section among them, lie wholly in the file: a cut-off
    // file is refused here rather than shown in part.
    if (space == 0 && (start > contentLength || length > contentLength - start))
        return false;
    const bool control = name.compare(ControlDataName, Qt::CaseInsensitive) == 0;
    if (control || name.compare(ResetTableName, Qt::CaseInsensitive) == 0) {
        if (space != 0)
            return false;
        walk.parameters.push_back({start, length, control ? SoundControlData : SoundResetTable});
    }
    walk.names.append(name);
    return true;
}

// One entry of an index block: a name and the block below it, which must exist.
bool ReadIndexEntry(EntryReader& entries, std::uint64_t blockCount, Block& block) {
    QString name;
    std::uint64_t child = 0;
    if (!entries.Name(&name) || !entries.Number(&child) || child >= blockCount)
        return false;
    block.children.push_back(child);
    return true;
}

// Every block, listing or index, must parse within its own bounds; other blocks are passed over.
std::optional<BlockWalk> WalkBlocks(const QByteArray& dir, const DirectoryHeader& layout,
                                    std::uint64_t contentLength) {
    BlockWalk walk;
    walk.blocks.resize(layout.blockCount);
    for (std::uint64_t i = 0; i < layout.blockCount; ++i) {
        const char* b = dir.constData() + layout.headerLength + i * layout.blockLength;
        const bool listing = std::memcmp(b, "PMGL", 4) == 0;
        const bool index = std::memcmp(b, "PMGI", 4) == 0;
        if (!listing && !index)
            continue;
        const std::uint64_t blockHeader = listing ? 20 : 8;
        const std::uint64_t freeSpace = Le(b + 4, 4);
        if (freeSpace > layout.blockLength - blockHeader)
            return std::nullopt;
        EntryReader entries(b + blockHeader, b + layout.blockLength - freeSpace);
        Block& block = walk.blocks[i];
        block.kind = listing ? BlockKind::Listing : BlockKind::Index;
        while (!entries.AtEnd()) {
            const bool read = listing ? ReadListingEntry(entries, contentLength, walk)
                                      : ReadIndexEntry(entries, layout.blockCount, block);
            if (!read)
                return std::nullopt;
        }
    }
    return walk;
}

// The compression parameters as chmlib will read them from the content.
bool SoundParameters(QFile& file, std::uint64_t contentOffset,
                     const std::vector<StoredParameter>& parameters) {
    for (const StoredParameter& stored : parameters) {
        const auto data = ReadAt(file, contentOffset + stored.start,
                                 std::min<std::uint64_t>(stored.length, 0x40));
        if (!data || !stored.sound(*data))
            return false;
    }
    return true;
}

} // namespace

bool ValidateChmDirectory(const QString& path, QStringList* names) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ValidateChmDirectory(file, names);
}

bool ValidateChmDirectory(QFile& file, QStringList* names) {
    const auto fileSize = static_cast<std::uint64_t>(file.size());
    const auto header = ReadFileHeader(file, fileSize);
    if (!header)
        return false;
    const auto dir = ReadAt(file, header->dirOffset, header->dirLength);
    if (!dir)
        return false;
    const auto layout = ReadDirectoryHeader(*dir);
    if (!layout)
        return false;
    const auto walk = WalkBlocks(*dir, *layout, fileSize - header->contentOffset);
    if (!walk)
        return false;
    if (walk->blocks[layout->root].kind == BlockKind::Index &&
        HasIndexCycle(walk->blocks, layout->root))
        return false;
    if (!SoundParameters(file, header->contentOffset, walk->parameters))
        return false;
    if (names)
        *names = walk->names;
    return true;
}
