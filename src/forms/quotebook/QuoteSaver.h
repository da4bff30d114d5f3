// One save of a calculation to the quote book: new or over the quote it came from, and what
// to do when someone else changed or deleted that quote meanwhile.
#pragma once

#include <functional>
#include <optional>

#include "Quote.h"

class QWidget;
class QuoteBookSession;

class QuoteSaver {
public:
    // `reopen` puts a quote into the calculator (their version, when the user takes it); the
    // save dialog belongs to `parent`.
    QuoteSaver(QuoteBookSession& session, QWidget* parent,
               std::function<void(const Quote&)> reopen);

    // Asks for the quote's names, and whether to update the quote the calculation came from
    // (`savedAs`), then saves `calculated`, the last calculation (none yet: says to calculate).
    // Once saved, `savedAs` is what the book holds and the book's window shows it; a save that
    // fails leaves the quote in the dialog to try again.
    void Save(std::optional<Quote> calculated, std::optional<Quote>& savedAs);

private:
    // Saves `quote` as new or over the one it was read as; false with the reason shown.
    bool Store(Quote& quote, bool asNew);

    QuoteBookSession& session_;
    QWidget* parent_;
    std::function<void(const Quote&)> reopen_;
};
