// A private PostgreSQL server for the tests, from Debian's postgresql package: made with initdb
// in a temporary folder, run as an unprivileged user when the tests run as root (the server
// refuses root), listening on a Unix socket in that folder and on a free loopback port, and
// serving TLS with a certificate made for "localhost" by a certificate authority of its own, and
// stopped and removed when the test program ends. The agency's setup script has run in its
// template book, and it has login roles in the agents' and the accounts' groups.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class PostgresServer {
public:
    // The password of every test role; a test server's, known to the tests alone.
    static constexpr const char* RolePassword = "test-only-password";
    // Login roles in varnaby_agents, one in varnaby_accounts, and one in neither.
    static constexpr const char* AgentOne = "agent_one";
    static constexpr const char* AgentTwo = "agent_two";
    static constexpr const char* Accountant = "accountant";
    static constexpr const char* Outsider = "outsider";

    // The test program's server, started at the first call. Null, with the reason in `why`,
    // when the server package is missing or the server would not start.
    static PostgresServer* Shared(QString* why);
    // A server of the caller's own, stopped and removed when it is destroyed: for a program
    // that is no test (a benchmark, the end-to-end tests' server). `durable` syncs every commit
    // to disk, as an agency's server does; the tests' servers don't.
    static std::unique_ptr<PostgresServer> Own(QString* why, bool durable = false);
    // A server of the caller's own that serves TLS or not, and listens on `alsoListenOn` (an
    // address of a private network the test made) besides the loopback.
    static std::unique_ptr<PostgresServer> Own(QString* why, bool tls, const QString& alsoListenOn);

    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    int Port() const { return port_; }
    // The folder of its Unix socket.
    QString SocketFolder() const;
    // The certificate authority that signed the server's certificate, made for "localhost".
    QString CaFile() const;
    // The server's log.
    QString LogFile() const;

    // A new database holding an empty, set-up book; its name.
    QString NewBook();
    // A new database on which the setup script never ran.
    QString NewEmptyDatabase();
    // Runs SQL as the server's superuser in `database` through psql; false with psql's
    // message in `output` on failure, else the rows (unaligned, tuples only).
    bool Admin(const QString& database, const QString& sql, QString* output = nullptr) const;
    // Runs the SQL script file at `path` as the superuser in `database`, as an administrator
    // runs the setup script (psql -f); false with psql's message in `output` on failure.
    bool Script(const QString& database, const QString& path, QString* output = nullptr) const;

    // Stops the server at once, as a crash would (pg_ctl stop -m immediate), and starts it
    // again on the same port.
    bool Stop();
    bool Start();

private:
    PostgresServer() = default;
    bool Make(QString* why);
    bool MakeCertificates(QString* why);

    struct Parts;
    std::unique_ptr<Parts> parts_;
    int port_ = 0;
    int made_ = 0;
    bool durable_ = false;
    bool tls_ = true;
    QString alsoListenOn_;
};
