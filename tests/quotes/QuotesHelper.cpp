// A child process for the quote book's fault tests: another copy of the program saving
// quotes, one killed mid-save, or one whose disk fills.
//
//   quotes_helper save BOOK COUNT   saves COUNT quotes (0: until killed), printing "ready" once
//                                   the book is open and each quote's identifier once its save
//                                   has returned
//   quotes_helper open BOOK         prints "started", opens the book (bringing it up to date),
//                                   then prints "opened" and its version
//   quotes_helper diskfull BOOK     saves one large quote with the file size limited below it,
//                                   printing "refused <error kind>"; with "retry", lifts the
//                                   limit and saves it again, printing "saved <identifier>"
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

#include "QuoteSamples.h"
#include "SqliteQuoteStore.h"

namespace {

int Fail(const StoreStatus& status) {
    std::printf("error %d %s\n", static_cast<int>(status.Error),
                status.Message.toUtf8().constData());
    std::fflush(stdout);
    return 2;
}

int Save(const QString& path, long count) {
    SqliteQuoteStore store(path);
    if (StoreStatus status = store.Open(); !status.Ok())
        return Fail(status);
    std::printf("ready\n");
    std::fflush(stdout);
    for (long i = 0; count == 0 || i < count; ++i) {
        const StoreResult<Quote> saved = store.SaveNew(SampleQuote(static_cast<int>(i)));
        if (!saved.Ok())
            return Fail(saved.Status);
        std::printf("%s\n", saved.Value.Id.toLatin1().constData());
        std::fflush(stdout);
    }
    return 0;
}

int OpenBook(const QString& path) {
    std::printf("started\n");
    std::fflush(stdout);
    SqliteQuoteStore store(path);
    if (StoreStatus status = store.Open(); !status.Ok())
        return Fail(status);
    std::printf("opened %d\n", store.FileVersion());
    std::fflush(stdout);
    return 0;
}

int DiskFull(const QString& path, bool retry) {
    // The kernel's signal for a write past the limit would end the process; the write should
    // fail instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    SqliteQuoteStore store(path);
    if (StoreStatus status = store.Open(); !status.Ok())
        return Fail(status);
    Quote quote = SampleQuote(424242);
    quote.Notes = QString(2'000'000, u'n');
    quote.Artiste = QStringLiteral("Too large");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit original = limit;
    // Room for the book and its log as they are, not for a quote of 2 MB more.
    limit.rlim_cur = static_cast<rlim_t>(
        std::max({QFileInfo(path).size(), QFileInfo(path + "-wal").size(), qint64(64 * 1024)}));
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::printf("setrlimit: %s\n", std::strerror(errno));
        return 3;
    }
    const StoreResult<Quote> refused = store.SaveNew(quote);
    std::printf("refused %d %s\n", static_cast<int>(refused.Error()),
                refused.Status.Message.toUtf8().constData());
    std::fflush(stdout);
    if (!retry)
        return 0;
    setrlimit(RLIMIT_FSIZE, &original);
    const StoreResult<Quote> saved = store.SaveNew(quote);
    if (!saved.Ok())
        return Fail(saved.Status);
    std::printf("saved %s\n", saved.Value.Id.toLatin1().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == u"save")
        return Save(args[2], args[3].toLong());
    if (args.size() >= 3 && args[1] == u"open")
        return OpenBook(args[2]);
    if (args.size() >= 3 && args[1] == u"diskfull")
        return DiskFull(args[2], args.size() >= 4 && args[3] == u"retry");
    std::fprintf(stderr,
                 "usage: quotes_helper save BOOK COUNT | open BOOK | diskfull BOOK [retry]\n");
    return 64;
}
