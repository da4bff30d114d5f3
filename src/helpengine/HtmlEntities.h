// The named character references of HTML that help pages use for the letters of Western
// European languages: the sources are plain ASCII, so a German, French or Dutch page writes
// each accented letter as one (&auml;, &eacute;, &szlig;...).
#pragma once

#include <QStringView>

// The character `name` ("auml", without '&' and ';') stands for, or 0 for a name not known.
char32_t NamedHtmlEntity(QStringView name);
