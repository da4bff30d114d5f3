/*
 * Runs real PostgreSQL servers for the tests, each in a temporary folder that holds its data,
 * socket, log and certificates. Make does the whole set-up in order: find the binaries, initdb,
 * certificates, start on a free port, a template database filled by the setup script, then the
 * login roles. Tests either share one server, kept by a GoogleTest environment until the tests
 * end, or own one with its own options. Administration goes through psql on the Unix socket, where
 * no password is asked, while TCP clients must give one. Stop and Start reuse the same data and
 * port, so a test can crash a server and bring it back.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#ifndef VARNABY_SERVER_SETUP_SCRIPT
#error "VARNABY_SERVER_SETUP_SCRIPT names the server setup script"
#endif

namespace {

// An exit code of -1 means that the program did not start, did not finish in time or crashed. In
// the first two cases the output is a message made here, not the program's own.
struct Ran {
    int exitCode = -1;
    QString output;
};

// Runs a program to its end, its output and errors together.
Ran Run(const QString& program, const QStringList& arguments, int timeoutMs = 60000) {
    // The child gets a copy of this process's environment with only the language changed, so PATH
    // and the rest still apply.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The server's and psql's words in English, whatever the machine's language.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return {-1, program + QStringLiteral(": ") + process.errorString()};
    // Gives the child an end of file on its input, so a program that reads from it doesn't wait
    // until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits for the killed process to be gone before its QProcess is destroyed.
        process.waitForFinished();
        return {-1, program + QStringLiteral(" did not finish")};
    }
    // After a crash exitCode() has no meaning, so -1 is given instead.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// The folder of initdb and pg_ctl: pg_config's, else the newest of Debian's versions.
QString ServerBinaries() {
    const Ran config = Run(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    if (config.exitCode == 0) {
        const QString folder = config.output.trimmed();
        // pg_config can be installed without the server, so its folder counts only when initdb is
        // in it. The same test rejects output that is not a folder at all.
        if (QFileInfo::exists(folder + QStringLiteral("/initdb")))
            return folder;
    }
    QString best;
    QVersionNumber bestVersion;
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    for (const QString& name : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QVersionNumber version = QVersionNumber::fromString(name);
        const QString folder = versions.filePath(name) + QStringLiteral("/bin");
        // Versions compare as numbers, so 16 beats 9.6, which as text would sort the other way. A
        // name that is no number gives a null version, which is never greater than the null it
        // starts from, so it is passed over.
        if (QFileInfo::exists(folder + QStringLiteral("/initdb")) && version > bestVersion) {
            best = folder;
            bestVersion = version;
        }
    }
    return best;
}

// A TCP port on the loopback that nothing listens on now.
int FreePort() {
    // Port 0 in the bind asks the kernel to choose, and getsockname tells which port it chose. If
    // a step fails the result is 0, which PostgreSQL doesn't accept as a port, so that start fails
    // and Make tries again.
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(sock, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    // The port must be released for the server to bind it, which leaves a moment when another
    // program can take it.
    close(sock);
    return port;
}

// Stops the shared server when the test program ends.
class ServerEnvironment : public ::testing::Environment {
public:
    // Destroying the server here stops it and removes its folder while the program is still fully
    // alive, not during the destruction of statics.
    void TearDown() override { server.reset(); }
    std::unique_ptr<PostgresServer> server;
};

// Makes and registers the environment on the first call and returns the same one afterwards.
// GoogleTest takes ownership and deletes it, so nothing here may.
ServerEnvironment* Environment() {
    static ServerEnvironment* environment = [] {
        auto* made = new ServerEnvironment;
        ::testing::AddGlobalTestEnvironment(made);
        return made;
    }();
    return environment;
}
// Registered before the tests run, so that its TearDown runs after them.
[[maybe_unused]] const ServerEnvironment* registered = Environment();

} // namespace

// Destroyed after the body of the server's destructor has run, so the folder is removed only once
// the stop has been attempted.
struct PostgresServer::Parts {
    // The path is kept short because the server's Unix socket lies in this folder, and the system
    // limits a socket's path to about a hundred characters.
    QTemporaryDir folder{QStringLiteral("/tmp/varnaby-pg-XXXXXX")};
    QString binaries;
    // How the server's own programs are run: as nobody when the tests run as root.
    QStringList asServerUser;
    // Tells the destructor whether there is a server to stop; it follows the last result of Start
    // or Stop.
    bool running = false;

    QString Data() const { return folder.filePath(QStringLiteral("data")); }
    // Puts the user switch, if any, in front of the program. As root the command becomes "runuser
    // -u nobody -- .../initdb ..."; otherwise the prefix is empty and the program itself is the
    // first item.
    Ran Server(const QString& program, const QStringList& arguments) const {
        QStringList command = asServerUser;
        command << binaries + u'/' + program;
        command += arguments;
        const QString first = command.takeFirst();
        return Run(first, command);
    }
};

// Makes the server on the first call and hands out the same one later. A failure is remembered, so
// later callers get null and the same reason at once instead of repeating a slow set-up. The
// environment keeps ownership; the caller must not delete the result.
PostgresServer* PostgresServer::Shared(QString* why) {
    ServerEnvironment* environment = Environment();
    static QString failure;
    if (!environment->server && failure.isEmpty()) {
        std::unique_ptr<PostgresServer> server(new PostgresServer);
        if (server->Make(&failure))
            environment->server = std::move(server);
    }
    *why = failure;
    return environment->server.get();
}

std::unique_ptr<PostgresServer> PostgresServer::Own(QString* why, bool durable) {
    std::unique_ptr<PostgresServer> server(new PostgresServer);
    // Set before Make, because the first Start already chooses fsync by it.
    server->durable_ = durable;
    // On failure the half-made server is destroyed on return, which stops it if it had started and
    // removes its folder.
    if (!server->Make(why))
        return nullptr;
    return server;
}

// For tests of encrypted connections or of an address besides the loopback. The address must be
// IPv4, as it gets a /32 line in pg_hba.conf; an empty one adds nothing.
std::unique_ptr<PostgresServer> PostgresServer::Own(QString* why, bool tls,
                                                    const QString& alsoListenOn) {
    std::unique_ptr<PostgresServer> server(new PostgresServer);
    server->tls_ = tls;
    server->alsoListenOn_ = alsoListenOn;
    if (!server->Make(why))
        return nullptr;
    return server;
}

// Returns false with the reason in *why at the first step that fails. Shared relies on that text
// never being empty then, as an empty one would make it try again.
bool PostgresServer::Make(QString* why) {
    parts_ = std::make_unique<Parts>();
    Parts& p = *parts_;
    p.binaries = ServerBinaries();
    if (p.binaries.isEmpty()) {
        *why = QStringLiteral("PostgreSQL server not found: install the Debian package postgresql");
        return false;
    }
    if (!p.folder.isValid()) {
        *why = QStringLiteral("no temporary folder for the server");
        return false;
    }
    // PostgreSQL refuses to run as root. The temporary folder is open to its owner alone, so it
    // must belong to nobody before initdb can work in it.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(QFile::encodeName(p.folder.path()).constData(), nobody->pw_uid,
                             nobody->pw_gid) != 0) {
            *why = QStringLiteral("the server's folder can't be given to the user nobody");
            return false;
        }
        p.asServerUser = {QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("nobody"),
                          QStringLiteral("--")};
    }
    // Trust on the socket lets psql connect as postgres without a password, while scram on TCP
    // makes test clients prove theirs. The C locale gives the same sort order on every machine.
    const Ran init =
        p.Server(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), p.Data(), QStringLiteral("-U"), QStringLiteral("postgres"),
                  QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
                  QStringLiteral("--auth-local=trust"), QStringLiteral("--auth-host=scram-sha-256"),
                  QStringLiteral("--no-sync")});
    if (init.exitCode != 0) {
        *why = QStringLiteral("initdb failed: ") + init.output;
        return false;
    }
    // The file initdb writes admits TCP clients from the loopback only, so another address needs a
    // line of its own. It is added before the start, when the server reads the file.
    if (!alsoListenOn_.isEmpty()) {
        QFile hba(p.Data() + QStringLiteral("/pg_hba.conf"));
        if (!hba.open(QIODevice::Append) ||
            hba.write(QStringLiteral("host all all %1/32 scram-sha-256\n")
                          .arg(alsoListenOn_)
                          .toLatin1()) < 0) {
            *why = QStringLiteral("pg_hba.conf could not be written");
            return false;
        }
    }
    if (!MakeCertificates(why))
        return false;
    // Another program may take the port between its choice and the start: try a few.
    for (int attempt = 0; attempt < 5 && !p.running; ++attempt) {
        // Kept in port_, so a Start after a Stop comes back where clients expect it.
        port_ = FreePort();
        p.running = Start();
    }
    if (!p.running) {
        // pg_ctl sends the server's messages to the log, so the reason for a failed start is read
        // from there.
        QFile log(LogFile());
        *why = QStringLiteral("the server would not start: ") +
               (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
        return false;
    }
    // IN ROLE needs the two groups to exist, so these run after the setup script. Roles belong to
    // the whole server, not to one database, so they serve every book made later. The outsider can
    // log in but is in neither group.
    const QString roles =
        QStringLiteral("CREATE ROLE agent_one LOGIN PASSWORD '%1' IN ROLE varnaby_agents; "
                       "CREATE ROLE agent_two LOGIN PASSWORD '%1' IN ROLE varnaby_agents; "
                       "CREATE ROLE accountant LOGIN PASSWORD '%1' IN ROLE varnaby_accounts; "
                       "CREATE ROLE outsider LOGIN PASSWORD '%1';");
    QString output;
    // Filled once by the setup script and then copied for each new book, which spares running the
    // script again.
    if (!Admin(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE book_template"),
               &output)) {
        *why = QStringLiteral("the template book could not be made: ") + output;
        return false;
    }
    // psql is only a client and may run as root, so it goes through Run and not Server.
    const Ran setup =
        Run(p.binaries + QStringLiteral("/psql"),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), SocketFolder(),
             QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"),
             QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("book_template"),
             QStringLiteral("-f"), QStringLiteral(VARNABY_SERVER_SETUP_SCRIPT)});
    if (setup.exitCode != 0) {
        *why = QStringLiteral("the setup script failed: ") + setup.output;
        return false;
    }
    if (!Admin(QStringLiteral("postgres"), roles.arg(QLatin1String(RolePassword)), &output)) {
        *why = QStringLiteral("the test roles could not be made: ") + output;
        return false;
    }
    return true;
}

// Runs openssl as the tests' own user, in three steps that feed each other: the authority's key
// and certificate, the server's key and signing request, then the request signed by the authority.
// They are made whether or not TLS is on, since Start names the files either way.
bool PostgresServer::MakeCertificates(QString* why) {
    // A certificate authority of the test's own, and the server's certificate for "localhost"
    // signed by it: a client that checks names accepts localhost and refuses 127.0.0.1.
    const QString folder = parts_->folder.path() + u'/';
    // Read by the signing step through -extfile, which is what puts the name into the finished
    // certificate.
    QFile names(folder + QStringLiteral("server.ext"));
    if (!names.open(QIODevice::WriteOnly) || names.write("subjectAltName=DNS:localhost\n") < 0) {
        *why = QStringLiteral("the certificate's names could not be written");
        return false;
    }
    // Closing writes out the buffered text before openssl reads the file.
    names.close();
    const QString openssl = QStringLiteral("openssl");
    // With -nodes the keys have no pass phrase, so neither openssl nor the server stops to ask for
    // one. Two days are enough for certificates made afresh for each server.
    const QList<QStringList> steps = {
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
         QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Varnaby test CA"),
         QStringLiteral("-keyout"), folder + QStringLiteral("ca.key"), QStringLiteral("-out"),
         CaFile()},
        {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
         QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
         QStringLiteral("-keyout"), folder + QStringLiteral("server.key"), QStringLiteral("-out"),
         folder + QStringLiteral("server.csr")},
        {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-days"),
         QStringLiteral("2"), QStringLiteral("-in"), folder + QStringLiteral("server.csr"),
         QStringLiteral("-CA"), CaFile(), QStringLiteral("-CAkey"),
         folder + QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
         QStringLiteral("-extfile"), folder + QStringLiteral("server.ext"), QStringLiteral("-out"),
         folder + QStringLiteral("server.crt")},
    };
    for (const QStringList& step : steps) {
        const Ran made = Run(openssl, step);
        if (made.exitCode != 0) {
            *why = QStringLiteral("openssl failed (Debian package openssl): ") + made.output;
            return false;
        }
    }
    // The server reads its key only when it is the key's owner.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        // Only the two files the server opens change hands; the authority's key stays with the
        // tests' user.
        for (const char* file : {"server.key", "server.crt"})
            if (!nobody || chown(QFile::encodeName(folder + QLatin1String(file)).constData(),
                                 nobody->pw_uid, nobody->pw_gid) != 0) {
                *why = QStringLiteral("the server's key can't be given to the user nobody");
                return false;
            }
    }
    return true;
}

// The certificate a client needs in order to verify the server. Usable once Make has created the
// folder.
QString PostgresServer::CaFile() const {
    return parts_->folder.filePath(QStringLiteral("ca.crt"));
}

// The same path that Start gives to pg_ctl, so the two must change together.
QString PostgresServer::LogFile() const {
    return parts_->folder.filePath(QStringLiteral("log"));
}

// A fast stop disconnects the clients and shuts down in order. Waiting for it matters, because the
// folder with the data is removed next.
PostgresServer::~PostgresServer() {
    if (parts_ && parts_->running)
        parts_->Server(QStringLiteral("pg_ctl"),
                       {QStringLiteral("-D"), parts_->Data(), QStringLiteral("-m"),
                        QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
}

// psql takes a host that begins with a slash as a socket folder, so this path can be passed as -h.
QString PostgresServer::SocketFolder() const {
    return parts_->folder.path();
}

// Runs the SQL as the superuser and gives bare values, without headings or alignment. Several
// statements in one string run as one transaction, so the four test roles are made together or not
// at all; CREATE DATABASE can't run in a transaction and needs a call of its own.
bool PostgresServer::Admin(const QString& database, const QString& sql, QString* output) const {
    const Ran ran = Run(
        parts_->binaries + QStringLiteral("/psql"),
        {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
         QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
         SocketFolder(), QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"),
         QStringLiteral("postgres"), QStringLiteral("-d"), database, QStringLiteral("-c"), sql});
    if (output)
        *output = ran.output.trimmed();
    return ran.exitCode == 0;
}

// Runs a file as the superuser. Unlike Admin it keeps psql's headings and alignment, so the output
// suits messages better than comparison with a value.
bool PostgresServer::Script(const QString& database, const QString& path, QString* output) const {
    const Ran ran = Run(parts_->binaries + QStringLiteral("/psql"),
                        {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                         SocketFolder(), QStringLiteral("-p"), QString::number(port_),
                         QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"),
                         database, QStringLiteral("-f"), path});
    if (output)
        *output = ran.output.trimmed();
    return ran.exitCode == 0;
}

// PostgreSQL refuses to copy a template that has other connections, so no test may stay connected
// to book_template. The counter is shared with NewEmptyDatabase, giving names such as book_1,
// empty_2, book_3.
QString PostgresServer::NewBook() {
    const QString name = QStringLiteral("book_%1").arg(++made_);
    QString output;
    if (!Admin(QStringLiteral("postgres"),
               QStringLiteral("CREATE DATABASE %1 TEMPLATE book_template").arg(name), &output)) {
        // Marks the test as failed but lets it go on, so the caller receives an empty name.
        ADD_FAILURE() << output.toStdString();
        return {};
    }
    return name;
}

QString PostgresServer::NewEmptyDatabase() {
    const QString name = QStringLiteral("empty_%1").arg(++made_);
    QString output;
    if (!Admin(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name),
               &output)) {
        ADD_FAILURE() << output.toStdString();
        return {};
    }
    return name;
}

// An immediate stop skips the final checkpoint, as a crash would, so the next Start has to recover
// from the write-ahead log.
bool PostgresServer::Stop() {
    const Ran stopped =
        parts_->Server(QStringLiteral("pg_ctl"),
                       {QStringLiteral("-D"), parts_->Data(), QStringLiteral("-m"),
                        QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    // If the stop failed, the server still counts as running and the destructor will try again.
    parts_->running = stopped.exitCode != 0;
    return !parts_->running;
}

// The first arg() fills %1 with the port, and the second fills %2 to %5 in order: folder, fsync,
// addresses, ssl. The folder goes into all three places marked %2.
bool PostgresServer::Start() {
    // fsync off: a test server's data need not survive a power cut, only a crash of the server,
    // which the operating system's cache outlives.
    const QString options =
        QStringLiteral("-c listen_addresses=%4 -p %1 -k %2 -c fsync=%3 -c max_connections=40 "
                       "-c ssl=%5 -c ssl_cert_file=%2/server.crt -c ssl_key_file=%2/server.key")
            .arg(port_)
            .arg(SocketFolder(), durable_ ? QStringLiteral("on") : QStringLiteral("off"),
                 alsoListenOn_.isEmpty() ? QStringLiteral("127.0.0.1")
                                         : QStringLiteral("127.0.0.1,") + alsoListenOn_,
                 tls_ ? QStringLiteral("on") : QStringLiteral("off"));
    // The options travel as one string that is split at spaces, so the folder's path must contain
    // none. pg_ctl gives up after 30 seconds, well within Run's 60, so a slow start ends with
    // pg_ctl's own answer and not with a kill.
    const Ran started =
        parts_->Server(QStringLiteral("pg_ctl"),
                       {QStringLiteral("-D"), parts_->Data(), QStringLiteral("-l"),
                        parts_->folder.filePath(QStringLiteral("log")), QStringLiteral("-o"),
                        options, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("30"),
                        QStringLiteral("start")});
    parts_->running = started.exitCode == 0;
    return parts_->running;
}
