// Noting the user's place in the quote list and going back to it after a reload.
#include "QuoteListPlace.h"

#include <QItemSelection>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "QuoteListModel.h"

namespace {

// Empty for a row the model doesn't hold, such as the -1 of an invalid index.
QString IdAt(const TQuoteListModel& model, int row) {
    const Quote* quote = model.QuoteAt(row);
    return quote ? quote->Id : QString();
}

} // namespace

QuoteListPlace::QuoteListPlace(const QTableView& list, const TQuoteListModel& model) {
    const QModelIndex currentIndex = list.currentIndex();
    current_ = IdAt(model, currentIndex.row());
    currentRow_ = currentIndex.isValid() ? currentIndex.row() : -1;
    currentColumn_ = currentIndex.column();
    for (const QModelIndex& row : list.selectionModel()->selectedRows())
        selected_.insert(IdAt(model, row.row()));
    scrolled_ = list.verticalScrollBar()->value();
    loaded_ = model.rowCount();
}

// The paging ends even when the list got shorter, as a failed or empty fetch makes canFetchMore
// false. With 450 rows noted and 200 listed after the reload, two more full pages bring 600.
void QuoteListPlace::Restore(QTableView& list, TQuoteListModel& model) const {
    while (model.rowCount() < loaded_ && model.canFetchMore({}))
        model.fetchMore({});

    // Stays -1 until the noted id turns up. If the last of 8 quotes was current and is gone, row 7
    // becomes min(7, 6) = 6, the new last row.
    int currentRow = -1;
    QItemSelection selection;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString& id = model.QuoteAt(row)->Id;
        if (id == current_)
            currentRow = row;
        if (selected_.contains(id))
            selection.select(model.index(row, 0),
                             model.index(row, TQuoteListModel::ColumnCount - 1));
    }
    // The current quote gone: the one that took its place.
    if (currentRow < 0 && currentRow_ >= 0 && model.rowCount() > 0)
        currentRow = std::min(currentRow_, model.rowCount() - 1);
    if (currentRow >= 0) {
        const QModelIndex index = model.index(currentRow, std::max(0, currentColumn_));
        // NoUpdate moves the current cell without touching the selection, which is replaced in one
        // go below.
        list.selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        if (selection.isEmpty())
            selection.select(model.index(currentRow, 0),
                             model.index(currentRow, TQuoteListModel::ColumnCount - 1));
    }
    list.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Done last: making a cell current can scroll the view, and the bar only takes values within
    // its present range.
    list.verticalScrollBar()->setValue(scrolled_);
}
