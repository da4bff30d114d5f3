/*
 * Collects the names, engagement date, reference and notes that go with a quote. A caller can
 * supply completion names and show an existing quote first, then has TakeInto copy the fields back
 * after the dialog is accepted. A missing date is an invalid QDate in the quote and a cleared
 * check box here.
 */
#include "SaveQuoteDialog.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dialogs.h"

namespace {

// Matches anywhere in a name and ignores case, so "ann" offers "Joanna". The edit owns its
// completer, so setting a new one deletes the old.
void Complete(QLineEdit* edit, const QStringList& names) {
    auto* completer = new QCompleter(names, edit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    edit->setCompleter(completer);
}

} // namespace

TSaveQuoteDialog::TSaveQuoteDialog(QWidget* parent)
    : QDialog(parent), artiste_(new QLineEdit(this)), client_(new QLineEdit(this)),
      venue_(new QLineEdit(this)), hasDate_(new QCheckBox(tr("Engagement &date:"), this)),
      date_(new QDateEdit(QDate::currentDate(), this)), reference_(new QLineEdit(this)),
      notes_(new QPlainTextEdit(this)), save_(nullptr) {
    setWindowTitle(tr("Save Quote"));
    auto* form = new QFormLayout;
    const auto add = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        // The buddy link makes the caption's & shortcut move focus to the field.
        label->setBuddy(field);
        form->addRow(label, field);
    };
    add(tr("&Artiste:"), artiste_);
    add(tr("&Client:"), client_);
    add(tr("&Venue:"), venue_);
    // No date is a choice of its own: a date field always holds one.
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    // Matches the box's initial unchecked state, since toggled fires only on a change.
    date_->setEnabled(false);
    date_->setAccessibleName(tr("Engagement date"));
    connect(hasDate_, &QCheckBox::toggled, date_, &QWidget::setEnabled);
    form->addRow(hasDate_, date_);
    add(tr("&Reference:"), reference_);
    notes_->setTabChangesFocus(true);
    notes_->setMinimumHeight(70);
    add(tr("&Notes:"), notes_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    save_ = buttons->button(QDialogButtonBox::Save);
    save_->setDefault(true);
    // accept is virtual, so this connection reaches the override below and its length check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
    artiste_->setFocus();
}

void TSaveQuoteDialog::SetCompletions(const QStringList& artistes, const QStringList& clients,
                                      const QStringList& venues) {
    Complete(artiste_, artistes);
    Complete(client_, clients);
    Complete(venue_, venues);
}

void TSaveQuoteDialog::ShowQuote(const Quote& quote) {
    artiste_->setText(quote.Artiste);
    client_->setText(quote.Client);
    venue_->setText(quote.Venue);
    // Toggling the box also enables or disables the date field through the connection made in the
    // constructor.
    hasDate_->setChecked(quote.EngagementDate.isValid());
    if (quote.EngagementDate.isValid())
        date_->setDate(quote.EngagementDate);
    reference_->setText(quote.Reference);
    notes_->setPlainText(quote.Notes);
    shownNotes_ = quote.Notes;
}

void TSaveQuoteDialog::accept() {
    const QString notes = notes_->toPlainText();
    // Notes of 120,000 characters that came with the quote pass if untouched; edited down to
    // 110,000 they are still refused. For a new quote shownNotes_ is empty, so the limit simply
    // applies.
    if (notes.size() > kMaxNotes && notes != shownNotes_) {
        classic::MessageDlg(
            tr("The notes are too long: a quote keeps up to %1 characters of notes, and these "
               "have %2.")
                .arg(QLocale().toString(kMaxNotes), QLocale().toString(notes.size())),
            classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
        notes_->setFocus();
        // Skipping QDialog::accept keeps the dialog open with the text intact.
        return;
    }
    QDialog::accept();
}

void TSaveQuoteDialog::TakeInto(Quote& quote) const {
    quote.Artiste = artiste_->text();
    quote.Client = client_->text();
    quote.Venue = venue_->text();
    // The date field holds a date even while disabled, so the check box decides.
    quote.EngagementDate = hasDate_->isChecked() ? date_->date() : QDate();
    quote.Reference = reference_->text();
    quote.Notes = notes_->toPlainText();
}
