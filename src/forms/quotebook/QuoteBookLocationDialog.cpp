/*
 * Lets the user choose between a quote book on this computer and one on a PostgreSQL server, and
 * translates between the controls and a QuoteBookPlace. ShowPlace fills the controls from a place
 * and ChosenPlace reads them back; neither stores anything, so the caller keeps the result once
 * the dialog is accepted. Changes to the controls, port and user name aside, lead to
 * UpdateControlStates, which decides what is enabled and whether the identity note shows. The copy
 * and help buttons only emit signals, and the dialog stays open while the caller acts on them.
 */
#include "QuoteBookLocationDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "ServerSecurity.h"

namespace {

// libpq's TLS modes; the first is the program's own choice, shown as "(default)": TLS over a
// network, checked against the system's authorities where libpq can.
const char* const TlsModes[] = {"", "disable", "prefer", "require", "verify-ca", "verify-full"};

} // namespace

// ok_ starts null because the button belongs to the button box made further down.
// UpdateControlStates dereferences it, so nothing may be connected to that slot before ok_ is set.
TQuoteBookLocationDialog::TQuoteBookLocationDialog(QWidget* parent)
    : QDialog(parent), local_(new QRadioButton(tr("This &computer"), this)),
      server_(new QRadioButton(tr("Agency &server"), this)), host_(new QLineEdit(this)),
      port_(new QSpinBox(this)), database_(new QLineEdit(this)), user_(new QLineEdit(this)),
      service_(new QLineEdit(this)), tlsMode_(new QComboBox(this)), caFile_(new QLineEdit(this)),
      identity_(new QLabel(this)), libpqVersion_(LibpqVersion()),
      toServer_(new QPushButton(tr("Copy this computer's quotes &to the server"), this)),
      toComputer_(new QPushButton(tr("Copy the server's quotes to this com&puter"), this)),
      ok_(nullptr) {
    setWindowTitle(tr("Quote Book Location"));
    port_->setRange(1, 65535);
    port_->setValue(5432);
    // The item's data holds the mode as libpq spells it, and its text is only for show:
    // "(default)" can be translated while its data stays empty.
    for (const char* mode : TlsModes)
        tlsMode_->addItem(*mode ? QString::fromLatin1(mode) : tr("(default)"),
                          QString::fromLatin1(mode));
    host_->setPlaceholderText(tr("server name or address"));
    caFile_->setPlaceholderText(tr("the certificate authority's file, for TLS"));
    user_->setPlaceholderText(tr("your login name when empty"));
    service_->setPlaceholderText(tr("a service of PostgreSQL's service file"));

    auto* form = new QFormLayout;
    // The buddy lets the label's Alt key move the focus to its field. A screen reader gets the
    // same words without the marks: "P&ort:" becomes "Port".
    auto row = [&](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        field->setAccessibleName(QString(text).remove(u'&').remove(u':').trimmed());
        form->addRow(label, field);
    };
    row(tr("&Host:"), host_);
    row(tr("P&ort:"), port_);
    row(tr("&Database:"), database_);
    row(tr("&User name:"), user_);
    row(tr("Ser&vice:"), service_);
    row(tr("T&LS:"), tlsMode_);
    row(tr("C&A file:"), caFile_);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            &TQuoteBookLocationDialog::helpRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(local_);
    layout->addWidget(server_);
    layout->addLayout(form);
    identity_->setWordWrap(true);
    layout->addWidget(identity_);
    layout->addWidget(toServer_);
    layout->addWidget(toComputer_);
    layout->addWidget(buttons);

    // Checked before the signals are connected, so this doesn't run UpdateControlStates; the call
    // at the end of the constructor makes the first pass.
    local_->setChecked(true);
    for (QRadioButton* choice : {local_, server_})
        connect(choice, &QRadioButton::toggled, this,
                &TQuoteBookLocationDialog::UpdateControlStates);
    for (QLineEdit* field : {host_, database_, service_, caFile_})
        connect(field, &QLineEdit::textChanged, this,
                &TQuoteBookLocationDialog::UpdateControlStates);
    connect(tlsMode_, &QComboBox::currentIndexChanged, this,
            &TQuoteBookLocationDialog::UpdateControlStates);
    // verify-full where a certificate authority is named: its certificate and the host's name
    // are both checked then.
    connect(caFile_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes from the user's typing and not from setText, so ShowPlace can fill in a
        // CA file without changing the mode it shows. A mode picked by hand is kept, as only the
        // default entry is replaced.
        if (!text.isEmpty() && tlsMode_->currentIndex() == 0)
            tlsMode_->setCurrentIndex(tlsMode_->findData(QStringLiteral("verify-full")));
    });
    connect(toServer_, &QPushButton::clicked, this, [this] { emit copyRequested(true); });
    connect(toComputer_, &QPushButton::clicked, this, [this] { emit copyRequested(false); });
    UpdateControlStates();
    // Room for the copy buttons' words and a long host or file name.
    resize(std::max(sizeHint().width(), fontMetrics().averageCharWidth() * 72),
           sizeHint().height());
}

void TQuoteBookLocationDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::HelpContents)) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TQuoteBookLocationDialog::UpdateControlStates() {
    const bool onServer = server_->isChecked();
    for (QWidget* field : std::initializer_list<QWidget*>{host_, port_, database_, user_, service_,
                                                          tlsMode_, caFile_})
        field->setEnabled(onServer);
    // A service can name the database itself.
    const bool named =
        !database_->text().trimmed().isEmpty() || !service_->text().trimmed().isEmpty();
    // A book on this computer needs no details; a server needs a database or a service name, and
    // blanks alone don't count.
    ok_->setEnabled(!onServer || named);
    // The copy buttons don't look at the radio buttons: quotes can be copied to or from a server
    // while the book in use stays on this computer.
    toServer_->setEnabled(named);
    toComputer_->setEnabled(named);
    // Judged from the fields as they stand now, not from the place last kept, so the note follows
    // the typing.
    const ServerSecurity security = SecurityFor(ChosenPlace().Server, libpqVersion_);
    identity_->setText(
        tr("The server's identity is not verified: the connection is private (TLS), "
           "but nothing checks that it is the agency's own server. Name the "
           "certificate authority's file (CA file) and choose TLS verify-full to have "
           "it checked."));
    // isVisibleTo tells whether the note would show with the dialog, so the comparison also works
    // before the dialog is on screen, when isVisible would be false. With no change, the layout is
    // left alone.
    const bool unverified = onServer && !security.IdentityVerified();
    if (identity_->isVisibleTo(this) == unverified)
        return;
    identity_->setVisible(unverified);
    // The dialog grows to the note's lines rather than squeezing the fields.
    if (isVisible() && layout()->hasHeightForWidth())
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
}

void TQuoteBookLocationDialog::ShowPlace(const QuoteBookPlace& place) {
    (place.OnServer ? server_ : local_)->setChecked(true);
    host_->setText(place.Server.Host);
    // The box clamps to its range of 1 to 65535, so a port of 0 would show as 1.
    port_->setValue(place.Server.Port);
    database_->setText(place.Server.Database);
    user_->setText(place.Server.User);
    service_->setText(place.Server.Service);
    // findData gives -1 for a mode that isn't in the list; that shows as "(default)", and
    // ChosenPlace then returns an empty mode.
    tlsMode_->setCurrentIndex(std::max(0, tlsMode_->findData(place.Server.SslMode)));
    caFile_->setText(place.Server.SslRootCert);
    // The setters above may already have run this on half-filled fields, or not at all where
    // nothing changed; this pass sees the whole place.
    UpdateControlStates();
}

// The server's details are filled in even when this computer is chosen, so that a copy can use
// them and they aren't lost with the choice.
QuoteBookPlace TQuoteBookLocationDialog::ChosenPlace() const {
    QuoteBookPlace place;
    place.OnServer = server_->isChecked();
    place.Server.Host = host_->text().trimmed();
    place.Server.Port = port_->value();
    place.Server.Database = database_->text().trimmed();
    place.Server.User = user_->text().trimmed();
    place.Server.Service = service_->text().trimmed();
    place.Server.SslMode = tlsMode_->currentData().toString();
    place.Server.SslRootCert = caFile_->text().trimmed();
    return place;
}
