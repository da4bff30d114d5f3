// An agency's quote book on its own PostgreSQL server, shared by every agent's Varnaby. The
// server's administrator makes its tables and roles with scripts/server/varnaby-setup.sql; the
// program connects as an ordinary role and never changes the tables' shape.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ServerSecurity.h"
#include "SqlQuoteStore.h"

// Where the book is and as whom to connect. It never holds a password: libpq's password file
// (~/.pgpass), its service file or its environment give one, else the user is asked once a
// session (PostgresQuoteStore::SetPassword).
struct ServerLocation {
    QString Host; // a name, an address, or the folder of the server's Unix socket
    int Port = 5432;
    QString Database;
    QString User;
    // libpq's sslmode; empty for the program's own choice (ServerSecurity.h): TLS over a network
    QString SslMode;
    QString SslRootCert; // the file of the certificate authority that signed the server's
    // A service of libpq's service file (pg_service.conf), which gives whatever of the above it
    // names; what is set here wins over it, and the port only with a host.
    QString Service;

    friend bool operator==(const ServerLocation&, const ServerLocation&) = default;
};

class PostgresQuoteStore : public SqlQuoteStore {
    Q_DECLARE_TR_FUNCTIONS(PostgresQuoteStore)

public:
    // Connecting gives up after this long, so that an unreachable server is told quickly.
    static constexpr int DefaultConnectTimeoutSeconds = 5;

    explicit PostgresQuoteStore(ServerLocation where,
                                int connectTimeoutSeconds = DefaultConnectTimeoutSeconds);

    const ServerLocation& Where() const { return where_; }
    int ConnectTimeoutSeconds() const { return connectTimeoutSeconds_; }
    // True while the connection is up as far as is known; a lost one is found at the next
    // call, and Open connects again.
    bool Connected() const { return open_ && !lost_; }
    QString Location() const override;
    QString UserName() const override { return role_; }
    // A store of its own on the same book, as the same user with the same password: a
    // connection belongs to the thread that opens it.
    std::unique_ptr<PostgresQuoteStore> Another() const;
    // The password for this session, held in memory only; empty leaves it to libpq's sources.
    void SetPassword(const QString& password);
    // True when the last connection failed for want of a password that none of libpq's
    // sources gave: the user can be asked for one.
    bool NeedsPassword() const { return needsPassword_; }

    // After connecting: the server is known to be the agency's own (its certificate and name
    // checked, or no network between); else SecurityNotice says so in the user's words.
    bool IdentityVerified() const;
    QString SecurityNotice() const override;

    // Told by the server's notification, which its setup script's trigger sends at every
    // change of the quotes.
    void WatchChanges(std::function<void()> changed) override;

    // Connects (again, after a lost connection) and checks the server's book: ReadOnly with the
    // reason when this role may only read it or its version isn't this program's.
    StoreStatus Open() override;
    // The server looks after its own pages: nothing to check beyond reaching the book.
    StoreStatus Check() override;

protected:
    bool Lost() const override { return lost_; }
    StoreStatus BeginWrite(bool create) override;
    StoreStatus Failure(const QSqlError& error, const QString& doing) override;
    QString BeginSql() const override;
    QString LockSql() const override;
    StoreResult<Source> SourceOf(const QuoteQuery& query, SourceUse use) override;
    QString OrderOf(const QuoteQuery& query) const override;
    QString PageOf(const QuoteQuery& query, const Source& source) const override;
    StoreStatus ReadOnlyStatus() const override;
    void Counted(const QuoteQuery& query, std::optional<std::int64_t> exact) override;

private:
    void Close();
    StoreStatus ConnectFailure(const QSqlError& error);
    void Listen();
    void ChangeNoticed();
    // The server's count of changes to the quotes; none where the book has no counter.
    std::optional<std::int64_t> ChangeCounter();

    ServerLocation where_;
    ServerSecurity security_; // of the last connection
    int connectTimeoutSeconds_;
    QString password_;
    QString role_;
    QString readOnlyMessage_;
    bool lost_ = false;
    bool needsPassword_ = false;
    std::function<void()> changed_;
    std::optional<std::int64_t> changes_;
    bool checkPending_ = false;
    std::chrono::steady_clock::time_point lastCheck_;
    // The last search counted exactly, as the list counts before it reads a page: a search
    // found no more than a few thousand times is listed from all its matches.
    std::optional<QuoteQuery> fewMatches_;
};
