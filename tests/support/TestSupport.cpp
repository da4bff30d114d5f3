/*
 * Swaps a piece of program-wide state, the user's locale or the program's path and settings store,
 * when an object is made and undoes it when the object goes, so overlapping scopes must end in
 * reverse order.
 */
#include "TestSupport.h"

#include "Application.h"
#include "IniFile.h"

#include <QFile>
#include <QTest>
#include <QWidget>

LocaleScope::LocaleScope(const std::string& name) : LocaleScope(MakeLocale(name)) {}
LocaleScope::LocaleScope(std::shared_ptr<const LocaleServices> locale)
    : previous_(SetUserLocale(std::move(locale))) {}
LocaleScope::~LocaleScope() {
    SetUserLocale(std::move(previous_));
}

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    window.raise();
    return QTest::qWaitForWindowActive(&window);
}

ProgramFolder::ProgramFolder() {
    classic::Application().SetExeName(dir.filePath("varnaby"));
    previousStore_ = TIniFile::SetDefaultVirtualStoreRoot(dir.filePath("store").toStdString());
}

ProgramFolder::~ProgramFolder() {
    TIniFile::SetDefaultVirtualStoreRoot(previousStore_);
    // The path is cleared, not put back, so an outer ProgramFolder loses its own here.
    classic::Application().SetExeName({});
}

QString ProgramFolder::IniPath() const {
    return dir.filePath("Varnaby.Ini");
}

bool ProgramFolder::WriteIni(const QByteArray& text) const {
    QFile file(IniPath());
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A file that can't be opened reads the same as an empty one.
QByteArray ProgramFolder::ReadIni() const {
    QFile file(IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
