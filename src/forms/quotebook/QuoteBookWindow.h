// The quote book's window: the quotes listed, found as the user types, reopened, deleted (with
// undo), printed, saved as PDF, exported as CSV and copied for a spreadsheet.
#pragma once

#include <QWidget>
#include <vector>

#include "QuoteListModel.h"
#include "QuoteStore.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TQuoteBookWindow : public QWidget {
    Q_OBJECT

public:
    // A store that couldn't be reached (`opened` Offline) opens the window offline, listing
    // nothing until it reconnects.
    explicit TQuoteBookWindow(QuoteStore& store, QWidget* parent = nullptr,
                              const StoreStatus& opened = {});
    ~TQuoteBookWindow() override;

    QLineEdit* SearchBox() const { return search_; }
    QTableView* List() const { return list_; }
    TQuoteListModel* Model() const { return model_; }
    QCheckBox* FromCheck() const { return fromCheck_; }
    QDateEdit* FromDate() const { return from_; }
    QCheckBox* ToCheck() const { return toCheck_; }
    QDateEdit* ToDate() const { return to_; }
    // What Print and Save as PDF give: the quote sheet, the client quote or the artiste
    // statement, in that order.
    QComboBox* DocumentChoice() const { return document_; }
    QComboBox* DocumentLanguageChoice() const { return language_; }

    // Lists the book again as it is now, keeping the current and selected quotes and the
    // scroll position where they are still listed; back online if it was offline.
    void Refresh();
    // Says that the book can't be reached and why, until Refresh; the list keeps what it showed,
    // and commands that need the book ask to reconnect first.
    void SetOffline(const QString& why);
    bool IsOffline() const { return offline_; }
    QPushButton* ReconnectButton() const { return reconnect_; }

    // The quotes selected, in list order; the current one when none is.
    std::vector<Quote> SelectedQuotes() const;

    // The commands, as the keys and buttons give them.
    void ReopenCurrent();
    void DeleteSelected();
    void UndoDelete();
    void CopySelected();
    void PrintCurrent();
    // Asks for a file, then writes it; the *To forms write straight to `path`.
    void SavePdf();
    bool SavePdfTo(const QString& path);
    void Export();
    bool ExportTo(const QString& path);
    void EditAgencyDetails();

signals:
    void reopenRequested(const Quote& quote);
    void helpRequested();
    // Reconnect, or a command that needs the book while offline: whoever connects it calls
    // Refresh on success, SetOffline otherwise.
    void reconnectRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QuoteQuery QueryShown() const;
    void Requery();
    void ShowStatus();
    void Report(const StoreStatus& status);
    void SelectFirst();
    // False when the book is offline and reconnecting didn't bring it back.
    bool EnsureOnline();

    QuoteStore& store_;
    TQuoteListModel* model_;
    QLineEdit* search_;
    QCheckBox* fromCheck_;
    QDateEdit* from_;
    QCheckBox* toCheck_;
    QDateEdit* to_;
    QTableView* list_;
    QLabel* status_;
    QPushButton* delete_;
    QComboBox* document_;
    QComboBox* language_ = nullptr;
    QWidget* offlineBar_;
    QLabel* offlineText_;
    QPushButton* reconnect_;
    bool offline_ = false;
    std::vector<Quote> deleted_; // most recent last, for Ctrl+Z
};
