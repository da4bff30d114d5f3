/*
 * Decides how strictly a PostgreSQL connection has to be encrypted and its server verified.
 * SecurityFor merges the location with its service file and the environment, then asks
 * HostOnThisComputer whether the connection stays on this machine. For a remote server it replaces
 * a mode that permits unencrypted traffic with a stricter one, chosen by root certificate and
 * libpq version. LibpqVersion finds that version, loading the Qt driver if it must.
 */
#include "ServerSecurity.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

#include "DriverLibrary.h"
#include "PostgresQuoteStore.h"

namespace {

DriverLibraryFunction<int (*)()> pqLibVersion("libpq.so.5", "libpq.dll", "PQlibVersion");

bool OneHostOnThisComputer(const QString& host) {
    // To libpq an empty host is its local default, a leading / is a socket directory and a leading
    // @ an abstract socket.
    if (host.isEmpty() || host.startsWith(u'/') || host.startsWith(u'@') ||
        host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // An address in 127.0.0.0/8 (also as IPv4 in IPv6), or ::1 however written.
    static const QRegularExpression loopback(
        QStringLiteral("^(\\[?(::ffff:)?127(\\.(25[0-5]|2[0-4]\\d|1?\\d?\\d)){3}\\]?|"
                       "\\[?(::|(0{1,4}:){7})0{0,3}1\\]?)$"),
        QRegularExpression::CaseInsensitiveOption);
    return loopback.match(host).hasMatch();
}

// The options a service of libpq's service file gives, read as libpq reads it: the user's file
// first ($PGSERVICEFILE, else ~/.pg_service.conf), then the system's, the first that has it.
QMap<QString, QString> ServiceOptions(const QString& service) {
    QStringList files;
    const QString userFile = qEnvironmentVariable("PGSERVICEFILE");
    files << (userFile.isEmpty() ? QDir::homePath() + QStringLiteral("/.pg_service.conf")
                                 : userFile);
    const QString systemFolder = qEnvironmentVariable("PGSYSCONFDIR");
    files << (systemFolder.isEmpty() ? QStringLiteral("/etc/postgresql-common") : systemFolder) +
                 QStringLiteral("/pg_service.conf");
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        QMap<QString, QString> options;
        bool inService = false;
        bool found = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                inService = line.mid(1, line.size() - 2) == service;
                // Stays true once the section was seen, so even a section without options ends the
                // search at this file.
                found = found || inService;
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            // Splits at the first equals sign, so a value may hold others; a line without a key is
            // skipped.
            if (inService && equals > 0)
                options.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
        // Files are not merged: a service in the user's file hides the system's one of the same
        // name.
        if (found)
            return options;
    }
    return {};
}

// An empty mode counts because libpq then defaults to prefer, which can fall back to no
// encryption.
bool AllowsTheClear(const QString& mode) {
    return mode.isEmpty() || mode == QLatin1String("disable") || mode == QLatin1String("allow") ||
           mode == QLatin1String("prefer");
}

} // namespace

bool HostOnThisComputer(const QString& hosts) {
    const QStringList each = hosts.split(u',');
    // One remote entry makes the whole list remote, since libpq may end up on any of them:
    // "localhost,db1" gives false.
    return std::all_of(each.begin(), each.end(),
                       [](const QString& host) { return OneHostOnThisComputer(host.trimmed()); });
}

ServerSecurity SecurityFor(const ServerLocation& where, int libpqVersion) {
    // What the location sets wins over its service, as in libpq; the environment's host only
    // where neither names one.
    const QMap<QString, QString> service =
        where.Service.isEmpty() ? QMap<QString, QString>{} : ServiceOptions(where.Service);
    auto named = [&](const QString& own, const char* option) {
        return own.isEmpty() ? service.value(QLatin1String(option)) : own;
    };
    QString host = named(where.Host, "host");
    if (host.isEmpty())
        host = qEnvironmentVariable("PGHOST");
    const QString hostAddress = service.value(QStringLiteral("hostaddr"));

    ServerSecurity security;
    security.SslMode = named(where.SslMode, "sslmode");
    security.SslRootCert = named(where.SslRootCert, "sslrootcert");
    security.OnThisComputer =
        HostOnThisComputer(host) && (hostAddress.isEmpty() || HostOnThisComputer(hostAddress));
    // A mode that already insists on encryption, such as require, is returned as chosen and not
    // raised.
    if (security.OnThisComputer || !AllowsTheClear(security.SslMode))
        return security;
    if (!security.SslRootCert.isEmpty()) {
        security.SslMode = QStringLiteral("verify-full");
    } else if (libpqVersion >= SystemAuthoritiesVersion) {
        // The value "system" makes libpq check against the operating system's certificate
        // authorities, and it accepts that only with verify-full.
        security.SslMode = QStringLiteral("verify-full");
        security.SslRootCert = QStringLiteral("system");
    } else {
        // Encryption is still compulsory here, but require alone doesn't confirm which server
        // answers.
        security.SslMode = QStringLiteral("require");
    }
    return security;
}

int LibpqVersion() {
    if (const auto version = pqLibVersion.Get())
        return version();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return 0;
    // Loading the driver loads its libpq.
    const QString name = QStringLiteral("varnaby-libpq-version");
    // The returned handle is a temporary that is gone by the next statement, as removeDatabase
    // needs; the connection is never opened.
    QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    QSqlDatabase::removeDatabase(name);
    const auto version = pqLibVersion.Get();
    return version ? version() : 0;
}
