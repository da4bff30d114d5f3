#pragma once
// What the help engine's tests and benchmarks share: the engine module as the router loads it,
// and help files compiled with chmcmd (CHMCMD) from pages written on the spot.
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "DynLib.h"
#include "HelpTypes.h"

// The engine module from the program's folder (where the test and benchmark programs run).
// When it goes, every help window is closed and the module freed.
class EngineModule {
public:
    EngineModule()
        : module_(classic::LoadLibrary((QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                        classic::HtmlHelpModuleName)
                                           .toStdString())) {
        if (module_)
            HtmlHelp = reinterpret_cast<classic::HtmlHelpAProc>(
                classic::GetProcAddress(module_, "HtmlHelpA"));
    }
    ~EngineModule() {
        if (HtmlHelp)
            HtmlHelp(0, nullptr, classic::HH_CLOSE_ALL, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        classic::FreeLibrary(module_);
    }
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;

    classic::WindowHandle Call(const QString& file, unsigned command,
                               std::uintptr_t data = 0) const {
        const QByteArray name = QFile::encodeName(file);
        return HtmlHelp(0, name.constData(), command, data);
    }

    // The engine's entry; null when the module or its entry couldn't be loaded.
    classic::HtmlHelpAProc HtmlHelp = nullptr;

private:
    classic::ModuleHandle module_ = nullptr;
};

inline bool WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// One entry of a contents or index file.
inline QByteArray TopicEntry(const QByteArray& name, const QByteArray& local) {
    return "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + name +
           "\"><param name=\"Local\" value=\"" + local + "\"></object>\n";
}

// An index of `keywords` entries "Keyword 000000", "Keyword 000001", ..., all on `local`.
inline QByteArray LargeIndex(int keywords, const QByteArray& local) {
    QByteArray index = "<html><body><ul>\n";
    for (int i = 0; i < keywords; ++i)
        index += TopicEntry("Keyword " + QByteArray::number(i).rightJustified(6, '0'), local);
    return index + "</ul></body></html>\n";
}

// Compiles `pages` (name, content), the first the default topic, with the contents and index
// given into `dir`/name.chm. Empty when that fails; `log` then holds what chmcmd said.
inline QString CompileHelpFile(const QString& dir, const QString& name,
                               const std::vector<std::pair<QString, QByteArray>>& pages,
                               const QByteArray& contents, const QByteArray& index,
                               QString* log = nullptr) {
    QByteArray project = "[OPTIONS]\nCompiled file=" + name.toUtf8() +
                         ".chm\nContents file=t.hhc\nIndex file=t.hhk\nDefault topic=" +
                         pages.front().first.toUtf8() + "\nTitle=" + name.toUtf8() +
                         "\n"
                         // The compiler's own binary index would take it most of its time.
                         "Binary Index=No\nBinary TOC=No\n\n[FILES]\n";
    for (const auto& [page, html] : pages) {
        if (!WriteFile(dir + QLatin1Char('/') + page, html))
            return {};
        project += page.toUtf8() + '\n';
    }
    if (!WriteFile(dir + QStringLiteral("/t.hhc"), contents) ||
        !WriteFile(dir + QStringLiteral("/t.hhk"), index) ||
        !WriteFile(dir + QLatin1Char('/') + name + QStringLiteral(".hhp"), project))
        return {};
    QProcess chmcmd;
    chmcmd.setWorkingDirectory(dir);
    chmcmd.setProcessChannelMode(QProcess::MergedChannels);
    chmcmd.start(QStringLiteral(CHMCMD),
                 {QStringLiteral("--no-html-scan"), name + QStringLiteral(".hhp")});
    if (!chmcmd.waitForFinished(600000) || chmcmd.exitCode() != 0) {
        if (log)
            *log = QString::fromLocal8Bit(chmcmd.readAll());
        return {};
    }
    const QString output = dir + QLatin1Char('/') + name + QStringLiteral(".chm");
    return QFileInfo(output).size() > 0 ? output : QString();
}
