// The quote list's rows: counted, fetched a page at a time, shown and sorted.
#include "QuoteListModel.h"

#include <QLocale>
#include <algorithm>

#include "LocaleServices.h"
#include "QuoteColumns.h"
#include "QuoteSheet.h"
#include "Report.h"

namespace {

// Rows fetched at a time as the list scrolls.
constexpr std::int64_t PageSize = 200;
// A list is counted this far; beyond, the window says "more than" and pages on regardless.
constexpr std::int64_t CountedAtMost = 10000;

// The list's columns are the book's sorts, in the same order: the store maps them.
static_assert(TQuoteListModel::EngagementDate == static_cast<int>(QuoteSort::EngagementDate) &&
              TQuoteListModel::Artiste == static_cast<int>(QuoteSort::Artiste) &&
              TQuoteListModel::Client == static_cast<int>(QuoteSort::Client) &&
              TQuoteListModel::Venue == static_cast<int>(QuoteSort::Venue) &&
              TQuoteListModel::Reference == static_cast<int>(QuoteSort::Reference) &&
              TQuoteListModel::Type == static_cast<int>(QuoteSort::CalculationType) &&
              TQuoteListModel::GrossFee == static_cast<int>(QuoteSort::GrossFee) &&
              TQuoteListModel::TotalFee == static_cast<int>(QuoteSort::TotalFee) &&
              TQuoteListModel::NettFee == static_cast<int>(QuoteSort::NettFee) &&
              TQuoteListModel::Saved == static_cast<int>(QuoteSort::SavedAt));

} // namespace

TQuoteListModel::TQuoteListModel(QuoteStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store) {}

int TQuoteListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TQuoteListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString TQuoteListModel::Money(const Quote& quote, MoneyAmount amount) const {
    auto& locale = money_[quote.Locale + QLatin1Char('/') + quote.CurrencyCode];
    if (!locale)
        locale = QuoteMoneyLocale(quote);
    return QString::fromStdString(FormatAmount(amount, *locale));
}

QVariant TQuoteListModel::data(const QModelIndex& index, int role) const {
    const Quote* quote = QuoteAt(index.row());
    if (!quote)
        return {};
    if (role == Qt::TextAlignmentRole && index.column() >= GrossFee && index.column() <= NettFee)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const QLocale locale;
    switch (index.column()) {
    case EngagementDate:
        return quote->EngagementDate.isValid()
                   ? locale.toString(quote->EngagementDate, QLocale::ShortFormat)
                   : QString();
    case Artiste:
        return quote->Artiste;
    case Client:
        return quote->Client;
    case Venue:
        return quote->Venue;
    case Reference:
        return quote->Reference;
    case Type:
        // The book keeps the type's English name; the list shows it in the user's language.
        return quote->Inputs.CalculationType == ctNett ? tr("Nett") : tr("Gross");
    case GrossFee:
        return Money(*quote, quote->Results.GrossFee);
    case TotalFee:
        return Money(*quote, quote->Results.TotalFee);
    case NettFee:
        return Money(*quote, quote->Results.NettFee);
    case Saved:
        return locale.toString(quote->SavedAt.toLocalTime(), QLocale::ShortFormat);
    default:
        return {};
    }
}

QVariant TQuoteListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const names[ColumnCount] = {
        QT_TR_NOOP("Engagement date"), QT_TR_NOOP("Artiste"),
        QT_TR_NOOP("Client"),          QT_TR_NOOP("Venue"),
        QT_TR_NOOP("Reference"),       QT_TR_NOOP("Type"),
        QT_TR_NOOP("Gross fee"),       QT_TR_NOOP("Total fee"),
        QT_TR_NOOP("Nett fee"),        QT_TR_NOOP("Saved")};
    return section >= 0 && section < ColumnCount ? tr(names[section]) : QVariant();
}

bool TQuoteListModel::canFetchMore(const QModelIndex& parent) const {
    return !offline_ && !parent.isValid() &&
           (more_ || static_cast<std::int64_t>(rows_.size()) < total_);
}

void TQuoteListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    auto page = store_.List(query_, static_cast<std::int64_t>(rows_.size()), PageSize);
    status_ = page.Status;
    if (!page.Ok() || page.Value.empty()) {
        // Nothing more can be read: the list ends here.
        const bool counted = more_ || total_ != static_cast<std::int64_t>(rows_.size());
        total_ = static_cast<std::int64_t>(rows_.size());
        more_ = false;
        if (!page.Ok())
            emit failed(status_);
        if (counted)
            emit totalChanged();
        return;
    }
    const int first = static_cast<int>(rows_.size());
    const auto listed = static_cast<std::int64_t>(rows_.size() + page.Value.size());
    // Past the count: what is listed is known exactly once the last page is in. Set before
    // the rows go in, for whoever hears of them.
    if (more_) {
        total_ = std::max(total_, listed);
        if (static_cast<std::int64_t>(page.Value.size()) < PageSize) {
            total_ = listed;
            more_ = false;
        }
    }
    beginInsertRows({}, first, first + static_cast<int>(page.Value.size()) - 1);
    for (Quote& quote : page.Value)
        rows_.push_back(std::move(quote));
    endInsertRows();
}

void TQuoteListModel::sort(int column, Qt::SortOrder order) {
    QuoteQuery query = query_;
    query.Sort = ListColumnSort(column);
    query.Descending = order == Qt::DescendingOrder;
    SetQuery(query);
}

void TQuoteListModel::SetQuery(const QuoteQuery& query) {
    query_ = query;
    Reload();
}

void TQuoteListModel::Reload() {
    if (offline_)
        return;
    // One past the limit tells "more than" from exactly that many.
    auto count = store_.Count(query_, CountedAtMost + 1);
    status_ = count.Status;
    // A lost connection leaves the rows listed as they were, for the user to go on reading.
    if (count.Error() == StoreError::Offline) {
        emit failed(status_);
        return;
    }
    beginResetModel();
    rows_.clear();
    more_ = count.Ok() && count.Value > CountedAtMost;
    total_ = count.Ok() ? std::min(count.Value, CountedAtMost) : 0;
    endResetModel();
    if (!count.Ok())
        emit failed(status_);
    else
        fetchMore({});
}

const Quote* TQuoteListModel::QuoteAt(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)]
                                                            : nullptr;
}
