// A save the user has seen done (its dialog closed and the next key handled) is in the book
// however soon after that the program is killed.
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

#include "SqliteQuoteStore.h"

namespace {

// Starts a helper process 500 times on one book file, waits until it prints the line for its last
// save, then kills it up to two milliseconds later. The names read from the helper's output
// collect in one set across the rounds. Only after the last kill is the book opened here, and its
// artistes must match that set exactly.
TEST(KilledAfterSaving, EverySaveSeenDoneIsInTheBookAfterFiveHundredKills) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("quotes.sqlite"));
    // The fixed seed repeats the same counts and delays on every run.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> saves(1, 3);
    std::uniform_int_distribution<int> delayUs(0, 2000);
    QSet<QString> acked;
    int killed = 0;
    for (int round = 0; round < 500; ++round) {
        const int count = saves(random);
        const QString prefix = QStringLiteral("r%1").arg(round);
        // The newline makes the match wait for the whole line, such as "acked r7-2" in round 7
        // with two saves.
        const QByteArray last = QStringLiteral("acked %1-%2\n").arg(prefix).arg(count).toLatin1();
        QProcess helper;
        helper.start(QStringLiteral(SAVE_HELPER), {book, QString::number(count), prefix});
        ASSERT_TRUE(helper.waitForStarted(10000));
        QByteArray output;
        while (!output.contains(last) && !output.contains("error") &&
               helper.waitForReadyRead(30000))
            output += helper.readAllStandardOutput();
        // Just after the last save was seen done: at once, or within two milliseconds.
        QThread::usleep(static_cast<unsigned long>(delayUs(random)));
        // A helper that ended by itself is not killed, so it leaves the count below 500.
        if (helper.state() != QProcess::NotRunning) {
            helper.kill();
            ASSERT_TRUE(helper.waitForFinished(10000));
        }
        killed += helper.exitStatus() == QProcess::CrashExit;
        // What the helper wrote before it died can still be read from the pipe.
        output += helper.readAllStandardOutput();
        ASSERT_FALSE(output.contains("error")) << output.toStdString();
        ASSERT_TRUE(output.contains(last))
            << round << ": " << output.toStdString() << helper.readAllStandardError().toStdString();
        // Dropping the six characters of "acked " leaves the name, such as "r7-2".
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith("acked "))
                acked.insert(QString::fromLatin1(line.mid(6)));
    }
    EXPECT_EQ(killed, 500);
    std::cout << acked.size() << " saves seen done, each killed within 2 ms of the last\n";

    SqliteQuoteStore store(book);
    ASSERT_TRUE(store.Open().Ok());
    QSet<QString> present;
    ASSERT_TRUE(store
                    .ForEach({},
                             [&](const Quote& quote) {
                                 present.insert(quote.Artiste);
                                 return true;
                             })
                    .Ok());
    for (const QString& name : acked)
        EXPECT_TRUE(present.contains(name)) << name.toStdString();
    // With every acked name found above, equal sizes rule out any other name in the book.
    EXPECT_EQ(present.size(), acked.size());
}

} // namespace
