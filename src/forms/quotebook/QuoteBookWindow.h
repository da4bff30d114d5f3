// The quote book's window: the quotes listed, found as the user types, reopened, deleted (with
// undo), printed, saved as PDF, exported as CSV and copied for a spreadsheet.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "QuoteStore.h"

class LocaleServices;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The list of one query, fetched a page at a time as the view scrolls to it.
class TQuoteListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        EngagementDate,
        Artiste,
        Client,
        Venue,
        Reference,
        Type,
        GrossFee,
        TotalFee,
        NettFee,
        Saved,
        ColumnCount
    };

    explicit TQuoteListModel(QuoteStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order) override;

    const QuoteQuery& Query() const { return query_; }
    void SetQuery(const QuoteQuery& query);
    // Lists the book again, as after a change.
    void Reload();
    // Offline, the model asks the book nothing (each ask would try to connect again) and keeps
    // the rows it has.
    void SetOffline(bool offline) { offline_ = offline; }
    const Quote* QuoteAt(int row) const;
    // How many quotes the query finds, all pages together: when More, at least that many.
    std::int64_t Total() const { return total_; }
    // True while the list may hold more quotes than Total: a long list is counted only so far,
    // and the rest as the view scrolls to it.
    bool More() const { return more_; }
    // The last failure of the book, empty when it answered.
    const StoreStatus& LastStatus() const { return status_; }

signals:
    void failed(const StoreStatus& status);
    // Total or More changed with no rows added: the list ended where it wasn't expected to.
    void totalChanged();

private:
    QString Money(const Quote& quote, MoneyAmount amount) const;

    QuoteStore& store_;
    QuoteQuery query_;
    std::vector<Quote> rows_;
    std::int64_t total_ = 0;
    bool more_ = false;
    StoreStatus status_;
    bool offline_ = false;
    mutable std::map<QString, std::shared_ptr<const LocaleServices>> money_;
};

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
    QWidget* offlineBar_;
    QLabel* offlineText_;
    QPushButton* reconnect_;
    bool offline_ = false;
    std::vector<Quote> deleted_; // most recent last, for Ctrl+Z
};
