// The translation sources as the tests read them: every message of every area's file of one
// language.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct TsMessage {
    QString file;
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or one per plural form
};

// Every language there are sources for: "de", "fr", "nl".
QStringList TsLanguages();
std::vector<TsMessage> ReadTsMessages(const QString& language);
