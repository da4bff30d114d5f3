// Where the user's quote book is: a preference of the book's own, kept in a per-user file
// ($XDG_CONFIG_HOME/varnaby/quotebook.conf), never in the calculator's settings file.
#pragma once

#include <QString>

// The book file the preferences name, else SqliteQuoteStore::DefaultPath().
QString QuoteBookLocation();
// Names another book file (an empty path goes back to the default); false when the preferences
// can't be written.
bool SetQuoteBookLocation(const QString& path);
