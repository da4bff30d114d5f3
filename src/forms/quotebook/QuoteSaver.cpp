// One save of a calculation to the quote book, with the answers to a colleague's change.
#include "QuoteSaver.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

#include "Dialogs.h"
#include "QuoteBookSession.h"
#include "QuoteStore.h"
#include "SaveQuoteDialog.h"

QuoteSaver::QuoteSaver(QuoteBookSession& session, QWidget* parent,
                       std::function<void(const Quote&)> reopen)
    : session_(session), parent_(parent), reopen_(std::move(reopen)) {}

void QuoteSaver::Save(std::optional<Quote> calculated, std::optional<Quote>& savedAs) {
    if (!calculated) {
        classic::MessageDlg(QCoreApplication::translate(
                                "QuoteSaver", "Calculate first: a quote keeps the figures of a "
                                              "calculation."),
                            classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
        return;
    }
    QuoteStore* book = session_.OpenedBook();
    if (!book)
        return;
    TSaveQuoteDialog dialog(parent_);
    const auto names = [book](NameField field) {
        auto used = book->UsedNames(field);
        return used.Ok() ? used.Value : QStringList();
    };
    dialog.SetCompletions(names(NameField::Artiste), names(NameField::Client),
                          names(NameField::Venue));
    // A calculation reopened or saved before keeps that quote's names.
    bool asNew = true;
    if (savedAs) {
        dialog.ShowQuote(*savedAs);
        const int answer = classic::MessageDlg(
            QCoreApplication::translate("QuoteSaver",
                                        "This calculation comes from a quote in the book. Update "
                                        "that quote? Choose No to save a new quote."),
            classic::TMsgDlgType::mtConfirmation,
            classic::mbYes | classic::mbNo | classic::mbCancel, 0);
        if (answer == classic::mrCancel)
            return;
        asNew = answer == classic::mrNo;
    }
    // The artiste the calculation was made for, as the main window names it.
    if (!calculated->Artiste.isEmpty())
        dialog.Artiste()->setText(calculated->Artiste);
    // A save that fails leaves the quote in the dialog, to try again or cancel.
    while (dialog.exec() == QDialog::Accepted) {
        Quote quote = *calculated;
        if (!asNew) {
            quote.Id = savedAs->Id;
            quote.RowVersion = savedAs->RowVersion;
            quote.SavedAt = savedAs->SavedAt;
        }
        dialog.TakeInto(quote);
        if (Store(quote, asNew)) {
            savedAs = quote;
            session_.RefreshWindow();
            return;
        }
    }
}

bool QuoteSaver::Store(Quote& quote, bool asNew) {
    QuoteStore* book = session_.Book();
    if (!session_.Reconnected())
        return false;
    StoreResult<Quote> saved = asNew ? book->SaveNew(quote) : book->Update(quote);
    // Changed by someone else since it was read: theirs is never overwritten. Theirs can come
    // into the calculator instead, or this can go beside it.
    if (!asNew && saved.Error() == StoreError::Conflict) {
        const int answer = classic::MessageDlg(
            QCoreApplication::translate("QuoteSaver",
                                        "%1\n\nReload Theirs puts their version in the "
                                        "calculator in place of yours; Save as New keeps both.")
                .arg(saved.Status.Message),
            classic::TMsgDlgType::mtConfirmation,
            classic::mbYes | classic::mbNo | classic::mbCancel,
            QStringList{QCoreApplication::translate("QuoteSaver", "&Reload Theirs"),
                        QCoreApplication::translate("QuoteSaver", "Save as &New")});
        if (answer == classic::mrCancel)
            return false;
        if (answer == classic::mrYes) {
            const StoreResult<Quote> theirs = book->Get(quote.Id);
            if (theirs.Ok()) {
                reopen_(theirs.Value);
                quote = theirs.Value;
                return true;
            }
            saved.Status = theirs.Status; // gone as well, or the book failed: said below
        } else {
            saved = book->SaveNew(quote);
        }
    }
    // Deleted by someone else: this can be saved as new.
    if (!asNew && saved.Error() == StoreError::NotFound) {
        if (classic::MessageDlg(
                QCoreApplication::translate("QuoteSaver", "%1\n\nSave this as a new quote instead?")
                    .arg(saved.Status.Message),
                classic::TMsgDlgType::mtConfirmation, classic::mbYes | classic::mbNo,
                0) != classic::mrYes)
            return false;
        saved = book->SaveNew(quote);
    }
    if (saved.Error() == StoreError::Corrupt && session_.OfferMoveAside(saved.Status.Message))
        saved = book->SaveNew(quote);
    if (!saved.Ok()) {
        classic::MessageDlg(saved.Status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return false;
    }
    quote = saved.Value;
    return true;
}
