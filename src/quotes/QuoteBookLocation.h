// Where the user's quote book is: a preference of the book's own, kept in a per-user file
// ($XDG_CONFIG_HOME/varnaby/quotebook.conf), never in the calculator's settings file. It never
// holds a password.
#pragma once

#include <QString>
#include <memory>

#include "PostgresQuoteStore.h"

// The book file the preferences name, else SqliteQuoteStore::DefaultPath().
QString QuoteBookLocation();
// Names another book file (an empty path goes back to the default); false when the preferences
// can't be written.
bool SetQuoteBookLocation(const QString& path);

// This computer's file, or the agency's server.
struct QuoteBookPlace {
    bool OnServer = false;
    ServerLocation Server; // kept while the file is chosen, for the next time

    friend bool operator==(const QuoteBookPlace&, const QuoteBookPlace&) = default;
};

QuoteBookPlace ChosenQuoteBookPlace();
bool SetChosenQuoteBookPlace(const QuoteBookPlace& place);

// A store on the chosen place (the file of QuoteBookLocation on this computer); nothing is
// opened yet.
std::unique_ptr<QuoteStore> MakeQuoteStore(const QuoteBookPlace& place);
