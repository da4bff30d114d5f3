// varnaby-calc --batch - on what a pipe may carry: a gigabyte of rows, bad ones among them (NUL
// bytes, invalid UTF-8, broken quotes, lines over 1 MiB), and random bytes. The real program
// runs as a child process; it must finish, write CSV that reads back as whole UTF-8 text, and
// keep its peak memory (as the kernel counts it) flat however much goes through.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "CsvReader.h"
#include "TextEncoding.h"

extern char** environ;

namespace {

#ifdef VARNABY_SANITIZE
// The sanitizers make every row many times slower; the shape of the run stays the same.
constexpr std::uint64_t kBigRun = std::uint64_t{64} << 20;
#else
constexpr std::uint64_t kBigRun = std::uint64_t{1} << 30;
#endif
constexpr std::uint64_t kSmallRun = std::uint64_t{24} << 20;

// What came out of one run of the program.
struct Outcome {
    int status = -1;
    long peakKb = 0; // the child's peak resident memory
    std::uint64_t records = 0;
    std::uint64_t lastLine = 0;
    std::map<std::string, std::uint64_t> errors; // by message, without its line number
    bool wholeText = true;
    bool readsBack = true;
    std::string stderrText;
};

// Runs varnaby-calc --batch - with what `produce` gives (a piece per call, empty at the end) on
// its standard input, and reads its standard output back with the CSV reader as it comes.
Outcome RunCalc(const std::function<std::string()>& produce) {
    int in[2], out[2];
    EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    char errPath[] = "/tmp/varnaby-calc-stderr-XXXXXX";
    const int err = ::mkstemp(errPath);
    ::unlink(errPath);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const char* argv[] = {"varnaby-calc", "--batch", "-", nullptr};
    pid_t pid = -1;
    EXPECT_EQ(
        posix_spawn(&pid, VARNABY_CALC, &actions, &attributes, const_cast<char**>(argv), environ),
        0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(in[0]);
    ::close(out[1]);

    std::thread writer([&, fd = in[1]] {
        for (std::string piece = produce(); !piece.empty(); piece = produce()) {
            std::size_t done = 0;
            while (done < piece.size()) {
                const ssize_t put = ::write(fd, piece.data() + done, piece.size() - done);
                if (put < 0 && errno == EINTR)
                    continue;
                if (put <= 0) {
                    ::close(fd);
                    return; // the program has stopped reading; its status tells why
                }
                done += static_cast<std::size_t>(put);
            }
        }
        ::close(fd);
    });

    Outcome outcome;
    {
        FdSource source(out[0], "the program's output");
        CsvReader reader(source);
        CsvRecord record;
        while (reader.Next(record)) {
            ++outcome.records;
            if (record.Fault != CsvFault::None) {
                outcome.readsBack = false;
                continue;
            }
            const std::string_view text = record.AllText();
            if (!IsUtf8(text, false) || text.find('\0') != std::string_view::npos)
                outcome.wholeText = false;
            const std::string_view error = record.Field(record.FieldCount() - 1);
            if (error.rfind("line ", 0) == 0) {
                const std::size_t colon = error.find(": ");
                outcome.lastLine = std::stoull(std::string(error.substr(5, colon - 5)));
                ++outcome.errors[std::string(error.substr(colon + 2))];
            }
        }
    }
    ::close(out[0]);
    writer.join();

    int status = 0;
    rusage usage{};
    EXPECT_EQ(::wait4(pid, &status, 0, &usage), pid);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.peakKb = usage.ru_maxrss;
    char buffer[4096];
    ::lseek(err, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(err, buffer, sizeof buffer)) > 0;)
        outcome.stderrText.append(buffer, static_cast<std::size_t>(got));
    ::close(err);
    return outcome;
}

const std::string kHeader = "artiste,fee,type,commission_rate,agent_vat_rate,round_to,notes\r\n";

// Rows in blocks: good ones with a wide notes cell, then one of each bad kind; every 32nd block
// also holds a line of 1.5 MiB.
class RowStream {
public:
    static constexpr std::uint64_t kGoodPerBlock = 400;
    static constexpr std::uint64_t kBadPerBlock = 3;

    explicit RowStream(std::uint64_t size) : size_(size) {
        std::mt19937_64 random(26);
        const std::string notes(180, 'n');
        for (std::uint64_t i = 0; i < kGoodPerBlock; ++i) {
            block_ += std::string("\"Artiste ") + std::to_string(i) + ", Ltd\",";
            block_ += std::to_string(random() % 100000) + "." + std::to_string(random() % 90 + 10);
            block_ += i % 2 ? ",gross,15,17.5,25," : ",nett,12.5,,,";
            block_ += notes;
            block_ += "\r\n";
        }
        block_ += std::string("Nul,1000,gross,15,17.5,,a\0b\r\n", 28);
        block_ += "Bytes,1000,gross,15,17.5,,\xC3\x28\xFF\r\n";
        block_ += "Quote,1000,gross,15,17.5,,say \"hi\"\r\n";
        long_ = std::string("Long,1000,gross,15,17.5,,") + std::string(std::size_t{3} << 19, 'x') +
                "\r\n";
    }

    std::string Next() {
        if (sent_ == 0) {
            sent_ = kHeader.size();
            return kHeader;
        }
        if (sent_ >= size_)
            return {};
        std::string piece = block_;
        ++blocks_;
        if (blocks_ % 32 == 0) {
            piece += long_;
            ++longLines_;
        }
        sent_ += piece.size();
        return piece;
    }

    std::uint64_t Blocks() const { return blocks_; }
    std::uint64_t LongLines() const { return longLines_; }

private:
    std::uint64_t size_;
    std::uint64_t sent_ = 0;
    std::uint64_t blocks_ = 0, longLines_ = 0;
    std::string block_, long_;
};

TEST(HostileInputTest, AGigabyteOfRowsGoesThroughInFlatMemory) {
    std::signal(SIGPIPE, SIG_IGN);
    Outcome runs[2];
    std::uint64_t sizes[2] = {kSmallRun, kBigRun};
    for (int i = 0; i < 2; ++i) {
        RowStream rows(sizes[i]);
        const Outcome outcome = RunCalc([&] { return rows.Next(); });
        SCOPED_TRACE(sizes[i]);
        EXPECT_EQ(outcome.status, 1) << outcome.stderrText;
        EXPECT_TRUE(outcome.readsBack);
        EXPECT_TRUE(outcome.wholeText);
        const std::uint64_t rowsIn =
            rows.Blocks() * (RowStream::kGoodPerBlock + RowStream::kBadPerBlock) + rows.LongLines();
        EXPECT_EQ(outcome.records, rowsIn + 1);
        EXPECT_EQ(outcome.errors.at("holds a NUL byte"), rows.Blocks());
        EXPECT_EQ(outcome.errors.at("not UTF-8 text"), rows.Blocks());
        EXPECT_EQ(outcome.errors.at("not CSV: a quote where none may stand"), rows.Blocks());
        EXPECT_EQ(outcome.errors.at("longer than 1 MiB"), rows.LongLines());
        EXPECT_EQ(outcome.errors.size(), 4u);
        EXPECT_EQ(outcome.lastLine, rowsIn + 1);
        runs[i] = outcome;
    }
    std::printf("peak resident memory: %ld KiB for %llu MiB, %ld KiB for %llu MiB\n",
                runs[0].peakKb, static_cast<unsigned long long>(kSmallRun >> 20), runs[1].peakKb,
                static_cast<unsigned long long>(kBigRun >> 20));
#ifndef VARNABY_SANITIZE
    // Flat: what a small run needs is all a large one needs. (AddressSanitizer's quarantine of
    // freed memory grows with the work done, so only the normal build can tell.)
    EXPECT_LT(runs[1].peakKb, runs[0].peakKb + 4096);
    EXPECT_LT(runs[1].peakKb, 64 * 1024);
#endif
}

TEST(HostileInputTest, RandomBytesAreRowErrorsAndNothingWorse) {
    std::signal(SIGPIPE, SIG_IGN);
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        std::mt19937_64 random(seed);
        std::uint64_t left = std::uint64_t{16} << 20;
        bool headerSent = false;
        const Outcome outcome = RunCalc([&]() -> std::string {
            if (!headerSent) {
                headerSent = true;
                return kHeader;
            }
            if (left == 0)
                return {};
            // Some pieces of pure noise, some weighted toward what CSV makes much of.
            std::string piece(64 * 1024, '\0');
            const bool csvish = random() % 2;
            for (char& c : piece) {
                const auto r = random();
                c = csvish && r % 4 == 0 ? ",\"\r\n"[(r >> 8) % 4] : static_cast<char>(r >> 16);
            }
            left -= piece.size();
            return piece;
        });
        SCOPED_TRACE(seed);
        EXPECT_EQ(outcome.status, 1) << outcome.stderrText;
        EXPECT_TRUE(outcome.readsBack);
        EXPECT_TRUE(outcome.wholeText);
        EXPECT_GT(outcome.records, 1000u);
#ifndef VARNABY_SANITIZE
        EXPECT_LT(outcome.peakKb, 64 * 1024);
#endif
    }
}

TEST(HostileInputTest, AnUnusableHeaderStopsBeforeReadingOn) {
    std::signal(SIGPIPE, SIG_IGN);
    // A header line of 8 MiB that never ends, then a gigabyte more: refused at the header, with
    // the rest left unread.
    std::uint64_t left = std::uint64_t{1} << 30;
    const Outcome outcome = RunCalc([&]() -> std::string {
        if (left == 0)
            return {};
        const std::uint64_t size = std::min<std::uint64_t>(left, 1 << 20);
        left -= size;
        return std::string(size, 'h');
    });
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.records, 0u);
    EXPECT_NE(outcome.stderrText.find("line 1 (the header row): longer than 1 MiB"),
              std::string::npos)
        << outcome.stderrText;
}

} // namespace
