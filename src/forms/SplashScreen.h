#pragma once

#include <QDialog>
#include <memory>

#include "ClickableControls.h"

namespace Ui {
class SplashScreen;
}

// The picture window with the program's name, version, maker and support links. It serves
// twice: as the start-up splash (see StartupSplash.h), and as the About box, which the About
// command creates afresh, marks with IsAboutBox and shows with ShowModal. Only the About box closes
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
    TPanel* Panel1 = nullptr;       // the raised white panel; a click on it closes the About box
    TImage* Image1 = nullptr;       // the stage picture on the left
    TLabel* Comments = nullptr;     // the web site link
    TLabel* Label2 = nullptr;       // "Varnaby", the program's name
    TLabel* VersionLabel = nullptr; // "Version 1.0"
    TLabel* Label1 = nullptr;       // "Another product to make the Agent's life easier..."
    TLabel* Label3 = nullptr;       // "From the people who brought you"
    TLabel* Label4 = nullptr;       // "Corvantis", the maker
    TLabel* Label5 = nullptr;       // the maker's promotional line
    TLabel* Label6 = nullptr;       // "Technical Support:"
    TLabel* Label7 = nullptr;       // the support mail link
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
