// A real main window on a book file that saves quotes through the Save Quote dialog and says
// "acked NAME" the moment the user would take a save as done: its dialog closed and the next
// key was handled. The killed-saves test kills it at random just after that.
//
//   quotebook_save_helper BOOK COUNT PREFIX   saves COUNT quotes named PREFIX-1, PREFIX-2, ...
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "Application.h"
#include "Beep.h"
#include "Dialogs.h"
#include "IniFile.h"
#include "LocaleServices.h"
#include "MainForm.h"
#include "SaveQuoteDialog.h"
#include "SqliteQuoteStore.h"
#include "ui_MainForm.h"

namespace {

// Says "acked" for the key that follows a closed save dialog, when the fee field handles it.
class NextKeyWatch : public QObject {
public:
    QByteArray name;
    bool waiting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (waiting && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_End) {
            waiting = false;
            std::printf("acked %s\n", name.constData());
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The closed dialog's next key: posted the moment the dialog hides, handled whenever the
// program next handles events.
class DialogHidden : public QObject {
public:
    explicit DialogHidden(QWidget* field) : field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            QCoreApplication::postEvent(
                field_, new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier));
            QCoreApplication::postEvent(
                field_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* field_;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: quotebook_save_helper BOOK COUNT PREFIX\n");
        return 2;
    }
    SetUserLocale(MakeLocale("en_GB"));
    // Each save is of a new quote; anything else the program would show in a box is a failure
    // of the run. No real beeps.
    classic::SetBeepSink([](unsigned) {});
    classic::SetMessageBoxHook([](const classic::MessageBoxRequest& request) {
        if (request.text.startsWith(QStringLiteral("This calculation comes from a quote")))
            return classic::mrNo;
        std::printf("error %s\n", request.text.toUtf8().constData());
        std::fflush(stdout);
        std::_Exit(1);
        return 0;
    });

    // The program's folder and the per-user store are the book's folder, not the build's.
    const QDir folder = QFileInfo(QString::fromLocal8Bit(argv[1])).dir();
    classic::Application().SetExeName(folder.filePath(QStringLiteral("varnaby")));
    TIniFile::SetDefaultVirtualStoreRoot(folder.filePath(QStringLiteral("store")).toStdString());

    TMainForm form;
    form.SetStartupWait(0);
    form.SetQuoteBook(std::make_unique<SqliteQuoteStore>(QString::fromLocal8Bit(argv[1])));
    classic::Application().MainForm = &form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    QLineEdit* fee = form.Controls().FeeNumberEdit;
    fee->setFocus();
    QTest::keyClicks(fee, QStringLiteral("1000"));
    QTest::keyClick(fee, Qt::Key_Return);

    NextKeyWatch watch;
    fee->installEventFilter(&watch);
    DialogHidden hidden(fee);
    const int count = std::atoi(argv[2]);
    for (int i = 1; i <= count; ++i) {
        watch.name = QByteArray(argv[3]) + '-' + QByteArray::number(i);
        watch.waiting = true;
        auto* poll = new QTimer;
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, [poll, &watch, &hidden] {
            auto* dialog = qobject_cast<TSaveQuoteDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            dialog->Artiste()->setText(QString::fromLatin1(watch.name));
            dialog->installEventFilter(&hidden);
            QTest::keyClick(dialog->Artiste(), Qt::Key_Return);
        });
        poll->start();
        // Offscreen, a closed dialog does not give the window back its activation.
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            return 1;
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        if (!QTest::qWaitFor([&watch] { return !watch.waiting; }))
            return 1;
    }
    // Waits to be killed, as a user goes on working.
    QTest::qWait(30000);
    return 0;
}
