// The book's work off the GUI thread: the wait with Cancel, and joining what was given up on.
#include "BackgroundWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

// Waits for slow work without freezing the window and joins the threads left over. The wait polls
// from a local event loop, and threads given up on stay in jobs_ until JoinEnded or the destructor
// joins them, so destruction lasts as long as the slowest one.
BackgroundWork::~BackgroundWork() {
    for (Job& job : jobs_)
        job.Thread.join();
}

bool BackgroundWork::ShowWait(const std::function<bool()>& ended, QWidget* parent,
                              const QString& title, const QString& label) {
    QProgressDialog wait(label, QCoreApplication::translate("BackgroundWork", "Cancel"), 0, 0,
                         parent);
    wait.setWindowTitle(title);
    wait.setWindowModality(Qt::ApplicationModal);
    wait.setMinimumDuration(0);
    wait.setAutoClose(false);
    wait.setAutoReset(false);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ended())
            loop.quit();
    });
    QObject::connect(&wait, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    poll.start(20);
    wait.show();
    loop.exec();
    // Work that ended just as Cancel was pressed still counts as finished.
    return !wait.wasCanceled() || ended();
}

void BackgroundWork::JoinEnded() {
    std::erase_if(jobs_, [](Job& job) {
        if (!job.Ended())
            return false;
        // Must precede the erasure: destroying a joinable thread terminates the program.
        job.Thread.join();
        return true;
    });
}
