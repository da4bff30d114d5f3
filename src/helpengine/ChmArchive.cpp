#include "ChmArchive.h"

#include <QFile>
#include <QFileInfo>
#include <chm_lib.h>
#include <cstring>
#include <string>
#include <vector>

#include "CheckedFile.h"
#include "ChmBytes.h"
#include "HelpPath.h"

std::unique_ptr<ChmArchive> ChmArchive::Open(const QString& path) {
    // One open file is checked and then read: chmlib opens it again by the name the platform
    // gives, on Linux the descriptor's /proc entry, so a file swapped in meanwhile is never read
    // unchecked.
    QFile file;
    std::string reopenName;
    if (!platform::OpenCheckedFile(path, file, reopenName))
        return nullptr;
    QStringList names;
    if (!ValidateChmDirectory(file, &names))
        return nullptr;
    // Owned from the moment it exists, so nothing below can leak it.
    std::unique_ptr<chmFile, void (*)(chmFile*)> handle(chm_open(reopenName.c_str()), &chm_close);
    if (!handle)
        return nullptr;
    std::unique_ptr<ChmArchive> archive(new ChmArchive(handle.get(), std::move(names)));
    handle.release();
    archive->ReadSystem();
    return archive;
}

ChmArchive::ChmArchive(chmFile* file, QStringList names) : file_(file), names_(std::move(names)) {}

ChmArchive::~ChmArchive() {
    chm_close(file_);
}

namespace {

using chm::LeAt;

QByteArray ObjectPath(const QString& path) {
    QByteArray bytes = path.toUtf8();
    if (!bytes.startsWith('/') && !bytes.startsWith(':'))
        bytes.prepend('/');
    return bytes;
}

} // namespace

bool ChmArchive::Contains(const QString& path) const {
    const QByteArray name = ObjectPath(path);
    if (name.size() > CHM_MAX_PATHLEN)
        return false;
    chmUnitInfo info{};
    return chm_resolve_object(file_, name.constData(), &info) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmArchive::Read(const QString& path) const {
    const QByteArray name = ObjectPath(path);
    if (name.size() > CHM_MAX_PATHLEN)
        return std::nullopt;
    chmUnitInfo info{};
    if (chm_resolve_object(file_, name.constData(), &info) != CHM_RESOLVE_SUCCESS ||
        info.length > static_cast<LONGUINT64>(MaxObjectSize))
        return std::nullopt;
    QByteArray data(static_cast<qsizetype>(info.length), Qt::Uninitialized);
    if (info.length == 0)
        return data;
    const LONGINT64 got = chm_retrieve_object(
        file_, &info, reinterpret_cast<unsigned char*>(data.data()), 0, data.size());
    if (got != static_cast<LONGINT64>(info.length))
        return std::nullopt;
    return data;
}

namespace {

// A zero-terminated string at `offset` of `data`, cut at the end of the data.
QString StringAt(const QByteArray& data, std::uint64_t offset) {
    if (offset >= static_cast<std::uint64_t>(data.size()))
        return {};
    const char* begin = data.constData() + offset;
    const auto available = static_cast<std::size_t>(data.size() - static_cast<qsizetype>(offset));
    const void* zero = std::memchr(begin, 0, available);
    const std::size_t length = zero ? static_cast<const char*>(zero) - begin : available;
    return QString::fromUtf8(begin, static_cast<qsizetype>(length)).trimmed();
}

} // namespace

QString ChmArchive::FindStoredPath(const QString& stored) const {
    return HelpPath::FindStored(stored, [this](const QString& path) { return Contains(path); });
}

// #SYSTEM: a version number, then records of a 16-bit code, a 16-bit length and the data.
void ChmArchive::ReadSystem() {
    const auto system = Read(QStringLiteral("#SYSTEM"));
    if (!system)
        return;
    std::uint64_t offset = 4;
    const auto size = static_cast<std::uint64_t>(system->size());
    while (offset + 4 <= size) {
        const std::uint64_t code = LeAt(*system, offset, 2);
        const std::uint64_t length = LeAt(*system, offset + 2, 2);
        offset += 4;
        if (length > size - offset)
            break;
        const QByteArray record =
            system->mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
        offset += length;
        switch (code) {
        case 0:
            contentsFile_ = FindStoredPath(StringAt(record, 0));
            break;
        case 1:
            indexFile_ = FindStoredPath(StringAt(record, 0));
            break;
        case 2:
            defaultTopic_ = FindStoredPath(StringAt(record, 0));
            break;
        case 3:
            title_ = StringAt(record, 0);
            break;
        default:
            break;
        }
    }
}

// #IVB holds the compiled [MAP]: its byte length, then pairs of a context number and the
// offset in #STRINGS of the topic's name that [ALIAS] gave it.
std::optional<QString> ChmArchive::TopicForContext(std::uint32_t context) const {
    const auto ivb = Read(QStringLiteral("#IVB"));
    const auto strings = Read(QStringLiteral("#STRINGS"));
    if (!ivb || !strings || ivb->size() < 4)
        return std::nullopt;
    const std::uint64_t length =
        std::min<std::uint64_t>(LeAt(*ivb, 0, 4), static_cast<std::uint64_t>(ivb->size() - 4));
    for (std::uint64_t at = 4; at + 8 <= 4 + length; at += 8) {
        if (LeAt(*ivb, at, 4) != context)
            continue;
        const QString topic = FindStoredPath(StringAt(*strings, LeAt(*ivb, at + 4, 4)));
        if (!topic.isEmpty())
            return topic;
    }
    return std::nullopt;
}

bool IsPagePath(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}
