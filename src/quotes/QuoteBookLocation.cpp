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

} // namespace

QString QuoteBookLocation() {
    const QSettings preferences(PreferencesFile(), QSettings::IniFormat);
    const QString path = preferences.value(QLatin1String(LocationKey)).toString();
    return path.isEmpty() ? SqliteQuoteStore::DefaultPath() : path;
}

bool SetQuoteBookLocation(const QString& path) {
    QSettings preferences(PreferencesFile(), QSettings::IniFormat);
    if (path.isEmpty())
        preferences.remove(QLatin1String(LocationKey));
    else
        preferences.setValue(QLatin1String(LocationKey), path);
    preferences.sync();
    return preferences.status() == QSettings::NoError;
}
