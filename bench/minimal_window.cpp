// The yardstick for the program's start-up: a bare Qt Widgets program that shows one window
// with a line of text (so that it, too, loads its fonts) and ends when it is closed.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("A bare Qt Widgets program"));
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
