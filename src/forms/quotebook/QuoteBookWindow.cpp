#include "QuoteBookWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Application.h"
#include "Dialogs.h"
#include "LocaleServices.h"
#include "QuoteCsv.h"
#include "QuoteSheet.h"
#include "Report.h"

namespace {

// Rows fetched at a time as the list scrolls.
constexpr std::int64_t PageSize = 200;
// A list is counted this far; beyond, the window says "more than" and pages on regardless.
constexpr std::int64_t CountedAtMost = 10000;

QuoteSort SortOf(int column) {
    switch (column) {
    case TQuoteListModel::Artiste:
        return QuoteSort::Artiste;
    case TQuoteListModel::Client:
        return QuoteSort::Client;
    case TQuoteListModel::Venue:
        return QuoteSort::Venue;
    case TQuoteListModel::Reference:
        return QuoteSort::Reference;
    case TQuoteListModel::Type:
        return QuoteSort::CalculationType;
    case TQuoteListModel::GrossFee:
        return QuoteSort::GrossFee;
    case TQuoteListModel::TotalFee:
        return QuoteSort::TotalFee;
    case TQuoteListModel::NettFee:
        return QuoteSort::NettFee;
    case TQuoteListModel::Saved:
        return QuoteSort::SavedAt;
    default:
        return QuoteSort::EngagementDate;
    }
}

void ShowError(const QString& message) {
    classic::MessageDlg(message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
}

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
        return CalculationTypeName(*quote);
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
        "Engagement date", "Artiste",   "Client",   "Venue", "Reference", "Type",
        "Gross fee",       "Total fee", "Nett fee", "Saved"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(names[section]) : QVariant();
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
    query.Sort = SortOf(column);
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

TQuoteBookWindow::TQuoteBookWindow(QuoteStore& store, QWidget* parent, const StoreStatus& opened)
    : QWidget(parent, Qt::Window), store_(store), model_(new TQuoteListModel(store, this)),
      search_(new QLineEdit(this)), fromCheck_(new QCheckBox(QStringLiteral("Fro&m:"), this)),
      from_(new QDateEdit(QDate::currentDate(), this)),
      toCheck_(new QCheckBox(QStringLiteral("&To:"), this)),
      to_(new QDateEdit(QDate::currentDate(), this)), list_(new QTableView(this)),
      status_(new QLabel(this)), delete_(nullptr), offlineBar_(new QFrame(this)),
      offlineText_(new QLabel(offlineBar_)),
      reconnect_(new QPushButton(QStringLiteral("Reco&nnect"), offlineBar_)) {
    setWindowTitle(QStringLiteral("Quote Book"));
    // Before the list is sorted, which lists the book.
    model_->SetOffline(opened.Error == StoreError::Offline);
    status_->setWordWrap(true); // a read-only book's reason can be long
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(search_);
    search_->setClearButtonEnabled(true);
    search_->setPlaceholderText(QStringLiteral("Artiste, client, venue, reference or notes"));
    for (QDateEdit* date : {from_, to_}) {
        date->setCalendarPopup(true);
        date->setEnabled(false);
    }
    from_->setAccessibleName(QStringLiteral("From date"));
    to_->setAccessibleName(QStringLiteral("To date"));
    connect(fromCheck_, &QCheckBox::toggled, from_, &QWidget::setEnabled);
    connect(toCheck_, &QCheckBox::toggled, to_, &QWidget::setEnabled);

    auto* filters = new QHBoxLayout;
    filters->addWidget(searchLabel);
    filters->addWidget(search_, 1);
    filters->addWidget(fromCheck_);
    filters->addWidget(from_);
    filters->addWidget(toCheck_);
    filters->addWidget(to_);

    list_->setModel(model_);
    list_->setAccessibleName(QStringLiteral("Quotes"));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSortingEnabled(true);
    list_->sortByColumn(TQuoteListModel::EngagementDate, Qt::AscendingOrder);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setTabKeyNavigation(false);
    list_->installEventFilter(this);

    const auto button = [this](const QString& caption, auto slot) {
        auto* created = new QPushButton(caption, this);
        created->setAutoDefault(false);
        connect(created, &QPushButton::clicked, this, slot);
        return created;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("&Reopen"), &TQuoteBookWindow::ReopenCurrent));
    delete_ = button(QStringLiteral("&Delete"), &TQuoteBookWindow::DeleteSelected);
    buttons->addWidget(delete_);
    buttons->addWidget(button(QStringLiteral("&Print..."), &TQuoteBookWindow::PrintCurrent));
    buttons->addWidget(button(QStringLiteral("Save as PD&F..."), &TQuoteBookWindow::SavePdf));
    buttons->addWidget(button(QStringLiteral("&Export..."), &TQuoteBookWindow::Export));
    buttons->addWidget(button(QStringLiteral("&Copy"), &TQuoteBookWindow::CopySelected));
    buttons->addWidget(
        button(QStringLiteral("&Agency Details..."), &TQuoteBookWindow::EditAgencyDetails));
    buttons->addStretch(1);
    buttons->addWidget(button(QStringLiteral("&Help"), [this] { emit helpRequested(); }));
    buttons->addWidget(button(QStringLiteral("C&lose"), [this] { close(); }));

    // Offline: said above the list, where it stays until the book is back.
    static_cast<QFrame*>(offlineBar_)->setFrameShape(QFrame::StyledPanel);
    offlineBar_->setAccessibleName(QStringLiteral("Offline"));
    offlineText_->setWordWrap(true);
    offlineText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reconnect_->setAutoDefault(false);
    connect(reconnect_, &QPushButton::clicked, this, [this] { emit reconnectRequested(); });
    auto* offline = new QHBoxLayout(offlineBar_);
    offline->addWidget(offlineText_, 1);
    offline->addWidget(reconnect_);
    offlineBar_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(offlineBar_);
    layout->addWidget(list_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    resize(900, 480);

    connect(search_, &QLineEdit::textChanged, this, &TQuoteBookWindow::Requery);
    for (QCheckBox* check : {fromCheck_, toCheck_})
        connect(check, &QCheckBox::toggled, this, &TQuoteBookWindow::Requery);
    for (QDateEdit* date : {from_, to_})
        connect(date, &QDateEdit::dateChanged, this, &TQuoteBookWindow::Requery);
    connect(list_, &QTableView::doubleClicked, this, &TQuoteBookWindow::ReopenCurrent);
    connect(model_, &TQuoteListModel::failed, this, &TQuoteBookWindow::Report);
    // Paging past a long list's count tells its number at the end.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TQuoteBookWindow::ShowStatus);
    connect(model_, &TQuoteListModel::totalChanged, this, &TQuoteBookWindow::ShowStatus);
    // A colleague's change to a shared book shows within moments; a burst of them reloads once.
    auto* refresh = new QTimer(this);
    refresh->setSingleShot(true);
    refresh->setInterval(250);
    connect(refresh, &QTimer::timeout, this, [this] {
        if (!offline_)
            Refresh();
    });
    store_.WatchChanges([refresh] { refresh->start(); });

    if (opened.Error == StoreError::Offline)
        SetOffline(opened.Message);
    Requery();
    // Sized once to the headings and the first rows; later searches keep the widths still.
    list_->resizeColumnsToContents();
}

TQuoteBookWindow::~TQuoteBookWindow() {
    store_.WatchChanges({});
}

void TQuoteBookWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    search_->setFocus(Qt::ActiveWindowFocusReason);
}

QuoteQuery TQuoteBookWindow::QueryShown() const {
    QuoteQuery query = model_->Query();
    query.Search = search_->text();
    query.From = fromCheck_->isChecked() ? from_->date() : QDate();
    query.To = toCheck_->isChecked() ? to_->date() : QDate();
    return query;
}

void TQuoteBookWindow::Requery() {
    // Offline, each keystroke would only try the server again: the search waits for Reconnect.
    if (offline_) {
        ShowStatus();
        return;
    }
    model_->SetQuery(QueryShown());
    SelectFirst();
    ShowStatus();
}

void TQuoteBookWindow::Refresh() {
    const bool wasOffline = offline_;
    offline_ = false;
    model_->SetOffline(false);
    offlineBar_->hide();
    const QuoteQuery query = QueryShown();
    const QuoteQuery& listed = model_->Query();
    if (wasOffline &&
        (query.Search != listed.Search || query.From != listed.From || query.To != listed.To)) {
        Requery(); // typed while offline
        return;
    }

    // The user's place: the quotes they had chosen and how far down they were.
    const auto idAt = [this](int row) {
        const Quote* quote = model_->QuoteAt(row);
        return quote ? quote->Id : QString();
    };
    const QModelIndex currentIndex = list_->currentIndex();
    const QString current = idAt(currentIndex.row());
    QSet<QString> selected;
    for (const QModelIndex& row : list_->selectionModel()->selectedRows())
        selected.insert(idAt(row.row()));
    const int scrolled = list_->verticalScrollBar()->value();
    const int loaded = model_->rowCount();

    model_->Reload();
    // As many rows as before, so that the place is there to go back to.
    while (model_->rowCount() < loaded && model_->canFetchMore({}))
        model_->fetchMore({});

    int currentRow = -1;
    QItemSelection selection;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QString& id = model_->QuoteAt(row)->Id;
        if (id == current)
            currentRow = row;
        if (selected.contains(id))
            selection.select(model_->index(row, 0),
                             model_->index(row, TQuoteListModel::ColumnCount - 1));
    }
    // The current quote gone: the one that took its place.
    if (currentRow < 0 && currentIndex.isValid() && model_->rowCount() > 0)
        currentRow = std::min(currentIndex.row(), model_->rowCount() - 1);
    if (currentRow >= 0) {
        const QModelIndex index = model_->index(currentRow, std::max(0, currentIndex.column()));
        list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        if (selection.isEmpty())
            selection.select(model_->index(currentRow, 0),
                             model_->index(currentRow, TQuoteListModel::ColumnCount - 1));
    }
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    list_->verticalScrollBar()->setValue(scrolled);
    ShowStatus();
}

void TQuoteBookWindow::SetOffline(const QString& why) {
    offline_ = true;
    model_->SetOffline(true);
    offlineText_->setText(why);
    offlineBar_->show();
    ShowStatus();
}

bool TQuoteBookWindow::EnsureOnline() {
    if (!offline_)
        return true;
    emit reconnectRequested();
    return !offline_;
}

void TQuoteBookWindow::SelectFirst() {
    if (model_->rowCount() > 0)
        list_->selectionModel()->setCurrentIndex(
            model_->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TQuoteBookWindow::ShowStatus() {
    QString text =
        model_->More()
            ? QStringLiteral("More than %1 quotes").arg(QLocale().toString(model_->Total()))
        : model_->Total() == 1
            ? QStringLiteral("1 quote")
            : QStringLiteral("%1 quotes").arg(QLocale().toString(model_->Total()));
    // The reason (a newer program's book, a server's book of another version, a role that only
    // reads) is the store's to tell.
    if (offline_ && model_->rowCount() == 0)
        text = QStringLiteral("Offline: nothing listed");
    else if (offline_)
        text += QStringLiteral(" listed before the book went offline");
    else if (store_.IsReadOnly())
        text += QStringLiteral(" - read-only: ") + store_.ReadOnlyReason();
    status_->setText(text);
    delete_->setEnabled(!store_.IsReadOnly());
}

void TQuoteBookWindow::Report(const StoreStatus& status) {
    if (status.Error == StoreError::Offline)
        SetOffline(status.Message);
    else if (!status.Ok())
        ShowError(status.Message);
}

std::vector<Quote> TQuoteBookWindow::SelectedQuotes() const {
    std::vector<Quote> quotes;
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty() && list_->currentIndex().isValid())
        rows.push_back(list_->currentIndex());
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows)
        if (const Quote* quote = model_->QuoteAt(row.row()))
            quotes.push_back(*quote);
    return quotes;
}

void TQuoteBookWindow::ReopenCurrent() {
    classic::Guarded([this] {
        if (const Quote* quote = model_->QuoteAt(list_->currentIndex().row()))
            emit reopenRequested(*quote);
    });
}

void TQuoteBookWindow::DeleteSelected() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        const std::vector<Quote> quotes = SelectedQuotes();
        if (quotes.empty())
            return;
        const QString question =
            quotes.size() == 1
                ? QStringLiteral("Delete the quote for %1?")
                      .arg(quotes.front().Artiste.isEmpty() ? QStringLiteral("no artiste")
                                                            : quotes.front().Artiste)
                : QStringLiteral("Delete these %1 quotes?").arg(quotes.size());
        if (classic::MessageDlg(question + QStringLiteral(" Ctrl+Z brings them back while this "
                                                          "window is open."),
                                classic::TMsgDlgType::mtConfirmation,
                                classic::mbYes | classic::mbNo, 0) != classic::mrYes)
            return;
        for (const Quote& quote : quotes) {
            auto removed = store_.Delete(quote.Id);
            if (!removed.Ok()) {
                ShowError(removed.Status.Message);
                break;
            }
            deleted_.push_back(removed.Value);
        }
        model_->Reload();
        SelectFirst();
        ShowStatus();
    });
}

void TQuoteBookWindow::UndoDelete() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        if (deleted_.empty())
            return;
        const StoreStatus status = store_.Undelete(deleted_.back());
        if (!status.Ok()) {
            ShowError(status.Message);
            return;
        }
        deleted_.pop_back();
        model_->Reload();
        SelectFirst();
        ShowStatus();
    });
}

void TQuoteBookWindow::CopySelected() {
    classic::Guarded([this] {
        const std::vector<Quote> quotes = SelectedQuotes();
        if (!quotes.empty())
            QGuiApplication::clipboard()->setText(QuotesTabText(quotes));
    });
}

void TQuoteBookWindow::PrintCurrent() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        const std::vector<Quote> quotes = SelectedQuotes();
        if (quotes.empty())
            return;
        const auto agency = store_.Agency();
        QPrinter printer;
        printer.setPageSize(LocalePaperSize());
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        PaintQuoteSheet(printer,
                        QuoteSheetHtml(quotes.front(), agency.Value, QDate::currentDate()));
    });
}

namespace {

// Where a save dialog first offers to put `name`: the user's documents folder, not the working
// folder, which for a program started from the Start menu is the program's own, read-only one.
QString InDocuments(const QString& name) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder =
        !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    return QDir(folder).filePath(name);
}

} // namespace

void TQuoteBookWindow::SavePdf() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        const std::vector<Quote> quotes = SelectedQuotes();
        if (quotes.empty())
            return;
        const QString name = QStringLiteral("Quote %1.pdf")
                                 .arg(quotes.front().Reference.isEmpty() ? quotes.front().Artiste
                                                                         : quotes.front().Reference)
                                 .replace(QLatin1Char('/'), QLatin1Char('-'));
        const QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"), InDocuments(name),
                                         QStringLiteral("PDF files (*.pdf)"));
        if (!path.isEmpty())
            SavePdfTo(path);
    });
}

bool TQuoteBookWindow::SavePdfTo(const QString& path) {
    const std::vector<Quote> quotes = SelectedQuotes();
    if (quotes.empty())
        return false;
    const auto agency = store_.Agency();
    QString error;
    if (!SaveQuoteSheetPdf(path, quotes.front(), agency.Value, QDate::currentDate(), &error)) {
        ShowError(QStringLiteral("The PDF could not be saved as %1: %2").arg(path, error));
        return false;
    }
    return true;
}

void TQuoteBookWindow::Export() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export Quotes"),
                                                          InDocuments(QStringLiteral("Quotes.csv")),
                                                          QStringLiteral("CSV files (*.csv)"));
        if (!path.isEmpty())
            ExportTo(path);
    });
}

bool TQuoteBookWindow::ExportTo(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowError(QStringLiteral("The quotes could not be exported to %1: %2")
                      .arg(path, file.errorString()));
        return false;
    }
    // More than one row selected: those rows; otherwise every quote the list finds.
    const std::vector<Quote> selected = SelectedQuotes();
    const StoreStatus status = list_->selectionModel()->selectedRows().size() > 1
                                   ? WriteQuotesCsv(selected, file)
                                   : ExportQuotesCsv(store_, model_->Query(), file);
    if (!status.Ok() || !file.commit()) {
        ShowError(QStringLiteral("The quotes could not be exported to %1: %2")
                      .arg(path, status.Ok() ? file.errorString() : status.Message));
        return false;
    }
    return true;
}

void TQuoteBookWindow::EditAgencyDetails() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        auto current = store_.Agency();
        if (!current.Ok()) {
            ShowError(current.Status.Message);
            return;
        }
        QDialog dialog(this);
        dialog.setWindowTitle(QStringLiteral("Agency Details"));
        auto* form = new QFormLayout;
        auto* name = new QLineEdit(current.Value.Name, &dialog);
        auto* address = new QPlainTextEdit(current.Value.Address, &dialog);
        address->setTabChangesFocus(true);
        auto* telephone = new QLineEdit(current.Value.Telephone, &dialog);
        auto* email = new QLineEdit(current.Value.Email, &dialog);
        auto* vat = new QLineEdit(current.Value.VatNumber, &dialog);
        const std::pair<const char*, QWidget*> rows[] = {{"&Name:", name},
                                                         {"A&ddress:", address},
                                                         {"&Telephone:", telephone},
                                                         {"&E-mail:", email},
                                                         {"&VAT number:", vat}};
        for (const auto& [caption, field] : rows) {
            auto* label = new QLabel(QString::fromLatin1(caption), &dialog);
            label->setBuddy(field);
            form->addRow(label, field);
        }
        auto* box =
            new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
        connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addLayout(form);
        layout->addWidget(box);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const StoreStatus saved = store_.SetAgency(
            {name->text(), address->toPlainText(), telephone->text(), email->text(), vat->text()});
        if (!saved.Ok())
            ShowError(saved.Message);
    });
}

bool TQuoteBookWindow::eventFilter(QObject* watched, QEvent* event) {
    // The list would copy only its current cell.
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TQuoteBookWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        UndoDelete();
        return;
    }
    if (event->matches(QKeySequence::Copy) && !search_->hasFocus()) {
        CopySelected();
        return;
    }
    if (event->matches(QKeySequence::Print)) {
        PrintCurrent();
        return;
    }
    if (event->matches(QKeySequence::HelpContents)) {
        emit helpRequested();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ReopenCurrent();
        return;
    case Qt::Key_Delete:
        if (!search_->hasFocus() || search_->text().isEmpty()) {
            DeleteSelected();
            return;
        }
        break;
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        // From the search box the arrows move through the list.
        if (search_->hasFocus()) {
            list_->setFocus();
            QCoreApplication::sendEvent(list_, event);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}
