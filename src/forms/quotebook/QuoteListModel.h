// The quote book's list as a table model: one query's quotes, fetched a page at a time, sorted
// by the column the user clicks.
#pragma once

#include <QAbstractTableModel>
#include <map>
#include <memory>
#include <vector>

#include "QuoteStore.h"

class LocaleServices;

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
