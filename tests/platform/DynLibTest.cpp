#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include <QTemporaryDir>

#include "DynLib.h"

namespace {

// Only a regular file is opened as a module: anything else would be refused by the loader at
// best, and a FIFO would hold the caller until someone writes to it.
TEST(LoadLibraryTest, RefusesAnythingButARegularFileWithoutWaiting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string fifo = dir.filePath(QStringLiteral("hhctrl.so")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.path().toStdString();
    const std::string text = dir.filePath(QStringLiteral("plain.so")).toStdString();
    const int fd = open(text.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "not a module", 12), 12);
    close(fd);

    for (const std::string& path : {fifo, folder, std::string("/dev/zero"), text,
                                    dir.filePath(QStringLiteral("absent.so")).toStdString()}) {
        auto load = std::async(std::launch::async, [&path] { return classic::LoadLibrary(path); });
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << path << " blocked the loader";
            // Let a blocked open of the FIFO go on, so the test can end.
            const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            load.wait();
            if (writer >= 0)
                close(writer);
            continue;
        }
        EXPECT_EQ(load.get(), nullptr) << path;
    }
}

} // namespace
