// The agency's server for an end-to-end test: starts a private PostgreSQL server with an empty,
// set-up book, prints how to reach it as shell assignments, and keeps it until its standard
// input ends (the test closing its end, or dying), then stops and removes it.
#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "PostgresServer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString why;
    std::unique_ptr<PostgresServer> server = PostgresServer::Own(&why);
    const QString book = QStringLiteral("shared_book");
    if (!server ||
        !server->Admin(QStringLiteral("postgres"),
                       QStringLiteral("CREATE DATABASE %1 TEMPLATE book_template").arg(book),
                       &why)) {
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        return 1;
    }
    // Paths of our own temporary folder, free of quotes and spaces.
    std::printf("SERVER_PORT=%d\nSERVER_SOCKET=%s\nSERVER_CA=%s\nSERVER_BOOK=%s\n"
                "SERVER_PASSWORD=%s\nSERVER_READY=1\n",
                server->Port(), server->SocketFolder().toLocal8Bit().constData(),
                server->CaFile().toLocal8Bit().constData(), book.toLocal8Bit().constData(),
                PostgresServer::RolePassword);
    std::fflush(stdout);
    char buffer[256];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    server.reset();
    return 0;
}
