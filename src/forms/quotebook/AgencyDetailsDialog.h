// The Agency Details dialog: the name, address and numbers that head every quote sheet.
#pragma once

#include <QDialog>

#include "Quote.h"

class QLineEdit;
class QPlainTextEdit;

class TAgencyDetailsDialog : public QDialog {
    Q_OBJECT

public:
    explicit TAgencyDetailsDialog(const AgencyDetails& details, QWidget* parent = nullptr);

    // The details as the user left them.
    AgencyDetails Details() const;

private:
    QLineEdit* name_;
    QPlainTextEdit* address_;
    QLineEdit* telephone_;
    QLineEdit* email_;
    QLineEdit* vat_;
};
