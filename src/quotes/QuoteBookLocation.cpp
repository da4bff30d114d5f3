/*
 * Keeps the choice of quote book in a per-user INI file and makes the store for it. Each function
 * that reads or writes opens its own QSettings on the same file, so the file is the only state
 * they share. MakeQuoteStore takes the server from the place it is given but reads the book file's
 * path from the preferences.
 */
#include "QuoteBookLocation.h"

#include <QSettings>
#include <QStandardPaths>

#include "SqliteQuoteStore.h"

namespace {

QString PreferencesFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/varnaby/quotebook.conf");
}

constexpr char LocationKey[] = "Book/Location";
constexpr char OnServerKey[] = "Book/OnServer";
constexpr char HostKey[] = "Server/Host";
constexpr char PortKey[] = "Server/Port";
constexpr char DatabaseKey[] = "Server/Database";
constexpr char UserKey[] = "Server/User";
constexpr char SslModeKey[] = "Server/SslMode";
constexpr char SslRootCertKey[] = "Server/SslRootCert";
constexpr char ServiceKey[] = "Server/Service";

QString Text(const QSettings& preferences, const char* key) {
    return preferences.value(QLatin1String(key)).toString();
}

} // namespace

QString QuoteBookLocation() {
    const QSettings preferences(PreferencesFile(), QSettings::IniFormat);
    const QString path = Text(preferences, LocationKey);
    // The default path is worked out at each call and not written to the preferences.
    return path.isEmpty() ? SqliteQuoteStore::DefaultPath() : path;
}

bool SetQuoteBookLocation(const QString& path) {
    QSettings preferences(PreferencesFile(), QSettings::IniFormat);
    // Removing the key, not storing the default's path, lets the book follow DefaultPath() again.
    if (path.isEmpty())
        preferences.remove(QLatin1String(LocationKey));
    else
        preferences.setValue(QLatin1String(LocationKey), path);
    // setValue and remove only change memory; sync writes the file now, so that the status below
    // tells of a failed write.
    preferences.sync();
    return preferences.status() == QSettings::NoError;
}

QuoteBookPlace ChosenQuoteBookPlace() {
    const QSettings preferences(PreferencesFile(), QSettings::IniFormat);
    QuoteBookPlace place;
    place.OnServer = preferences.value(QLatin1String(OnServerKey), false).toBool();
    place.Server.Host = Text(preferences, HostKey);
    // 5432 stands in for a missing key only: text that is no number reads as 0.
    place.Server.Port = preferences.value(QLatin1String(PortKey), 5432).toInt();
    place.Server.Database = Text(preferences, DatabaseKey);
    place.Server.User = Text(preferences, UserKey);
    place.Server.SslMode = Text(preferences, SslModeKey);
    place.Server.SslRootCert = Text(preferences, SslRootCertKey);
    place.Server.Service = Text(preferences, ServiceKey);
    return place;
}

bool SetChosenQuoteBookPlace(const QuoteBookPlace& place) {
    QSettings preferences(PreferencesFile(), QSettings::IniFormat);
    // LocationKey is left alone, so the book file's path outlasts a move to the server and back.
    preferences.setValue(QLatin1String(OnServerKey), place.OnServer);
    preferences.setValue(QLatin1String(HostKey), place.Server.Host);
    preferences.setValue(QLatin1String(PortKey), place.Server.Port);
    preferences.setValue(QLatin1String(DatabaseKey), place.Server.Database);
    preferences.setValue(QLatin1String(UserKey), place.Server.User);
    preferences.setValue(QLatin1String(SslModeKey), place.Server.SslMode);
    preferences.setValue(QLatin1String(SslRootCertKey), place.Server.SslRootCert);
    preferences.setValue(QLatin1String(ServiceKey), place.Server.Service);
    preferences.sync();
    return preferences.status() == QSettings::NoError;
}

std::unique_ptr<QuoteStore> MakeQuoteStore(const QuoteBookPlace& place) {
    if (place.OnServer)
        return std::make_unique<PostgresQuoteStore>(place.Server);
    return std::make_unique<SqliteQuoteStore>(QuoteBookLocation());
}
