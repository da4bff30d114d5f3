// Save Quote: the names and dates that go with the calculation in the main window. Artiste,
// client and venue complete from the names already in the book; Enter saves.
#pragma once

#include <QDialog>

#include "Quote.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TSaveQuoteDialog : public QDialog {
    Q_OBJECT

public:
    explicit TSaveQuoteDialog(QWidget* parent = nullptr);

    // The names each field completes from.
    void SetCompletions(const QStringList& artistes, const QStringList& clients,
                        const QStringList& venues);
    // Shows the names and dates of a quote already saved.
    void ShowQuote(const Quote& quote);
    // Writes what the dialog holds into the quote's names and dates.
    void TakeInto(Quote& quote) const;

    // The most characters of notes a quote takes: some 40 pages, printed in about a second.
    static constexpr int kMaxNotes = 100'000;

    // Saves, unless the notes are longer than a quote takes and not the ones it already had.
    void accept() override;

    QLineEdit* Artiste() const { return artiste_; }
    QLineEdit* Client() const { return client_; }
    QLineEdit* Venue() const { return venue_; }
    QCheckBox* HasDate() const { return hasDate_; }
    QDateEdit* Date() const { return date_; }
    QLineEdit* Reference() const { return reference_; }
    QPlainTextEdit* Notes() const { return notes_; }
    QPushButton* SaveButton() const { return save_; }

private:
    QLineEdit* artiste_;
    QLineEdit* client_;
    QLineEdit* venue_;
    QCheckBox* hasDate_;
    QDateEdit* date_;
    QLineEdit* reference_;
    QPlainTextEdit* notes_;
    QPushButton* save_;
    // The notes of the quote shown, kept whatever their length while they stay unchanged.
    QString shownNotes_;
};
