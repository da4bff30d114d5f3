// What a quote book operation gives back: a kind the window can act on (offer to move a
// damaged book aside, reload a quote changed elsewhere) and a message it can show as it is.
#pragma once

#include <QString>
#include <utility>

enum class StoreError {
    None,
    NoDriver,          // Qt's driver for the book's database is not installed
    FolderNotWritable, // the book's folder can't be made, or the file can't be made in it
    CannotOpen,        // something is in the book's place that can't be opened as a file
    Corrupt,           // a damaged or truncated book file: MoveAside lets a new book start
    NotABook,          // a file that is not a book, or a link: never written nor moved aside
    ReadOnly,          // written by a newer program, or a file that may not be written
    Locked,            // another program kept the book locked longer than the wait
    DiskFull,          // the disk (or the file size allowed) ran out; nothing was written
    Conflict,          // the quote was changed or deleted since it was read
    NotFound,          // no quote has that identifier
    DuplicateId,       // a quote with that identifier is already in the book
    InvalidQuote,      // the quote holds a value the book can't keep exactly
    Offline,           // the book's server can't be reached, or the connection to it was lost
    LoginFailed,       // the server refused the user name or password, or needs a password
    NotAllowed,        // the server's user may not do that (its role lacks the grant)
    Failed,            // any other failure of the database or the file system
    Cancelled,         // the user stopped it (connecting to the server) before it was done
};

struct StoreStatus {
    StoreError Error = StoreError::None;
    QString Message; // empty when Ok

    bool Ok() const { return Error == StoreError::None; }
    static StoreStatus Fail(StoreError error, QString message) {
        return {error, std::move(message)};
    }
};

// A value, when Ok.
template <typename T> struct StoreResult {
    StoreStatus Status;
    T Value{};

    bool Ok() const { return Status.Ok(); }
    StoreError Error() const { return Status.Error; }
};
