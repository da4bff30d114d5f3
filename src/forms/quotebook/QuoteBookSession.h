// The program's open quote book: making and opening it, the server's wait and password, a
// damaged file moved aside, another location for a file that is not a book, copying between
// books, and the book's window.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "BackgroundWork.h"
#include "Quote.h"
#include "StoreError.h"

class PostgresQuoteStore;
class QWidget;
class QuoteStore;
class TQuoteBookWindow;
struct ServerLocation;

// The only part of the windows that knows the book's two kinds: the main window asks it for
// the book and routes its commands here. Its dialogs and the book's window belong to `owner`.
class QuoteBookSession : public QObject {
    Q_OBJECT

public:
    // The help topics of the book's windows.
    static constexpr std::int32_t QuoteBookContext = 120;
    static constexpr std::int32_t SharedBookContext = 130;

    explicit QuoteBookSession(QWidget* owner);
    ~QuoteBookSession() override;

    // The book, made at its first use on the place the user's preferences name; nothing is
    // opened. A book set in its place closes the window of the one before.
    void SetBook(std::unique_ptr<QuoteStore> book);
    QuoteStore* Book();
    // The book's window once it has been opened.
    TQuoteBookWindow* Window() const { return window_; }

    // The book, opened if need be; null when it can't be (the reason was shown).
    QuoteStore* OpenedBook();
    // A connection lost since the book opened is made again with the wait shown, not inside a
    // write where the window would freeze until it timed out; false with the reason shown.
    bool Reconnected();
    // The artistes' standing terms in the book, opened if need be; none where it can't be read
    // (the reason was shown).
    std::vector<ArtisteTerms> Artistes();
    // Keeps `terms` as that artiste's in the book; false with the reason shown.
    bool SaveArtiste(const ArtisteTerms& terms);
    // Offers to move a damaged book aside; true when a new book can start.
    bool OfferMoveAside(const QString& message);

    // File > Quote Book...: opens the book's window, or brings it up to date and to the front.
    void ShowWindow();
    // File > Quote Book Location...: the place chosen, kept, and its book made; false when the
    // user cancelled.
    bool ChooseLocation();
    // The book's window lists the book again, keeping the user's place; offline, it tries to
    // reconnect first.
    void RefreshWindow();

signals:
    // The book's window asks for a quote in the calculator.
    void reopenRequested(const Quote& quote);
    // One of the book's windows asks for its help topic.
    void helpRequested(std::int32_t context);

private:
    // Opens the book, asking for the server's password once a session where libpq's password
    // file, service file and environment give none; Cancelled when the user stopped the wait.
    StoreStatus ConnectBook(QuoteStore& book);
    // Connects to the server without freezing the window: first on a thread of its own, while
    // the window waits a moment and then shows that it is connecting, with Cancel.
    StoreStatus ReachServer(PostgresQuoteStore& server, bool& needsPassword);
    // ConnectBook, then the offer to move a damaged book aside, or to choose another location
    // for a file that is not a book.
    StoreStatus OpenBook();
    // Says why the book's file can't be the book and offers the location dialog; the chosen
    // book, opened, or Cancelled when the user chose none (the reason was shown).
    StoreStatus OfferAnotherLocation(const StoreStatus& status);
    // Connects the book (the wait shown) and brings its window back online, or says why not.
    void ReconnectWindow();
    // Copies the quotes between this computer's book and the server's, then says how many.
    void CopyBooks(const ServerLocation& server, bool toServer);
    // Reads the whole book for damage that opening it doesn't show, on a connection and thread
    // of its own, once a session; BookChecked hears the outcome.
    void CheckBookInBackground();
    void BookChecked(const QString& path, const StoreStatus& status);

    QWidget* owner_;
    std::unique_ptr<QuoteStore> book_;
    TQuoteBookWindow* window_ = nullptr;
    // The server's password as the user typed it this session, for that server; never kept
    // anywhere else.
    struct TypedPassword;
    std::unique_ptr<TypedPassword> serverPassword_;
    bool checkStarted_ = false;
    // Last, so that its threads are joined before anything they report to goes.
    BackgroundWork work_;
};
