// File > Quote Book Location...: this computer's file, or the agency's server (host, port,
// database, user name, TLS), and copying the quotes between the two. It asks for no password:
// libpq's password file, service file or environment give one, else the book asks when it
// connects.
#pragma once

#include <QDialog>

#include "QuoteBookLocation.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TQuoteBookLocationDialog : public QDialog {
    Q_OBJECT

public:
    explicit TQuoteBookLocationDialog(QWidget* parent = nullptr);

    void ShowPlace(const QuoteBookPlace& place);
    QuoteBookPlace ChosenPlace() const;

    QRadioButton* ThisComputer() const { return local_; }
    QRadioButton* AgencyServer() const { return server_; }
    QLineEdit* Host() const { return host_; }
    QSpinBox* Port() const { return port_; }
    QLineEdit* Database() const { return database_; }
    QLineEdit* User() const { return user_; }
    QLineEdit* Service() const { return service_; }
    QComboBox* TlsMode() const { return tlsMode_; }
    QLineEdit* CaFile() const { return caFile_; }
    // Says when the chosen server's identity would not be verified; hidden otherwise.
    QLabel* IdentityNote() const { return identity_; }
    QPushButton* CopyToServer() const { return toServer_; }
    QPushButton* CopyToComputer() const { return toComputer_; }

signals:
    // The copy buttons: true to the server, false back to this computer.
    void copyRequested(bool toServer);
    // F1 or the Help button.
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateControlStates();

    QRadioButton* local_;
    QRadioButton* server_;
    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* database_;
    QLineEdit* user_;
    QLineEdit* service_;
    QComboBox* tlsMode_;
    QLineEdit* caFile_;
    QLabel* identity_;
    int libpqVersion_;
    QPushButton* toServer_;
    QPushButton* toComputer_;
    QPushButton* ok_;
};
