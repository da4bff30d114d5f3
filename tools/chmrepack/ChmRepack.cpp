// Rewrites the help file that chmcmd compiled so that the same sources give the same bytes
// wherever and whenever they are built:
// - chmcmd stamps the clock into the file header and #SYSTEM: both become zero;
// - it leaves the first two bytes of a keyword map unset: they become the map's entry count;
// - it writes each [ALIAS] topic with the build folder's path before it, so the project is
//   compiled without [ALIAS] and [MAP] and the context table (#IVB) is added here, each topic
//   named as the project writes it, its name appended to #STRINGS;
// - the LZX stream, where those bytes sit, is not rewritten: every object is stored
//   uncompressed instead.
// The result is read back through chmlib and compared object by object before it is kept.
//
// Usage: chm_repack COMPILED.chm PROJECT.hhp OUT.chm
#include <chm_lib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// These lengths must equal what Pack and ChunkBytes write. The directory, for one, starts at 0x60
// + 0x18 = 0x78.
constexpr std::uint32_t ChunkSize = 0x1000;
constexpr std::uint32_t QuickRefDensity = 2;
constexpr std::uint32_t ItsfLength = 0x60;
constexpr std::uint32_t HeaderSection0Length = 0x18;
constexpr std::uint32_t ItspLength = 0x54;
// A listing chunk's header ends with the numbers of its neighbours. An index chunk's has only the
// signature and the free space, so its entries start at 8.
constexpr std::uint32_t PmglHeaderLength = 0x14;
constexpr std::uint32_t PmgiHeaderLength = 0x08;

// Thrown for whatever makes the result unusable; main prints the text and returns 1.
struct Fail : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Object {
    std::string name;
    Bytes data;
};

// Reads a little-endian number of up to eight bytes, from the highest byte down: 34 12 gives 0x12,
// then 0x1234. A field that does not fit in the object throws instead of reading beyond it.
std::uint64_t Le(const Bytes& bytes, std::size_t at, std::size_t size) {
    if (at + size > bytes.size())
        throw Fail("a field lies past the end of its object");
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | bytes[at + i];
    return value;
}

// Writing past the end grows the buffer with zeros first. Bits of the value beyond the given size
// are dropped, so callers choose a size that holds it.
void PutLe(Bytes& bytes, std::size_t at, std::uint64_t value, std::size_t size) {
    if (bytes.size() < at + size)
        bytes.resize(at + size);
    for (std::size_t i = 0; i < size; ++i, value >>= 8)
        bytes[at + i] = static_cast<unsigned char>(value & 0xff);
}

void AppendLe(Bytes& bytes, std::uint64_t value, std::size_t size) {
    PutLe(bytes, bytes.size(), value, size);
}

// A directory number: seven bits a byte, most significant first, the top bit set on all but
// the last.
void AppendEncInt(Bytes& bytes, std::uint64_t value) {
    // Ten groups of seven bits are enough for 64 bits.
    unsigned char groups[10];
    int count = 0;
    // The body runs once even for 0, which has to take one byte and not none.
    do {
        groups[count++] = static_cast<unsigned char>(value & 0x7f);
        value >>= 7;
    } while (value != 0);
    // The groups were gathered lowest first and go out in reverse: 300 gives the groups 0x2c and
    // 0x02, written as 0x82 0x2c.
    while (count-- > 0)
        bytes.push_back(static_cast<unsigned char>(groups[count] | (count > 0 ? 0x80 : 0)));
}

Bytes ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Fail("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The order of names in the directory: byte by byte, ignoring ASCII case, as readers that
// search the index chunks expect.
bool NameBefore(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // The cast matters: tolower() is undefined for the negative values a plain char can hold.
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    // When one name begins the other, the shorter comes first.
    return a.size() < b.size();
}

// Lets the handle close the file on every way out, a throw included. unique_ptr does not call it
// for a null pointer, so a failed open closes nothing.
struct ChmCloser {
    void operator()(chmFile* file) const { chm_close(file); }
};
using ChmHandle = std::unique_ptr<chmFile, ChmCloser>;

// Called by chm_enumerate for each object, with ReadObjects's vector as the context. The unit is
// copied, so the list does not depend on the pointer passed in.
int Collect(chmFile*, chmUnitInfo* unit, void* context) {
    static_cast<std::vector<chmUnitInfo>*>(context)->push_back(*unit);
    return CHM_ENUMERATOR_CONTINUE;
}

// Lists first and fetches afterwards. It serves both for the compiled file and for reading back
// the rewritten one, so both are seen through the same library.
std::vector<Object> ReadObjects(const std::string& path) {
    const ChmHandle file(chm_open(path.c_str()));
    if (!file)
        throw Fail(path + " is not a help file chmlib can open");
    std::vector<chmUnitInfo> units;
    if (!chm_enumerate(file.get(), CHM_ENUMERATE_ALL, Collect, &units))
        throw Fail("cannot list the objects of " + path);
    std::vector<Object> objects;
    for (chmUnitInfo& unit : units) {
        Object object{unit.path, Bytes(static_cast<std::size_t>(unit.length))};
        // An empty object is not fetched, as its buffer may have no address. For the others,
        // anything but the full length is a failure.
        if (unit.length > 0 && chm_retrieve_object(file.get(), &unit, object.data.data(), 0,
                                                   static_cast<LONGINT64>(unit.length)) !=
                                   static_cast<LONGINT64>(unit.length))
            throw Fail("cannot read " + object.name + " from " + path);
        objects.push_back(std::move(object));
    }
    return objects;
}

// [MAP] numbers with the topics [ALIAS] gives their names, in the order [MAP] lists them.
std::vector<std::pair<std::uint32_t, std::string>> ContextTopics(const std::string& project) {
    std::ifstream in(project);
    if (!in)
        throw Fail("cannot read " + project);
    const auto trim = [](std::string text) {
        const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
        text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
        // base() of the reverse iterator is the position just after the last character that is not
        // blank, so the erase takes only the tail.
        text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
        return text;
    };
    // The two sections are gathered apart and joined after the last line, so they may come in
    // either order. The vector keeps the order of [MAP], which the map would lose.
    std::map<std::string, std::string> aliases;
    std::vector<std::pair<std::string, std::uint32_t>> numbers;
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            // Section names are compared in capitals, so "[Map]" works too. Lines in other
            // sections fall through both branches below and are ignored.
            section = line.substr(1, line.size() - 2);
            std::transform(section.begin(), section.end(), section.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            continue;
        }
        if (section == "ALIAS") {
            const auto equals = line.find('=');
            if (equals == std::string::npos)
                throw Fail(project + ": an [ALIAS] line without '=': " + line);
            // Splits at the first '=', so a topic may contain more of them. If a name is given
            // twice, the later line wins.
            aliases[trim(line.substr(0, equals))] = trim(line.substr(equals + 1));
        } else if (section == "MAP") {
            std::istringstream fields(line);
            std::string define, name, number;
            fields >> define >> name >> number;
            // Base 0 accepts decimal, 0x hexadecimal and octal with a leading 0. stoul stops
            // quietly at the first character it cannot use, so the count must cover the whole
            // word: "12x" uses 2 of 3 and is refused. An exception sets the count to 0, which is
            // refused as well.
            std::size_t used = 0;
            unsigned long value = 0;
            try {
                value = std::stoul(number, &used, 0);
            } catch (const std::exception&) {
                used = 0;
            }
            if (define != "#define" || used == 0 || used != number.size() || value > 0xffffffffUL)
                throw Fail(project + ": a [MAP] line that is not '#define NAME NUMBER': " + line);
            numbers.emplace_back(name, static_cast<std::uint32_t>(value));
        }
    }
    std::vector<std::pair<std::uint32_t, std::string>> topics;
    for (const auto& [name, number] : numbers) {
        const auto alias = aliases.find(name);
        // A number without a topic stops the build, while an alias that [MAP] never numbers is
        // simply left out.
        if (alias == aliases.end())
            throw Fail(project + ": [MAP] names " + name + ", which [ALIAS] does not");
        topics.emplace_back(number, alias->second);
    }
    return topics;
}

// The name must match exactly, case included. The pointer leads into the vector and is good only
// until objects are added or removed.
Object* Find(std::vector<Object>& objects, const std::string& name) {
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [&](const Object& object) { return object.name == name; });
    return found == objects.end() ? nullptr : &*found;
}

void ClearClock(Object& system) {
    Bytes& data = system.data;
    // After four bytes come the records: a two-byte code, a two-byte length, then the data. A
    // record at 4 with length 4 has its data at 8, and the next record starts at 12. Only data is
    // zeroed, so no record moves.
    std::size_t at = 4;
    while (at + 4 <= data.size()) {
        const auto code = Le(data, at, 2);
        const auto length = static_cast<std::size_t>(Le(data, at + 2, 2));
        at += 4;
        // The loop condition leaves at no larger than the size here, so the subtraction cannot
        // wrap around.
        if (length > data.size() - at)
            throw Fail("#SYSTEM: a record runs past the end");
        if (code == 10) // the compile time
            std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(at), length, 0);
        else if (code == 4 && length >= 28) // the compile time again, as a FILETIME
            std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(at) + 20, 8, 0);
        at += length;
    }
}

void AddContextTable(std::vector<Object>& objects,
                     const std::vector<std::pair<std::uint32_t, std::string>>& topics) {
    if (Find(objects, "/#IVB"))
        throw Fail("the help file already has a context table: compile the project without "
                   "[ALIAS] and [MAP]");
    // Without topics nothing is added, and #STRINGS stays as it was.
    if (topics.empty())
        return;
    Object* strings = Find(objects, "/#STRINGS");
    if (!strings) {
        objects.push_back({"/#STRINGS", Bytes{0}});
        // Adding to the vector may move its objects, so the pointer is taken again after the push.
        strings = &objects.back();
    }
    if (strings->data.empty())
        strings->data.push_back(0); // offset 0 is the empty string
    // Contexts that share a topic share one string: it is appended the first time and its offset
    // reused.
    std::map<std::string, std::uint64_t> offsetOf;
    Bytes table;
    // The table starts with the byte length of what follows, eight for each topic: two topics give
    // 16.
    AppendLe(table, 8 * topics.size(), 4);
    for (const auto& [number, topic] : topics) {
        // The size before the append is where the topic will start. If #STRINGS holds just its
        // zero byte, "a.htm" gets offset 1 and the next new topic 1 + 5 + 1 = 7.
        auto [entry, added] = offsetOf.emplace(topic, strings->data.size());
        if (added) {
            strings->data.insert(strings->data.end(), topic.begin(), topic.end());
            strings->data.push_back(0);
        }
        AppendLe(table, number, 4);
        AppendLe(table, entry->second, 4);
    }
    // This may move the objects and so comes last, when strings is no longer needed.
    objects.push_back({"/#IVB", std::move(table)});
}

// chmcmd leaves a map's first word, its count of (first entry, block) pairs, unset.
void CountMapEntries(std::vector<Object>& objects) {
    for (const char* name : {"/$WWKeywordLinks/Map", "/$WWAssociativeLinks/Map"}) {
        Object* map = Find(objects, name);
        // A map is one word and then pairs of eight bytes, so 18 bytes give a count of 2. One of
        // another shape, or none at all, is left alone.
        if (!map || map->data.size() < 2 || (map->data.size() - 2) % 8 != 0)
            continue;
        PutLe(map->data, 0, (map->data.size() - 2) / 8, 2);
    }
}

// One storage section, "Uncompressed", named in UTF-16 words.
Bytes NameList() {
    const std::string name = "Uncompressed";
    Bytes list;
    AppendLe(list, 0, 2); // the length in words, set below
    AppendLe(list, 1, 2);
    AppendLe(list, name.size(), 2);
    for (const char c : name)
        AppendLe(list, static_cast<unsigned char>(c), 2);
    AppendLe(list, 0, 2);
    // The length counts itself: one word each for length, section count, name length and closing
    // zero, and 12 for the name, make 16.
    PutLe(list, 0, list.size() / 2, 2);
    return list;
}

// A directory chunk before it is laid out. The first name is what the index lists it under.
struct Chunk {
    Bytes entries;
    std::vector<std::uint32_t> starts; // each entry's offset in entries
    std::string firstName;
};

// Two bytes for the entry count and two for every fifth entry after the first: 5 entries need 2
// bytes, 6 need 4, 11 need 6. It must agree with the loop in ChunkBytes, or entries and offsets
// would overlap.
std::uint32_t QuickRefLength(std::size_t entryCount) {
    const std::size_t every = 1 + (1u << QuickRefDensity);
    return static_cast<std::uint32_t>(2 + 2 * (entryCount == 0 ? 0 : (entryCount - 1) / every));
}

// Lays entries into chunks of the given header length, each ending in its quick-reference
// area: offsets of every fifth entry from the end backwards, then the entry count.
std::vector<Chunk> FillChunks(const std::vector<std::pair<std::string, Bytes>>& entries,
                              std::uint32_t headerLength) {
    std::vector<Chunk> chunks;
    for (const auto& named : entries) {
        const std::string& name = named.first;
        const Bytes& entry = named.second;
        // Counts the entry being tried, since it may itself call for one more quick reference.
        const auto fits = [&](const Chunk& chunk) {
            return headerLength + chunk.entries.size() + entry.size() +
                       QuickRefLength(chunk.starts.size() + 1) <=
                   ChunkSize;
        };
        if (chunks.empty() || !fits(chunks.back())) {
            chunks.emplace_back();
            chunks.back().firstName = name;
            // An entry that does not fit in an empty chunk fits in none. Without this check it
            // would be written beyond the chunk.
            if (!fits(chunks.back()))
                throw Fail("a directory entry too long for a chunk: " + name);
        }
        Chunk& chunk = chunks.back();
        // Taken before the entry is added, so it is the offset of the entry's first byte.
        chunk.starts.push_back(static_cast<std::uint32_t>(chunk.entries.size()));
        chunk.entries.insert(chunk.entries.end(), entry.begin(), entry.end());
    }
    return chunks;
}

// Lays out one chunk of exactly ChunkSize bytes, with entries growing from the front and quick
// references from the back. FillChunks has made sure that they do not meet.
Bytes ChunkBytes(const Chunk& chunk, const char* signature, std::uint32_t headerLength,
                 std::int32_t previous, std::int32_t next) {
    Bytes bytes(ChunkSize, 0);
    std::memcpy(bytes.data(), signature, 4);
    // The free space includes the quick-reference area: 1000 bytes of entries in a listing chunk
    // give 4096 - 20 - 1000 = 3076.
    PutLe(bytes, 4, ChunkSize - headerLength - chunk.entries.size(), 4);
    if (headerLength == PmglHeaderLength) {
        PutLe(bytes, 12, static_cast<std::uint32_t>(previous), 4);
        PutLe(bytes, 16, static_cast<std::uint32_t>(next), 4);
    }
    std::copy(chunk.entries.begin(), chunk.entries.end(), bytes.begin() + headerLength);
    // The entry count takes the last two bytes, at 4094; the offset of entry 5 goes to 4092, that
    // of entry 10 to 4090.
    std::size_t at = ChunkSize - 2;
    PutLe(bytes, at, chunk.starts.size(), 2);
    const std::size_t every = 1 + (1u << QuickRefDensity);
    for (std::size_t i = every; i < chunk.starts.size(); i += every) {
        at -= 2;
        PutLe(bytes, at, chunk.starts[i], 2);
    }
    return bytes;
}

// Builds the whole file in memory. The objects are taken by value because they are sorted here;
// the original supplies only the header fields that are copied.
Bytes Pack(std::vector<Object> objects, const Bytes& original) {
    // What the original says of itself: its language and the format's identifiers.
    if (original.size() < ItsfLength || std::memcmp(original.data(), "ITSF", 4) != 0 ||
        Le(original, 4, 4) != 3)
        throw Fail("the compiled help file is not an ITSF version 3 file");
    const std::uint64_t directoryAt = Le(original, 0x48, 8);
    // The first comparison guards the subtraction in the second, which would wrap around for an
    // offset past the end.
    if (directoryAt > original.size() || original.size() - directoryAt < ItspLength ||
        std::memcmp(original.data() + directoryAt, "ITSP", 4) != 0)
        throw Fail("the compiled help file has no directory header");

    // The directory must be in this order for searching. The contents follow it too, so the bytes
    // do not depend on the order in which chmlib listed the objects.
    std::sort(objects.begin(), objects.end(),
              [](const Object& a, const Object& b) { return NameBefore(a.name, b.name); });

    Bytes content;
    std::vector<std::pair<std::string, Bytes>> entries;
    for (const Object& object : objects) {
        Bytes entry;
        AppendEncInt(entry, object.name.size());
        entry.insert(entry.end(), object.name.begin(), object.name.end());
        AppendEncInt(entry, 0); // the uncompressed section
        // The offset counts from the start of the content area and is taken before the data is
        // added. An empty object occupies nothing and gets 0.
        AppendEncInt(entry, object.data.empty() ? 0 : content.size());
        AppendEncInt(entry, object.data.size());
        content.insert(content.end(), object.data.begin(), object.data.end());
        entries.emplace_back(object.name, std::move(entry));
    }

    const std::vector<Chunk> listing = FillChunks(entries, PmglHeaderLength);
    std::vector<Chunk> index;
    // A single listing chunk can be read directly and needs no index. With more, the index holds
    // each chunk's first name and its number.
    if (listing.size() > 1) {
        std::vector<std::pair<std::string, Bytes>> pointers;
        for (std::size_t i = 0; i < listing.size(); ++i) {
            Bytes pointer;
            AppendEncInt(pointer, listing[i].firstName.size());
            pointer.insert(pointer.end(), listing[i].firstName.begin(), listing[i].firstName.end());
            AppendEncInt(pointer, i);
            pointers.emplace_back(listing[i].firstName, std::move(pointer));
        }
        index = FillChunks(pointers, PmgiHeaderLength);
        // The header below describes one index level at most, so a directory that needs a second
        // index chunk is refused.
        if (index.size() > 1)
            throw Fail("the help file's directory needs more than one index chunk");
    }

    const auto listingCount = static_cast<std::int32_t>(listing.size());
    const std::uint64_t chunkCount = listing.size() + index.size();
    // With three listing chunks and one index chunk this is 0x54 + 4 * 0x1000 = 0x4054, so the
    // content starts at 0x78 + 0x4054 = 0x40cc.
    const std::uint64_t directoryLength = ItspLength + chunkCount * ChunkSize;
    const std::uint64_t directoryOffset = ItsfLength + HeaderSection0Length;
    const std::uint64_t contentOffset = directoryOffset + directoryLength;
    const std::uint64_t fileSize = contentOffset + content.size();

    Bytes file;
    file.reserve(static_cast<std::size_t>(fileSize));
    // The fields are placed by their order alone: the first five take 0x14 bytes, the copied range
    // fills up to 0x38, and five offsets and lengths complete the 0x60. Adding or resizing one
    // would shift all that follow.
    file.insert(file.end(), {'I', 'T', 'S', 'F'});
    AppendLe(file, 3, 4);
    AppendLe(file, ItsfLength, 4);
    AppendLe(file, 1, 4);
    AppendLe(file, 0, 4);                                                      // the time: none
    file.insert(file.end(), original.begin() + 0x14, original.begin() + 0x38); // language, GUIDs
    AppendLe(file, ItsfLength, 8);
    AppendLe(file, HeaderSection0Length, 8);
    AppendLe(file, directoryOffset, 8);
    AppendLe(file, directoryLength, 8);
    AppendLe(file, contentOffset, 8);

    AppendLe(file, 0x01fe, 4);
    AppendLe(file, 0, 4);
    AppendLe(file, fileSize, 8);
    AppendLe(file, 0, 8);

    // The range copied from here lands at the same offsets, 0x30 to 0x44, in the new directory
    // header. The check above made sure that the original holds a full header.
    const auto itsp = original.begin() + static_cast<std::ptrdiff_t>(directoryAt);
    file.insert(file.end(), {'I', 'T', 'S', 'P'});
    AppendLe(file, 1, 4);
    AppendLe(file, ItspLength, 4);
    AppendLe(file, 0x0a, 4);
    AppendLe(file, ChunkSize, 4);
    AppendLe(file, QuickRefDensity, 4);
    AppendLe(file, index.empty() ? 1 : 2, 4);                                     // depth
    // The index chunk is written after the listing chunks, so its number equals their count:
    // listings 0 to 2 make it 3. Without an index all bits are set, for none.
    AppendLe(file, index.empty() ? 0xffffffffu : std::uint32_t(listingCount), 4); // root
    AppendLe(file, 0, 4);                                                         // first listing
    AppendLe(file, static_cast<std::uint32_t>(listingCount - 1), 4);              // last listing
    AppendLe(file, 0xffffffffu, 4);
    AppendLe(file, chunkCount, 4);
    file.insert(file.end(), itsp + 0x30, itsp + 0x44); // language, GUID
    AppendLe(file, ItspLength, 4);
    for (int i = 0; i < 3; ++i)
        AppendLe(file, 0xffffffffu, 4);

    // A chunk's number is its place in the file, so the listings must come first and in order.
    // Each links to its neighbours, with -1 at either end.
    for (std::int32_t i = 0; i < listingCount; ++i) {
        const Bytes chunk = ChunkBytes(listing[static_cast<std::size_t>(i)], "PMGL",
                                       PmglHeaderLength, i - 1, i + 1 < listingCount ? i + 1 : -1);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    for (const Chunk& chunk : index) {
        const Bytes bytes = ChunkBytes(chunk, "PMGI", PmgiHeaderLength, -1, -1);
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    file.insert(file.end(), content.begin(), content.end());
    return file;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing before the test lets an error in the final flush count as well.
    out.close();
    if (!out)
        throw Fail("cannot write " + path);
}

} // namespace

// Returns 2 for wrong arguments, 1 for a failure and 0 once the output is in place.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: chm_repack COMPILED.chm PROJECT.hhp OUT.chm\n");
        return 2;
    }
    const std::string compiled = argv[1], project = argv[2], out = argv[3];
    try {
        std::vector<Object> objects = ReadObjects(compiled);
        // The compressed section goes, and the section list that names it.
        std::erase_if(objects, [](const Object& object) {
            return object.name.starts_with("::DataSpace/Storage/MSCompressed/") ||
                   object.name == "::DataSpace/NameList";
        });
        // Added after the old list is gone, so there is only one. All changes to the objects come
        // before Pack, because the comparison below holds the file read back against this same
        // list.
        objects.push_back({"::DataSpace/NameList", NameList()});
        if (Object* system = Find(objects, "/#SYSTEM"))
            ClearClock(*system);
        CountMapEntries(objects);
        AddContextTable(objects, ContextTopics(project));

        const Bytes packed = Pack(objects, ReadWholeFile(compiled));
        // The output name is touched only by the rename at the end, so a file that fails the
        // comparison never replaces an earlier good one.
        const std::string temporary = out + ".part";
        WriteFile(temporary, packed);
        const std::vector<Object> back = ReadObjects(temporary);
        // Equal counts rule out extra objects, which the search by name below would not notice.
        if (back.size() != objects.size()) {
            std::remove(temporary.c_str());
            throw Fail(
                "the rewritten help file does not read back: its objects were not all found");
        }
        for (const Object& object : objects) {
            const auto found = std::find_if(back.begin(), back.end(), [&](const Object& read) {
                return read.name == object.name;
            });
            if (found == back.end() || found->data != object.data) {
                std::remove(temporary.c_str());
                throw Fail("the rewritten help file does not read back: " + object.name);
            }
        }
        if (std::rename(temporary.c_str(), out.c_str()) != 0)
            throw Fail("cannot write " + out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "chm_repack: %s\n", error.what());
        return 1;
    }
    return 0;
}
