// The program's open quote book, on this computer or the agency's server.
#include "QuoteBookSession.h"

#include <QDialog>
#include <QInputDialog>

#include "Application.h"
#include "CopyBook.h"
#include "Dialogs.h"
#include "PostgresQuoteStore.h"
#include "QuoteBookLocation.h"
#include "QuoteBookLocationDialog.h"
#include "QuoteBookWindow.h"
#include "SqliteQuoteStore.h"

namespace {
// What a connection tried on a thread of its own found.
struct Reached {
    // Both answers are copied out of the store that made the attempt, because that store is
    // destroyed on its own thread before anyone reads them.
    StoreStatus Status;
    bool NeedsPassword = false;
};
} // namespace

// A password typed in this session, kept with the server it was typed for. ConnectBook reuses it
// only where the whole location is equal, so it isn't handed to another server.
struct QuoteBookSession::TypedPassword {
    ServerLocation Server;
    QString Password;
};

QuoteBookSession::QuoteBookSession(QWidget* owner) : owner_(owner) {}

QuoteBookSession::~QuoteBookSession() {
    // The book's window goes before the book it lists.
    delete window_;
}

// Takes over the new book. The window holds a reference to the old one and must go first; window_
// is cleared so that the next ShowWindow builds a window for the new book.
void QuoteBookSession::SetBook(std::unique_ptr<QuoteStore> book) {
    delete window_;
    window_ = nullptr;
    book_ = std::move(book);
}

// Makes the store on first use, from the place last chosen, but doesn't open it: that is left to
// OpenBook and ConnectBook. The session keeps ownership, and the pointer is good only until the
// next SetBook.
QuoteStore* QuoteBookSession::Book() {
    if (!book_)
        book_ = MakeQuoteStore(ChosenQuoteBookPlace());
    return book_.get();
}

// True only when the file has really been moved; a No and a failed move both give false. The
// caller then has to open or refresh the book, as nothing is reopened here.
bool QuoteBookSession::OfferMoveAside(const QString& message) {
    const QString question =
        tr("%1\n\nMove the damaged file aside under a new name and start a new quote book? "
           "Nothing in it is deleted.")
            .arg(message);
    if (classic::MessageDlg(question, classic::TMsgDlgType::mtConfirmation,
                            classic::mbYes | classic::mbNo, 0) != classic::mrYes)
        return false;
    const auto moved = Book()->MoveAside();
    if (!moved.Ok()) {
        classic::MessageDlg(moved.Status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return false;
    }
    classic::MessageDlg(tr("The damaged quote book is now %1.").arg(moved.Value),
                        classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
    return true;
}

// Tries the server with a second store on a worker thread, behind a wait the user can cancel, and
// opens the caller's own store only once that has worked. Opening it directly would freeze the
// windows for as long as a silent server takes to time out.
StoreStatus QuoteBookSession::ReachServer(PostgresQuoteStore& server, bool& needsPassword) {
    needsPassword = false;
    const std::optional<Reached> reached = work_.Wait(
        [probe = server.Another()]() mutable {
            // The order matters: NeedsPassword is about the attempt just made. Values in braces
            // are evaluated from left to right, so Open runs first.
            Reached answer{probe->Open(), probe->NeedsPassword()};
            probe.reset(); // its connection belongs to this thread
            return answer;
        },
        owner_, tr("Quote Book"),
        tr("Connecting to the quote book on %1...").arg(server.Location()));
    // An empty result means the user cancelled the wait.
    if (!reached)
        return StoreStatus::Fail(
            StoreError::Cancelled,
            tr("Connecting to the quote book on %1 was cancelled.").arg(server.Location()));
    // A read-only book counts as reached. needsPassword is set only here, so a failure of the
    // final Open below never leads to a password prompt.
    if (!reached->Status.Ok() && reached->Status.Error != StoreError::ReadOnly) {
        needsPassword = reached->NeedsPassword;
        return reached->Status;
    }
    // The server answered a moment ago: this store's own connection follows at once.
    return server.Open();
}

// Opens a book, asking for a password when the server wants one. A book file, or a server already
// connected, is opened directly; otherwise the remembered password is tried first, and the user is
// asked at most once a call.
StoreStatus QuoteBookSession::ConnectBook(QuoteStore& book) {
    auto* server = dynamic_cast<PostgresQuoteStore*>(&book);
    if (!server || server->Connected())
        return book.Open();
    if (serverPassword_ && serverPassword_->Server == server->Where())
        server->SetPassword(serverPassword_->Password);
    bool needsPassword = false;
    StoreStatus status = ReachServer(*server, needsPassword);
    // Covers success as well as failures that a password wouldn't cure.
    if (!needsPassword)
        return status;
    bool given = false;
    const QString password =
        QInputDialog::getText(owner_, tr("Quote Book"), tr("%1\n\nPassword:").arg(status.Message),
                              QLineEdit::Password, QString(), &given);
    // Closing the prompt returns the status of the first attempt and not Cancelled, so callers
    // still report why the server refused.
    if (!given)
        return status;
    server->SetPassword(password);
    status = ReachServer(*server, needsPassword);
    // A password that was refused, or whose attempt was cancelled, is not remembered. Other errors
    // don't speak against it, so it is kept and the next connection doesn't ask again.
    if (!needsPassword && status.Error != StoreError::LoginFailed &&
        status.Error != StoreError::Cancelled)
        serverPassword_.reset(new TypedPassword{server->Where(), password});
    return status;
}

// Opens the current book and offers a way out of two failures. A corrupt file can be moved aside,
// after which the same store opens again. For a place that holds no book another can be chosen;
// that may replace the store, so `book` must not be used after that call.
StoreStatus QuoteBookSession::OpenBook() {
    QuoteStore* book = Book();
    StoreStatus status = ConnectBook(*book);
    if (status.Error == StoreError::Corrupt && OfferMoveAside(status.Message))
        status = book->Open();
    else if (status.Error == StoreError::NotABook)
        status = OfferAnotherLocation(status);
    return status;
}

// Calls OpenBook again after each new choice, so the two take turns until a book opens, another
// error comes up or the user gives up. Giving up is returned as Cancelled, which keeps callers
// from showing the same message twice.
StoreStatus QuoteBookSession::OfferAnotherLocation(const StoreStatus& status) {
    const QString question =
        tr("%1\n\nChoose another location for the quote book?").arg(status.Message);
    if (classic::MessageDlg(question, classic::TMsgDlgType::mtError,
                            classic::mbOK | classic::mbCancel,
                            QStringList{tr("&Choose Location...")}) != classic::mrOk ||
        !ChooseLocation())
        return StoreStatus::Fail(StoreError::Cancelled, status.Message);
    // The place chosen may hold no book either: the user is asked again.
    return OpenBook();
}

// Returns the book ready for use, or null once the user has been told why not. A read-only book
// counts as opened.
QuoteStore* QuoteBookSession::OpenedBook() {
    const StoreStatus status = OpenBook();
    if (!status.Ok() && status.Error != StoreError::ReadOnly) {
        // The user who cancelled the wait knows.
        if (status.Error != StoreError::Cancelled)
            classic::MessageDlg(status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return nullptr;
    }
    // Asked for afresh, because OpenBook may have put another store in place of the first.
    return Book();
}

// An empty list can mean that no terms are kept or that reading them failed; in the second case
// the user has already been told, or has cancelled.
std::vector<ArtisteTerms> QuoteBookSession::Artistes() {
    QuoteStore* book = OpenedBook();
    if (!book || !Reconnected())
        return {};
    StoreResult<std::vector<ArtisteTerms>> artistes = book->Artistes();
    if (!artistes.Ok()) {
        classic::MessageDlg(artistes.Status.Message, classic::TMsgDlgType::mtError, classic::mbOK,
                            0);
        return {};
    }
    return std::move(artistes.Value);
}

// A read-only book passes both checks, so whether the terms are taken is left to the store's own
// answer, which is shown if it fails.
bool QuoteBookSession::SaveArtiste(const ArtisteTerms& terms) {
    QuoteStore* book = OpenedBook();
    if (!book || !Reconnected())
        return false;
    const StoreStatus saved = book->SaveArtiste(terms);
    if (!saved.Ok())
        classic::MessageDlg(saved.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
    return saved.Ok();
}

// A book file has no connection to lose and passes at once. For a server that isn't connected this
// goes through ConnectBook, with its wait and password prompt, and reports a failure itself, so
// callers simply stop on false.
bool QuoteBookSession::Reconnected() {
    auto* server = dynamic_cast<PostgresQuoteStore*>(Book());
    if (!server || server->Connected())
        return true;
    const StoreStatus status = ConnectBook(*server);
    if (!status.Ok() && status.Error != StoreError::ReadOnly) {
        if (status.Error != StoreError::Cancelled)
            classic::MessageDlg(status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return false;
    }
    return true;
}

void QuoteBookSession::ShowWindow() {
    if (!window_) {
        const StoreStatus status = OpenBook();
        // An unreachable server still opens the window, which says why and offers to
        // reconnect.
        if (!status.Ok() && status.Error != StoreError::ReadOnly &&
            status.Error != StoreError::Offline) {
            if (status.Error != StoreError::Cancelled)
                classic::MessageDlg(status.Message, classic::TMsgDlgType::mtError, classic::mbOK,
                                    0);
            return;
        }
        // Book() is asked again, since OpenBook may have replaced the store. The status goes along
        // so that the window can tell an offline or read-only book from an ordinary one.
        window_ = new TQuoteBookWindow(*Book(), owner_, status);
        connect(window_, &TQuoteBookWindow::reopenRequested, this,
                &QuoteBookSession::reopenRequested);
        connect(window_, &TQuoteBookWindow::helpRequested, this,
                [this] { emit helpRequested(QuoteBookContext); });
        connect(window_, &TQuoteBookWindow::reconnectRequested, this,
                &QuoteBookSession::ReconnectWindow);
        // Started only for a newly made window; one that already exists is just refreshed.
        CheckBookInBackground();
    } else {
        RefreshWindow();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool QuoteBookSession::ChooseLocation() {
    TQuoteBookLocationDialog dialog(owner_);
    dialog.ShowPlace(ChosenQuoteBookPlace());
    connect(&dialog, &TQuoteBookLocationDialog::helpRequested, this,
            [this] { emit helpRequested(SharedBookContext); });
    // This runs while exec() below is still waiting, so the reference to the dialog holds. The
    // copy uses the server as typed so far, even if the dialog is cancelled afterwards.
    connect(&dialog, &TQuoteBookLocationDialog::copyRequested, this,
            [this, &dialog](bool toServer) {
                classic::Guarded([&] { CopyBooks(dialog.ChosenPlace().Server, toServer); });
            });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QuoteBookPlace place = dialog.ChosenPlace();
    // Failing to keep the choice is only a warning: the new place is still used for the rest of
    // this run.
    if (!SetChosenQuoteBookPlace(place))
        classic::MessageDlg(tr("The quote book's location could not be kept for the next time "
                               "Varnaby starts."),
                            classic::TMsgDlgType::mtWarning, classic::mbOK, 0);
    // This closes the old book's window and doesn't open the new book; the next OpenBook does
    // that.
    SetBook(MakeQuoteStore(place));
    return true;
}

void QuoteBookSession::RefreshWindow() {
    if (!window_)
        return;
    // An offline window comes back only through a connection made with the wait shown: its
    // list would otherwise try the server where the window can't show it.
    if (window_->IsOffline())
        ReconnectWindow();
    else
        window_->Refresh();
}

void QuoteBookSession::ReconnectWindow() {
    classic::Guarded([this] {
        const StoreStatus status = ConnectBook(*Book());
        // Looked at only after the connection attempt, as the wait and the password prompt come in
        // between.
        if (!window_)
            return;
        // A cancelled attempt leaves the window as it was; other failures put it offline with the
        // new reason.
        if (status.Ok() || status.Error == StoreError::ReadOnly)
            window_->Refresh();
        else if (status.Error != StoreError::Cancelled)
            window_->SetOffline(status.Message);
    });
}

// Works on two stores of its own, apart from the session's book, so the copy doesn't depend on
// which book is open.
void QuoteBookSession::CopyBooks(const ServerLocation& server, bool toServer) {
    SqliteQuoteStore local(QuoteBookLocation());
    PostgresQuoteStore shared(server);
    // A read-only server will do as the source of a copy but not as its target: ReadOnly passes
    // when toServer is false and stops the copy when it is true.
    if (const StoreStatus status = ConnectBook(shared);
        !status.Ok() && !(status.Error == StoreError::ReadOnly && !toServer)) {
        if (status.Error != StoreError::Cancelled)
            classic::MessageDlg(status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return;
    }
    const StoreResult<CopyCounts> copied =
        toServer ? CopyBook(local, shared) : CopyBook(shared, local);
    // The counts are shown even when the copy stopped halfway: with 3 copied and 2 skipped the
    // user reads both numbers, followed by the reason it stopped.
    QString text = tr("%1 quotes were copied; %2 already there were left as they are.")
                       .arg(copied.Value.Copied)
                       .arg(copied.Value.Skipped);
    if (!copied.Ok())
        text = tr("%1\n\nThe copy stopped: %2").arg(text, copied.Status.Message);
    classic::MessageDlg(
        text, copied.Ok() ? classic::TMsgDlgType::mtInformation : classic::TMsgDlgType::mtError,
        classic::mbOK, 0);
    // The open book may be the one copied into, and a copy that stopped may still have added
    // quotes, so the list is read again either way.
    RefreshWindow();
}

void QuoteBookSession::CheckBookInBackground() {
    // Only a book file can be damaged under the program; a server looks after its own pages.
    const auto* file = dynamic_cast<const SqliteQuoteStore*>(book_.get());
    // One check a session. The flag is set only once a book file is found, so opening a server's
    // book first doesn't use it up.
    if (checkStarted_ || !file)
        return;
    checkStarted_ = true;
    // A damaged page shows only when something reads it; a whole book takes a moment to read,
    // which the window's first rows don't wait for.
    work_.Run(
        this,
        [path = file->Path()] {
            // The worker reads through a store of its own, made from a copy of the path, so the
            // session can replace or close its book while the check runs.
            SqliteQuoteStore reader(path);
            // The path travels with the result, so that BookChecked can tell which book it is
            // about.
            return std::pair{path, reader.Check()};
        },
        [this](const std::pair<QString, StoreStatus>& checked) {
            BookChecked(checked.first, checked.second);
        });
}

void QuoteBookSession::BookChecked(const QString& path, const StoreStatus& status) {
    classic::Guarded([&] {
        const auto* file = dynamic_cast<const SqliteQuoteStore*>(book_.get());
        // The user may have changed books during the check; a result for a book no longer open is
        // dropped.
        if (!file || file->Path() != path)
            return;
        // A check that finds nothing wrong matches neither branch and passes in silence, as does a
        // No to moving the file. OfferAnotherLocation may destroy the store `file` points to, so
        // `file` must not be used after it.
        if (status.Error == StoreError::Corrupt && OfferMoveAside(status.Message))
            RefreshWindow();
        // Damage behind a link: the link is never moved aside. A place chosen instead closed
        // this book's window; the new book's opens.
        else if (status.Error == StoreError::NotABook &&
                 OfferAnotherLocation(status).Error != StoreError::Cancelled && !window_)
            ShowWindow();
    });
}
