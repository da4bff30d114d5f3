// The user's place in the quote book's list (the current and selected quotes, how far down),
// noted before the list reloads and gone back to after.
#pragma once

#include <QSet>
#include <QString>

class QTableView;
class TQuoteListModel;

class QuoteListPlace {
public:
    // Notes where the user is in `list`, which shows `model`.
    QuoteListPlace(const QTableView& list, const TQuoteListModel& model);

    // After `model` has reloaded: lists as many rows as before, so that the place is there to go
    // back to, then makes the same quotes current and selected where they are still listed and
    // scrolls as far down as before.
    void Restore(QTableView& list, TQuoteListModel& model) const;

private:
    QString current_;
    // Where the current quote was, for the one that takes its place when it's gone; -1 for none.
    int currentRow_;
    int currentColumn_;
    QSet<QString> selected_;
    int scrolled_;
    int loaded_;
};
