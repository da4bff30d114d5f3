// A server reached over a network, never in the clear: the test's own network namespace (ctest's
// quotes_tls) puts a documentation address on its loopback device, so that the program sees a
// network address while nothing leaves the machine.
#include <QString>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "QuoteBook.h"
#include "QuoteSamples.h"
#include "ServerSecurity.h"

namespace {

// TEST-NET-1: never a real host's.
constexpr const char* NetworkAddress = "192.0.2.1";

// True inside the namespace that holds the address, where a socket can be bound to it.
bool AddressIsThisNamespaces() {
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, NetworkAddress, &address.sin_addr);
    const bool bound = bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(sock);
    return bound;
}

class TlsOverANetwork : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AddressIsThisNamespaces())
            GTEST_SKIP() << "no private network with " << NetworkAddress
                         << ": run through ctest's quotes_tls, which makes one";
    }

    // The servers with and without TLS, made once and kept to the program's end.
    static PostgresServer* Server(bool tls) {
        static std::unique_ptr<PostgresServer> servers[2];
        std::unique_ptr<PostgresServer>& server = servers[tls ? 1 : 0];
        if (!server) {
            QString why;
            server = PostgresServer::Own(&why, tls, QString::fromLatin1(NetworkAddress));
            if (!server)
                ADD_FAILURE() << why.toStdString();
        }
        return server.get();
    }
};

TEST_F(TlsOverANetwork, NothingGoesInTheClearAndAnUncheckedServerIsSaidToBe) {
    const bool systemAuthorities = LibpqVersion() >= SystemAuthoritiesVersion;
    const struct {
        const char* what;
        bool tls;
        const char* host;
        const char* mode;
        bool withAuthority;
        StoreError error;
        const char16_t* said; // in the refusal, or the notice of an unverified server
    } cases[] = {
        {"no TLS, no mode named", false, NetworkAddress, "", false, StoreError::CannotOpen,
         u"offers no secure connection (TLS)"},
        {"no TLS, prefer", false, NetworkAddress, "prefer", false, StoreError::CannotOpen,
         u"offers no secure connection (TLS)"},
        {"no TLS, disable", false, NetworkAddress, "disable", false, StoreError::CannotOpen,
         u"offers no secure connection (TLS)"},
        {"no TLS on the loopback", false, "127.0.0.1", "", false, StoreError::None, nullptr},
        // libpq 16 and later check against the system's authorities, which never signed the
        // test's certificate; libpq 15 can only require TLS.
        {"TLS, nothing named", true, NetworkAddress, "", false,
         systemAuthorities ? StoreError::CannotOpen : StoreError::None,
         systemAuthorities ? u"not signed by an authority this computer trusts"
                           : u"The server's identity is not verified"},
        {"TLS, require", true, NetworkAddress, "require", false, StoreError::None,
         u"The server's identity is not verified"},
        // A named authority checks the name too: the certificate is for localhost only.
        {"TLS, an authority named", true, NetworkAddress, "", true, StoreError::CannotOpen,
         u"secure connection"},
    };
    for (const auto& c : cases) {
        PostgresServer* server = Server(c.tls);
        ASSERT_NE(server, nullptr);
        const QString database = server->NewBook();
        ServerLocation where = TestServerLocation(*server, database);
        where.Host = QString::fromLatin1(c.host);
        where.SslMode = QString::fromLatin1(c.mode);
        if (c.withAuthority)
            where.SslRootCert = server->CaFile();
        const auto store = ServerStore(where);
        const StoreStatus status = store->Open();
        EXPECT_EQ(status.Error, c.error) << c.what << ": " << status.Message.toStdString();
        if (c.error != StoreError::None) {
            EXPECT_TRUE(status.Message.contains(QString::fromUtf16(c.said)))
                << c.what << ": " << status.Message.toStdString();
            continue;
        }
        EXPECT_EQ(store->IdentityVerified(), c.said == nullptr) << c.what;
        const QString notice = store->SecurityNotice();
        EXPECT_TRUE(c.said ? notice.contains(QString::fromUtf16(c.said)) : notice.isEmpty())
            << c.what << ": " << notice.toStdString();
        QString ssl;
        ASSERT_TRUE(server->Admin(database,
                                  QStringLiteral("SELECT bool_and(s.ssl) FROM pg_stat_ssl s "
                                                 "JOIN pg_stat_activity a USING (pid) WHERE "
                                                 "a.usename = 'agent_one' AND a.datname = '%1'")
                                      .arg(database),
                                  &ssl));
        EXPECT_EQ(ssl, c.tls ? S(u"t") : S(u"f")) << c.what;
    }
}

} // namespace
