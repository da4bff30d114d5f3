// The Agency Details dialog's fields and buttons.
#include "AgencyDetailsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <utility>

// Shows the agency's details in a form of five fields and gives back what they hold. The
// constructor copies the given texts into the controls and Details reads them out into a new
// value, so the caller's own details are never changed; after Save, the caller has to ask for the
// new ones.
TAgencyDetailsDialog::TAgencyDetailsDialog(const AgencyDetails& details, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(details.Name, this)),
      address_(new QPlainTextEdit(details.Address, this)),
      telephone_(new QLineEdit(details.Telephone, this)),
      email_(new QLineEdit(details.Email, this)), vat_(new QLineEdit(details.VatNumber, this)) {
    setWindowTitle(tr("Agency Details"));
    auto* form = new QFormLayout;
    // Otherwise Tab would be typed into the address and the keyboard couldn't move on to the
    // telephone.
    address_->setTabChangesFocus(true);
    const std::pair<QString, QWidget*> rows[] = {{tr("&Name:"), name_},
                                                 {tr("A&ddress:"), address_},
                                                 {tr("&Telephone:"), telephone_},
                                                 {tr("&E-mail:"), email_},
                                                 {tr("&VAT number:"), vat_}};
    for (const auto& [caption, field] : rows) {
        auto* label = new QLabel(caption, this);
        // A row added with a ready-made label gets no buddy by itself, and the captions' &
        // shortcuts need one.
        label->setBuddy(field);
        form->addRow(label, field);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(box);
}

AgencyDetails TAgencyDetailsDialog::Details() const {
    // Filled by position, so the order must follow AgencyDetails' members.
    return {name_->text(), address_->toPlainText(), telephone_->text(), email_->text(),
            vat_->text()};
}
