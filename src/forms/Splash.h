#pragma once

#include <QDialog>
#include <memory>

#include "FormControls.h"

namespace Ui {
class SplashScreen;
}

// The picture window with the program's name, version, maker and support links. It serves
// twice: as the start-up splash (see Splshctl), and as the About box, which the About command
// creates afresh, marks with IsAboutBox and shows with ShowModal. Only the About box closes
// when its panel is clicked, or with Esc or Enter.
class TSplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget* parent = nullptr);
    ~TSplashScreen() override;

    // Shows the window modally; returns its modal result (mrCancel after a panel click, Esc,
    // Enter or the system's close command).
    int ShowModal();

    // Handlers; each ignores where the event came from.
    void Label7Click();
    void CommentsClick();
    void Panel1Click();
    void FormCreate();

    // The controls, owned by the window.
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Comments = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* VersionLabel = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    // True while the window serves as the About box.
    bool IsAboutBox = false;

public slots:
    // The system's close command ends a modal showing with mrCancel, as a panel click does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FixColours();

    std::unique_ptr<Ui::SplashScreen> ui_;
};
