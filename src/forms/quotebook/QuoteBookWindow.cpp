/*
 * Shows the quotes of one store in a table and runs the user's commands on them. The search box
 * and dates become a query for the list model, which fetches the rows; commands take their quotes
 * from the table's selection and then call the store or the output helpers. A single offline flag
 * steers the window: while it is set, searches wait, and commands that need the store first ask,
 * by signal, for a reconnect. Whoever answers that signal calls Refresh or SetOffline, the two
 * methods that change the flag. The store is held by reference and must outlive the window, whose
 * destructor still calls it.
 */
#include "QuoteBookWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "AgencyDetailsDialog.h"
#include "Application.h"
#include "Dialogs.h"
#include "QuoteBookOutput.h"
#include "QuoteCsv.h"
#include "QuoteListPlace.h"

namespace {

void ShowError(const QString& message) {
    classic::MessageDlg(message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
}

} // namespace

// Builds the widgets first and connects the filters last, so that setting them up runs no query.
// The members' declaration order matters too: the offline bar is made before the label and button
// that take it as parent.
TQuoteBookWindow::TQuoteBookWindow(QuoteStore& store, QWidget* parent, const StoreStatus& opened)
    : QWidget(parent, Qt::Window), store_(store), model_(new TQuoteListModel(store, this)),
      search_(new QLineEdit(this)), fromCheck_(new QCheckBox(tr("Fro&m:"), this)),
      from_(new QDateEdit(QDate::currentDate(), this)), toCheck_(new QCheckBox(tr("&To:"), this)),
      to_(new QDateEdit(QDate::currentDate(), this)), list_(new QTableView(this)),
      status_(new QLabel(this)), delete_(nullptr), document_(new QComboBox(this)),
      offlineBar_(new QFrame(this)), offlineText_(new QLabel(offlineBar_)),
      reconnect_(new QPushButton(tr("Reco&nnect"), offlineBar_)) {
    setWindowTitle(tr("Quote Book"));
    // Before the list is sorted, which lists the book.
    model_->SetOffline(opened.Error == StoreError::Offline);
    status_->setWordWrap(true); // a read-only book's reason can be long
    // Closing just hides the window, so the object, its filters and the deleted quotes kept for
    // undo last until its owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(search_);
    search_->setClearButtonEnabled(true);
    search_->setPlaceholderText(tr("Artiste, client, venue, reference or notes"));
    for (QDateEdit* date : {from_, to_}) {
        date->setCalendarPopup(true);
        // Matches the unticked boxes: `toggled` fires on a change, so it wouldn't set this
        // starting state.
        date->setEnabled(false);
    }
    from_->setAccessibleName(tr("From date"));
    to_->setAccessibleName(tr("To date"));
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
    list_->setAccessibleName(tr("Quotes"));
    // selectedRows, which SelectedQuotes and ExportTo rely on, returns rows selected in every
    // column, so selection has to go by whole rows.
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSortingEnabled(true);
    list_->sortByColumn(TQuoteListModel::EngagementDate, Qt::AscendingOrder);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    // Tab then leaves the table for the next control instead of stepping through its cells.
    list_->setTabKeyNavigation(false);
    list_->installEventFilter(this);

    // `slot` is generic because both member functions and lambdas are passed. With `this` as the
    // context, either kind is disconnected when the window goes.
    const auto button = [this](const QString& caption, auto slot) {
        auto* created = new QPushButton(caption, this);
        created->setAutoDefault(false);
        connect(created, &QPushButton::clicked, this, slot);
        return created;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(tr("&Reopen"), &TQuoteBookWindow::ReopenCurrent));
    delete_ = button(tr("&Delete"), &TQuoteBookWindow::DeleteSelected);
    buttons->addWidget(delete_);
    auto* documentLabel = new QLabel(tr("D&ocument:"), this);
    documentLabel->setBuddy(document_);
    // The current index is cast straight to QuoteDocument when printing or saving, so these items
    // must stay in that enum's order.
    document_->addItems({tr("Quote sheet"), tr("Client quote"), tr("Artiste statement")});
    buttons->addWidget(documentLabel);
    buttons->addWidget(document_);
    QLabel* languageLabel = nullptr;
    language_ = NewDocumentLanguageChoice(this, &languageLabel);
    buttons->addWidget(languageLabel);
    buttons->addWidget(language_);
    buttons->addWidget(button(tr("&Print..."), &TQuoteBookWindow::PrintCurrent));
    buttons->addWidget(button(tr("Save as PD&F..."), &TQuoteBookWindow::SavePdf));
    buttons->addWidget(button(tr("&Export..."), &TQuoteBookWindow::Export));
    buttons->addWidget(button(tr("&Copy"), &TQuoteBookWindow::CopySelected));
    buttons->addWidget(button(tr("&Agency Details..."), &TQuoteBookWindow::EditAgencyDetails));
    buttons->addStretch(1);
    buttons->addWidget(button(tr("&Help"), [this] { emit helpRequested(); }));
    buttons->addWidget(button(tr("C&lose"), [this] { close(); }));

    // Offline: said above the list, where it stays until the book is back.
    static_cast<QFrame*>(offlineBar_)->setFrameShape(QFrame::StyledPanel);
    offlineBar_->setAccessibleName(tr("Offline"));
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
    // A failure met while the model fetches rows arrives here, outside any command, and can itself
    // turn the window offline.
    connect(model_, &TQuoteListModel::failed, this, &TQuoteBookWindow::Report);
    // Paging past a long list's count tells its number at the end.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TQuoteBookWindow::ShowStatus);
    connect(model_, &TQuoteListModel::totalChanged, this, &TQuoteBookWindow::ShowStatus);
    // A colleague's change to a shared book shows within moments; a burst of them reloads once.
    auto* refresh = new QTimer(this);
    // Starting a running timer begins its wait again, so the reload comes 250 ms after the last
    // change: changes at 0, 100 and 200 ms give one Refresh at about 450 ms.
    refresh->setSingleShot(true);
    refresh->setInterval(250);
    connect(refresh, &QTimer::timeout, this, [this] {
        // Refresh marks the window online before it lists, so a late notice must not call it while
        // the book is still out of reach.
        if (!offline_)
            Refresh();
    });
    store_.WatchChanges([refresh] { refresh->start(); });

    // Comes before Requery, which then sends no query to a server already known to be out of reach
    // and just updates the status.
    if (opened.Error == StoreError::Offline)
        SetOffline(opened.Message);
    Requery();
    // Sized once to the headings and the first rows; later searches keep the widths still.
    list_->resizeColumnsToContents();
}

TQuoteBookWindow::~TQuoteBookWindow() {
    // The watcher holds a bare pointer to the refresh timer, a child that is destroyed after this
    // body ends. Dropping the watcher here keeps a later change from starting a timer that is
    // gone.
    store_.WatchChanges({});
}

void TQuoteBookWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    search_->setFocus(Qt::ActiveWindowFocusReason);
}

// Starts from the model's present query, so whatever the filters don't set carries over. An
// unticked box gives a null date, whatever its disabled editor still shows.
QuoteQuery TQuoteBookWindow::QueryShown() const {
    QuoteQuery query = model_->Query();
    query.Search = search_->text();
    query.From = fromCheck_->isChecked() ? from_->date() : QDate();
    query.To = toCheck_->isChecked() ? to_->date() : QDate();
    return query;
}

// Lists the book by the filters as they stand, once per keystroke in the search box. The first row
// is made current afterwards, so typing a name and pressing Enter reopens the first match.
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

// For use once the store can be reached: it clears the offline state without testing the
// connection. The flag has to be cleared first, because Requery does nothing while it is set. If
// the listing then fails as offline, the model's `failed` signal leads back to SetOffline through
// Report.
void TQuoteBookWindow::Refresh() {
    const bool wasOffline = offline_;
    offline_ = false;
    model_->SetOffline(false);
    offlineBar_->hide();
    const QuoteQuery query = QueryShown();
    const QuoteQuery& listed = model_->Query();
    // Compares the three fields the filters set. With "smith" typed offline over an empty search,
    // the model still holds the empty one, so a plain reload would list the wrong quotes.
    if (wasOffline &&
        (query.Search != listed.Search || query.From != listed.From || query.To != listed.To)) {
        Requery(); // typed while offline
        return;
    }

    // Taken before the reload, since it records the place from the rows about to be replaced.
    const QuoteListPlace place(*list_, *model_);
    model_->Reload();
    place.Restore(*list_, *model_);
    ShowStatus();
}

void TQuoteBookWindow::SetOffline(const QString& why) {
    offline_ = true;
    model_->SetOffline(true);
    offlineText_->setText(why);
    offlineBar_->show();
    ShowStatus();
}

// Relies on the signal being handled before `emit` returns, as with a direct connection: the
// handler calls Refresh, which clears the flag read on the next line. With nobody connected, or a
// queued connection, it returns false.
bool TQuoteBookWindow::EnsureOnline() {
    if (!offline_)
        return true;
    emit reconnectRequested();
    return !offline_;
}

// Sets the current row and the selection together, as ReopenCurrent reads the one and
// SelectedQuotes the other. An empty list is left alone.
void TQuoteBookWindow::SelectFirst() {
    if (model_->rowCount() > 0)
        list_->selectionModel()->setCurrentIndex(
            model_->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Builds the line from the count outwards. With 200 counted and more to come it reads "More than
// 200 quotes", and offline "More than 200 quotes listed before the book went offline". Being
// offline takes precedence over being read-only.
void TQuoteBookWindow::ShowStatus() {
    QString text =
        model_->More()         ? tr("More than %1 quotes").arg(QLocale().toString(model_->Total()))
        : model_->Total() == 1 ? tr("1 quote")
                               : tr("%1 quotes").arg(QLocale().toString(model_->Total()));
    // The reason (a newer program's book, a server's book of another version, a role that only
    // reads) is the store's to tell.
    if (offline_ && model_->rowCount() == 0)
        text = tr("Offline: nothing listed");
    else if (offline_)
        text = tr("%1 listed before the book went offline").arg(text);
    else if (store_.IsReadOnly())
        text = tr("%1 - read-only: %2").arg(text, store_.ReadOnlyReason());
    if (const QString notice = store_.SecurityNotice(); !offline_ && !notice.isEmpty())
        text += QStringLiteral(" - ") + notice;
    status_->setText(text);
    // Being offline doesn't by itself disable the button, because DeleteSelected tries to
    // reconnect first.
    delete_->setEnabled(!store_.IsReadOnly());
}

// Going offline shows in the bar rather than a message box, so it doesn't interrupt typing; other
// failures get a box, and success does nothing.
void TQuoteBookWindow::Report(const StoreStatus& status) {
    if (status.Error == StoreError::Offline)
        SetOffline(status.Message);
    else if (!status.Ok())
        ShowError(status.Message);
}

// Returns copies, which stay valid when a command reloads the model. Rows the model has no quote
// for are skipped, so the result can be empty.
std::vector<Quote> TQuoteBookWindow::SelectedQuotes() const {
    std::vector<Quote> quotes;
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty() && list_->currentIndex().isValid())
        rows.push_back(list_->currentIndex());
    // The selection model doesn't promise list order: clicking row 7 and then Ctrl+clicking row 2
    // must still give 2, 7. Callers that take the front quote get the topmost one.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows)
        if (const Quote* quote = model_->QuoteAt(row.row()))
            quotes.push_back(*quote);
    return quotes;
}

// Works from the current row, not the selection, and from what the model already holds, so it
// needs no connection. With no current row the index gives -1, and it relies on QuoteAt returning
// null for that.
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
        // Read after EnsureOnline, because a reconnect lists the book again and can change what is
        // selected.
        const std::vector<Quote> quotes = SelectedQuotes();
        if (quotes.empty())
            return;
        const QString question =
            quotes.size() == 1
                ? tr("Delete the quote for %1? Ctrl+Z brings them back while this window is open.")
                      .arg(quotes.front().Artiste.isEmpty() ? tr("no artiste")
                                                            : quotes.front().Artiste)
                : tr("Delete these %1 quotes? Ctrl+Z brings them back while this window is "
                     "open.")
                      .arg(quotes.size());
        if (classic::MessageDlg(question, classic::TMsgDlgType::mtConfirmation,
                                classic::mbYes | classic::mbNo, 0) != classic::mrYes)
            return;
        // Quotes are deleted one by one, not as a unit. If the second of three fails, the first
        // stays deleted and can be undone, the third is untouched, and the list is still reloaded
        // below.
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

// Brings back one quote per call, the last deleted first: after deleting A, B and C together, the
// first Ctrl+Z restores C.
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
        // Dropped once the store has taken it back, so a failed undo can be tried again.
        deleted_.pop_back();
        model_->Reload();
        SelectFirst();
        ShowStatus();
    });
}

// Uses the rows already in memory, so it works offline too. With nothing selected the clipboard
// keeps its contents.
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
        // One quote is printed even when several are selected: the topmost, which need not be the
        // current one.
        PrintQuote(this, store_, quotes.front(),
                   static_cast<QuoteDocument>(document_->currentIndex()),
                   ChosenDocumentLanguage(*language_));
    });
}

void TQuoteBookWindow::SavePdf() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        const std::vector<Quote> quotes = SelectedQuotes();
        if (quotes.empty())
            return;
        const QString path = AskQuotePdfPath(this, quotes.front(),
                                             static_cast<QuoteDocument>(document_->currentIndex()),
                                             ChosenDocumentLanguage(*language_));
        if (!path.isEmpty())
            SavePdfTo(path);
    });
}

// Reads the selection again instead of taking a quote, and doesn't try to reconnect; SavePdf does
// that before asking for the path. False when there is no quote to save.
bool TQuoteBookWindow::SavePdfTo(const QString& path) {
    const std::vector<Quote> quotes = SelectedQuotes();
    if (quotes.empty())
        return false;
    return SaveQuotePdf(this, store_, quotes.front(), path,
                        static_cast<QuoteDocument>(document_->currentIndex()),
                        ChosenDocumentLanguage(*language_));
}

void TQuoteBookWindow::Export() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        const QString path = AskQuotesCsvPath(this);
        if (!path.isEmpty())
            ExportTo(path);
    });
}

// One selected row doesn't count as a choice, because SelectFirst leaves a row selected after each
// search. Counting it would cut a plain export to a single quote. The wider export uses the query
// the model last listed.
bool TQuoteBookWindow::ExportTo(const QString& path) {
    return ExportQuotes(path, [this](QIODevice& file, QIODevice& lines) {
        // More than one row selected: those rows; otherwise every quote the list finds.
        return list_->selectionModel()->selectedRows().size() > 1
                   ? WriteQuotesCsv(SelectedQuotes(), file, &lines)
                   : ExportQuotesCsv(store_, model_->Query(), file, &lines);
    });
}

void TQuoteBookWindow::EditAgencyDetails() {
    classic::Guarded([this] {
        if (!EnsureOnline())
            return;
        // Read from the store at each use, so that the dialog starts from the details as they are
        // now. Cancelling writes nothing.
        auto current = store_.Agency();
        if (!current.Ok()) {
            ShowError(current.Status.Message);
            return;
        }
        TAgencyDetailsDialog dialog(current.Value, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const StoreStatus saved = store_.SetAgency(dialog.Details());
        if (!saved.Ok())
            ShowError(saved.Message);
    });
}

bool TQuoteBookWindow::eventFilter(QObject* watched, QEvent* event) {
    // The list would copy only its current cell.
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelected();
        // Returning true keeps the key from the table, whose own copy would otherwise run
        // afterwards and replace the clipboard text.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused child didn't take. Return typed in the search box gets this
// far, which is how it reopens the current quote.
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
        // With text in the focused search box, Delete is an editing key and must not delete
        // quotes.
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
            // Focus moves before the key is sent on, so that one press both enters the list and
            // moves in it. If the list ignores the key it comes back here, and the search box no
            // longer having focus stops it from being sent round again.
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
