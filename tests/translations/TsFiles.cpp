/*
 * Turns Qt's XML translation sources into one flat list of messages for the tests. ReadTsMessages
 * picks a language's files by the end of their names, in name order, and ReadFile appends each
 * file's messages to the same vector. A file that cannot be opened or parsed fails the running
 * test, and the messages gathered so far are still returned.
 */
#include "TsFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QDir Sources() {
    return QDir(QStringLiteral(VARNABY_TRANSLATIONS_DIR));
}

void ReadFile(const QString& path, std::vector<TsMessage>& messages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "can't read " << path.toStdString();
        return;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh keeps the last message's comment and translations out of this one.
            // The context is the latest <name> read.
            message = TsMessage{QFileInfo(path).fileName(), context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A plural's forms are <numerusform> children; a single text is the element's own.
            QString text;
            // Read piece by piece, because readElementText() raises an error when it meets a child
            // element.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // The list is never empty: an untranslated text gives one empty string. For plurals,
            // the blanks gathered between the forms are dropped.
            if (message.translations.isEmpty())
                message.translations << text;
            messages.push_back(message);
        }
    }
    // A parse error also makes atEnd() true, so the loop just ends and the error shows only here.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
}

} // namespace

QStringList TsLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("nl")};
}

std::vector<TsMessage> ReadTsMessages(const QString& language) {
    std::vector<TsMessage> messages;
    const QDir dir = Sources();
    for (const QString& name :
         dir.entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files, QDir::Name))
        ReadFile(dir.filePath(name), messages);
    return messages;
}
