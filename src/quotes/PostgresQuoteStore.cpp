#include "PostgresQuoteStore.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <atomic>
#include <utility>

#include "DriverLibrary.h"
#include "QuoteColumns.h"
#include "SearchText.h"
#include "ServerSecurity.h"

namespace {

// The channel of the setup script's notification of a change to the quotes.
constexpr const char* ChangesChannel = "varnaby_quotes";
// How often at most a notice of changes is checked.
constexpr std::chrono::milliseconds ChangeCheckInterval{1000};

// PQstatus of the libpq that Qt's driver loaded.
DriverLibraryFunction<int (*)(const void*)> pqStatus("libpq.so.5", "libpq.dll", "PQstatus");

// True when the connection is gone: the server stopped, the network broke, or an administrator
// ended the session.
// `connection` is the driver's handle, if it is libpq's.
bool ConnectionBad(const QSqlDatabase& db, std::optional<void*> connection) {
    if (!db.isValid() || !db.driver())
        return true;
    if (!connection)
        return false;
    const auto status = pqStatus.Get();
    constexpr int ConnectionBadStatus = 1; // libpq's CONNECTION_BAD
    return !*connection || (status && status(*connection) == ConnectionBadStatus);
}

// How long sent data may go unacknowledged before the connection is given up as lost.
constexpr int TcpUserTimeoutMs = 15000;

// A value of a libpq connection option, quoted so that spaces, quotes and backslashes in it stay
// part of it.
QString OptionValue(QString value) {
    value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + value + u'\'';
}

} // namespace

PostgresQuoteStore::PostgresQuoteStore(ServerLocation where, int connectTimeoutSeconds)
    : SqlQuoteStore("varnaby-server"), where_(std::move(where)),
      connectTimeoutSeconds_(connectTimeoutSeconds) {}

void PostgresQuoteStore::Close() {
    CloseConnection();
    lost_ = false;
}

QString PostgresQuoteStore::Location() const {
    // Where a service gives the rest, its name is what the user chose.
    if (!where_.Service.isEmpty() && where_.Host.isEmpty() && where_.Database.isEmpty())
        return tr("the server's service %1").arg(where_.Service);
    return tr("the database %1 on %2, port %3")
        .arg(where_.Database, where_.Host.isEmpty() ? tr("this computer") : where_.Host)
        .arg(where_.Port);
}

std::unique_ptr<PostgresQuoteStore> PostgresQuoteStore::Another() const {
    auto other = std::make_unique<PostgresQuoteStore>(where_, connectTimeoutSeconds_);
    other->password_ = password_;
    return other;
}

void PostgresQuoteStore::SetPassword(const QString& password) {
    password_ = password;
    needsPassword_ = false;
}

bool PostgresQuoteStore::IdentityVerified() const {
    return security_.IdentityVerified();
}

QString PostgresQuoteStore::SecurityNotice() const {
    if (!open_ || security_.IdentityVerified())
        return {};
    return tr("The server's identity is not verified: the connection is private, but "
              "nothing checks that it is the agency's own server. Name the "
              "certificate authority's file (CA file) and choose TLS verify-full in "
              "the quote book's location to have it checked.");
}

StoreStatus PostgresQuoteStore::ReadOnlyStatus() const {
    return StoreStatus::Fail(StoreError::ReadOnly, readOnlyMessage_);
}

QString PostgresQuoteStore::BeginSql() const {
    return Sql("BEGIN");
}

QString PostgresQuoteStore::LockSql() const {
    // Held to the commit, so that a colleague's update waits and then finds the new version.
    return Sql(" FOR UPDATE");
}

StoreStatus PostgresQuoteStore::ConnectFailure(const QSqlError& error) {
    // libpq tells a failed connection in words alone; these are its own, and the server's in
    // the C locale that the agency's server runs in unless set otherwise.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    auto has = [&](const char* words) {
        return text.contains(QLatin1String(words), Qt::CaseInsensitive);
    };
    const QString user = where_.User.isEmpty() ? tr("(your login name)") : where_.User;
    if (has("no password supplied")) {
        needsPassword_ = true;
        return StoreStatus::Fail(StoreError::LoginFailed,
                                 tr("The server of %1 asks for the password of the "
                                    "user %2.")
                                     .arg(Location(), user));
    }
    if (has("password authentication failed") || has("authentication failed"))
        return StoreStatus::Fail(StoreError::LoginFailed,
                                 tr("The server of %1 did not accept the user name %2 "
                                    "with that password.")
                                     .arg(Location(), user));
    if (has("role") && has("does not exist"))
        return StoreStatus::Fail(StoreError::LoginFailed,
                                 tr("The server of %1 has no user %2.").arg(Location(), user));
    if (has("database") && has("does not exist"))
        return StoreStatus::Fail(StoreError::CannotOpen,
                                 tr("The server has no database named %1. Check the "
                                    "database's name in the quote book's location.")
                                     .arg(where_.Database));
    if (has("permission denied") || has("not permitted to log in") || has("no pg_hba.conf entry"))
        return StoreStatus::Fail(StoreError::NotAllowed,
                                 tr("The server does not let the user %1 into %2 (%3).")
                                     .arg(user, Location(), text.trimmed()));
    if (!security_.OnThisComputer && has("does not support SSL"))
        return StoreStatus::Fail(StoreError::CannotOpen,
                                 tr("The server of %1 offers no secure connection "
                                    "(TLS), and over a network the quote book never "
                                    "sends its quotes or your password in the clear. "
                                    "Whoever looks after the server turns its TLS on.")
                                     .arg(Location()));
    if (security_.SystemAuthorities() && has("certificate verify failed"))
        return StoreStatus::Fail(
            StoreError::CannotOpen,
            tr("The server of %1 could not be confirmed as the right one: its "
               "certificate is not signed by an authority this computer trusts. Name "
               "the authority that signed it (its file, from whoever looks after the "
               "server) as the CA file in the quote book's location; or choose TLS "
               "require, which keeps the connection private but leaves the server "
               "unchecked.")
                .arg(Location()));
    if (has("certificate") || has("ssl") || has("host name"))
        return StoreStatus::Fail(StoreError::CannotOpen,
                                 tr("The server of %1 could not be confirmed as the "
                                    "right one over a secure connection (%2).")
                                     .arg(Location(), text.trimmed()));
    return StoreStatus::Fail(StoreError::Offline,
                             tr("The quote book's server can't be reached, so the "
                                "book is offline; the calculator works as ever. "
                                "(%1: %2)")
                                 .arg(Location(), text.trimmed()));
}

StoreStatus PostgresQuoteStore::Open() {
    if (open_ && !lost_)
        return readOnly_ ? ReadOnlyStatus() : StoreStatus{};
    Close();
    readOnly_ = false;
    fileVersion_ = 0;
    needsPassword_ = false;
    if (StoreStatus status = AddConnection("QPSQL",
                                           tr("A quote book on a server needs Qt's "
                                              "PostgreSQL driver, which is not installed "
                                              "(Debian package %1)."),
                                           "libqt6sql6-psql");
        !status.Ok())
        return status;
    db_.setHostName(where_.Host);
    // The port goes with the host: a service that gives the host gives its port too.
    if (where_.Service.isEmpty() || !where_.Host.isEmpty())
        db_.setPort(where_.Port);
    db_.setDatabaseName(where_.Database);
    db_.setUserName(where_.User);
    db_.setPassword(password_);
    // Qt's driver turns every ';' of the options into a space, so a value can't hold one.
    // Over a network, never in the clear.
    security_ = SecurityFor(where_, LibpqVersion());
    const std::pair<const char*, QString> named[] = {{"sslmode", security_.SslMode},
                                                     {"sslrootcert", security_.SslRootCert},
                                                     {"service", where_.Service}};
    // A network that drops the connection without a word fails a query within seconds, not
    // after the system's many-minute retransmissions, with the window frozen meanwhile.
    QStringList options{QStringLiteral("connect_timeout=%1").arg(connectTimeoutSeconds_),
                        QStringLiteral("application_name=Varnaby"),
                        QStringLiteral("tcp_user_timeout=%1").arg(TcpUserTimeoutMs),
                        QStringLiteral("keepalives_idle=30"),
                        QStringLiteral("keepalives_interval=10"),
                        QStringLiteral("keepalives_count=3")};
    for (const auto& [option, value] : named) {
        if (value.isEmpty())
            continue;
        if (value.contains(u';')) {
            Close();
            return StoreStatus::Fail(StoreError::CannotOpen,
                                     tr("The quote book's location can't be used: "
                                        "\"%1\" holds a ';', which the connection "
                                        "to the server can't pass on. Rename or move "
                                        "the file, or choose another name.")
                                         .arg(value));
        }
        options << QString::fromLatin1(option) + u'=' + OptionValue(value);
    }
    db_.setConnectOptions(options.join(u';'));
    if (!db_.open()) {
        const StoreStatus status = ConnectFailure(db_.lastError());
        Close();
        return status;
    }

    auto fail = [this](const QSqlError& error, const QString& doing) {
        const StoreStatus status = Failure(error, doing);
        Close();
        return status;
    };
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(Sql("SET search_path TO varnaby")))
        return fail(query.lastError(), tr("open the book"));
    // A schema this role may not use looks, to a query, like no schema at all: told apart here.
    if (!query.exec(Sql("SELECT has_schema_privilege(oid, 'USAGE') FROM pg_namespace "
                        "WHERE nspname = 'varnaby'")))
        return fail(query.lastError(), tr("open the book"));
    if (query.next() && !query.value(0).toBool()) {
        Close();
        return StoreStatus::Fail(StoreError::NotAllowed,
                                 tr("The user %1 has no rights to the quote book in "
                                    "%2: whoever looks after the server makes it a "
                                    "member of varnaby_agents (or varnaby_accounts, "
                                    "to read only).")
                                     .arg(where_.User, Location()));
    }
    if (!query.exec(Sql("SELECT version FROM book_version")) || !query.next()) {
        const QString state = query.lastError().nativeErrorCode();
        // No such table or schema: the server was never set up for Varnaby.
        if (state == QLatin1String("42P01") || state == QLatin1String("3F000") ||
            !query.lastError().isValid()) {
            Close();
            return StoreStatus::Fail(StoreError::CannotOpen,
                                     tr("%1 holds no quote book yet: whoever looks "
                                        "after the server sets it up with Varnaby's "
                                        "server setup script.")
                                         .arg(Location()));
        }
        return fail(query.lastError(), tr("read the book's version"));
    }
    fileVersion_ = query.value(0).toInt();
    if (!query.exec(Sql("SELECT current_user, has_table_privilege('quotes', 'INSERT, UPDATE, "
                        "DELETE') AND has_table_privilege('agency', 'INSERT, UPDATE')")) ||
        !query.next())
        return fail(query.lastError(), tr("open the book"));
    role_ = query.value(0).toString();
    const bool mayWrite = query.value(1).toBool();
    query.finish();

    if (fileVersion_ > SchemaVersion)
        readOnlyMessage_ = NewerBookMessage(tr(
            "The quote book in %1 was set up for a newer version of Varnaby (its version %2; this "
            "program knows up to %3). It is open read-only: its quotes can be found and "
            "reopened, but nothing can be saved in it."));
    else if (fileVersion_ < SchemaVersion)
        readOnlyMessage_ =
            tr("The quote book in %1 is of an older version (%2) than this program's "
               "(%3). It is open read-only until whoever looks after the server runs "
               "this version's server setup script, which brings it up to date.")
                .arg(Location())
                .arg(fileVersion_)
                .arg(SchemaVersion);
    else if (!mayWrite)
        readOnlyMessage_ = tr("The user %1 may read the quote book in %2 but not change "
                              "it: it is open read-only.")
                               .arg(role_, Location());
    else
        readOnlyMessage_.clear();
    readOnly_ = !readOnlyMessage_.isEmpty();
    open_ = true;
    Listen();
    return readOnly_ ? ReadOnlyStatus() : StoreStatus{};
}

void PostgresQuoteStore::WatchChanges(std::function<void()> changed) {
    changed_ = std::move(changed);
    Listen();
}

void PostgresQuoteStore::Listen() {
    if (!open_ || !db_.isValid() || !db_.driver())
        return;
    QSqlDriver* driver = db_.driver();
    const QString channel = QString::fromLatin1(ChangesChannel);
    if (!changed_) {
        if (driver->subscribedToNotifications().contains(channel))
            driver->unsubscribeFromNotification(channel);
        return;
    }
    if (driver->subscribedToNotifications().contains(channel))
        return;
    changes_ = ChangeCounter();
    checkPending_ = false; // a check waiting went with the connection before
    // The driver goes with the connection, and this connection with it.
    QObject::connect(
        driver, &QSqlDriver::notification, driver,
        [this](const QString& name, QSqlDriver::NotificationSource source, const QVariant&) {
            // This store's own changes are known to its caller already.
            if (name == QLatin1String(ChangesChannel) && source != QSqlDriver::SelfSource)
                ChangeNoticed();
        });
    driver->subscribeToNotification(channel);
}

// Any role may send the channel's notification, as often as it likes: a notice is checked
// against the book's change counter at most once a second, and only a counter that moved tells
// the caller.
void PostgresQuoteStore::ChangeNoticed() {
    if (checkPending_ || !changed_ || !db_.driver())
        return;
    checkPending_ = true;
    using namespace std::chrono;
    const auto sinceLast = steady_clock::now() - lastCheck_;
    const auto wait = sinceLast >= ChangeCheckInterval
                          ? milliseconds(0)
                          : duration_cast<milliseconds>(ChangeCheckInterval - sinceLast);
    QTimer::singleShot(wait, db_.driver(), [this] {
        checkPending_ = false;
        lastCheck_ = std::chrono::steady_clock::now();
        const std::optional<std::int64_t> counter = ChangeCounter();
        // A book set up before the counter tells every notice, still at most once a second.
        if (counter && counter == changes_)
            return;
        changes_ = counter;
        if (changed_)
            changed_();
    });
}

std::optional<std::int64_t> PostgresQuoteStore::ChangeCounter() {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT CASE WHEN is_called THEN last_value ELSE 0 END "
                                   "FROM varnaby.quote_changes")) ||
        !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

StoreStatus PostgresQuoteStore::Check() {
    return EnsureOpen();
}

StoreStatus PostgresQuoteStore::BeginWrite(bool) {
    if (StoreStatus status = EnsureOpen(); !status.Ok())
        return status;
    if (readOnly_)
        return ReadOnlyStatus();
    return {};
}

StoreStatus PostgresQuoteStore::Failure(const QSqlError& error, const QString& doing) {
    const QString state = error.nativeErrorCode();
    // Connection faults (class 08) and a session ended by the server or its administrator
    // (57P01-57P03), or a connection that libpq knows is gone.
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")) ||
        error.type() == QSqlError::ConnectionError || !db_.isOpen() ||
        ConnectionBad(db_, NativeHandle("PGconn*"))) {
        lost_ = true;
        // Only a lost answer to the commit leaves the save's fate unknown; before it the server
        // rolls the whole transaction back.
        const bool atCommit = doing == QLatin1String("finish the save");
        return StoreStatus::Fail(
            StoreError::Offline,
            (atCommit ? tr("The connection to %1 was lost as the save finished: it may "
                           "or may not have reached the book. Look for it in the "
                           "book before saving it again.")
                      : tr("The connection to %1 was lost: could not %2. Nothing was "
                           "changed in the book. Try again to connect anew."))
                .arg(Location(), doing));
    }
    if (state == QLatin1String("23505"))
        return StoreStatus::Fail(StoreError::DuplicateId, tr("The book already holds that quote."));
    if (state == QLatin1String("42501"))
        return StoreStatus::Fail(
            StoreError::NotAllowed,
            tr("The user %1 may not %2 in %3: that needs the "
               "agents' rights on the server.")
                .arg(role_.isEmpty() ? where_.User : role_, doing, Location()));
    if (state == QLatin1String("53100"))
        return StoreStatus::Fail(StoreError::DiskFull,
                                 tr("The server's disk is full: could not %1 in %2. "
                                    "Nothing was changed.")
                                     .arg(doing, Location()));
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01") ||
        state == QLatin1String("40001"))
        return StoreStatus::Fail(StoreError::Locked,
                                 tr("Another user's change was in the way: could not "
                                    "%1 in %2. Nothing was changed; try again.")
                                     .arg(doing, Location()));
    return StoreStatus::Fail(StoreError::Failed,
                             tr("Could not %1 in %2: %3").arg(doing, Location(), error.text()));
}

StoreResult<SqlQuoteStore::Source> PostgresQuoteStore::SourceOf(const QuoteQuery& query,
                                                                SourceUse use) {
    Source source;
    if (Searches(query) && use == SourceUse::Count && !query.From.isValid() &&
        !query.To.isValid()) {
        // Each quote has one search key, and each key one quote: counted from the keys alone.
        source.From = Sql(" FROM quote_search");
        source.Where = Sql(" WHERE key LIKE ? ESCAPE '\\'");
        source.Values << ContainsPattern(query.Search);
        return {{}, source};
    }
    source.From = Sql(" FROM quotes");
    QStringList conditions;
    if (Searches(query)) {
        // The same folded keys as on this computer, found through their trigram index. The
        // server would rather walk the list's order and look up each quote's key, which finds a
        // page soon when most quotes match and reads for seconds when few do; when the count
        // said few, OFFSET 0 has it take every match from the index first.
        const bool few = use == SourceUse::Page && fewMatches_ &&
                         fewMatches_->Search == query.Search && fewMatches_->From == query.From &&
                         fewMatches_->To == query.To;
        conditions << Sql("n IN (SELECT quote FROM quote_search WHERE key LIKE ? ESCAPE '\\'") +
                          (few ? Sql(" OFFSET 0)") : Sql(")"));
        source.Values << ContainsPattern(query.Search);
    }
    AddDateRange(query, conditions, source.Values);
    if (!conditions.isEmpty())
        source.Where = Sql(" WHERE ") + conditions.join(Sql(" AND "));
    return {{}, source};
}

QString PostgresQuoteStore::OrderOf(const QuoteQuery& query) const {
    // Quotes without a date come first going up and last going down, as in a local book.
    const char* nulls = query.Descending ? " DESC NULLS LAST" : " NULLS FIRST";
    const char* direction = query.Descending ? " DESC" : "";
    return QStringLiteral(" ORDER BY %1%2, n%3")
        .arg(QString::fromLatin1(SortColumn(query.Sort)), QString::fromLatin1(nulls),
             QString::fromLatin1(direction));
}

void PostgresQuoteStore::Counted(const QuoteQuery& query, std::optional<std::int64_t> exact) {
    // Sorting this many matches by date through the index of dates by number takes about as
    // long as the server's walk takes to find a page of a search that matches one in a hundred.
    constexpr std::int64_t FewMatches = 10'000;
    if (Searches(query) && exact && *exact <= FewMatches)
        fewMatches_ = query;
    else
        fewMatches_.reset();
}

QString PostgresQuoteStore::PageOf(const QuoteQuery& query, const Source& source) const {
    if (!Searches(query))
        return SqlQuoteStore::PageOf(query, source);
    // A search that finds thousands sorts them all for one page. Picked first by number and sort
    // key alone, which the covering index by number gives without a row, and only the page's
    // quotes then read whole: not one random read of a wide row per match.
    const QString order = OrderOf(query);
    return Sql(" FROM quotes WHERE n IN (SELECT n") + source.From + source.Where + order +
           Sql(" LIMIT ? OFFSET ?)") + order;
}
