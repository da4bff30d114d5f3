#include "SplashScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPalette>
#include <QScreen>

#include "Application.h"
#include "Dialogs.h"
#include "ProgramConfig.h"
#include "Resources.h"
#include "Shell.h"
#include "ui_SplashScreen.h"

namespace {
// Runs before the form is built: its picture comes from the resources.
QWidget* WithResources(QWidget* parent) {
    InitResources();
    return parent;
}
} // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QDialog(WithResources(parent), Qt::Dialog | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::SplashScreen>()) {
    ui_->setupUi(this);
    Panel1 = ui_->Panel1;
    Image1 = ui_->Image1;
    Comments = ui_->Comments;
    Label2 = ui_->Label2;
    VersionLabel = ui_->VersionLabel;
    Label1 = ui_->Label1;
    Label3 = ui_->Label3;
    Label4 = ui_->Label4;
    Label5 = ui_->Label5;
    Label6 = ui_->Label6;
    Label7 = ui_->Label7;

    // The configured texts; the web address is shown with a space after it.
    Label5->setText(QCoreApplication::translate("ProgramConfig", ProgramConfig::PromotionalLine));
    Label7->setText(QString::fromUtf8(ProgramConfig::SupportEmail));
    Comments->setText(QString::fromUtf8(ProgramConfig::WebSite) + QLatin1Char(' '));
    // The labels grow within the panel, so the panel must have its size first.
    layout()->activate();
    for (TLabel* label :
         {Label2, VersionLabel, Label1, Label3, Label4, Label5, Label6, Label7, Comments})
        label->AdjustBounds();

    setFixedSize(size());
    FixColours();
    connect(Panel1, &TPanel::clicked, this,
            [this] { classic::Guarded([this] { Panel1Click(); }); });
    connect(Label7, &TLabel::clicked, this,
            [this] { classic::Guarded([this] { Label7Click(); }); });
    connect(Comments, &TLabel::clicked, this,
            [this] { classic::Guarded([this] { CommentsClick(); }); });
    FormCreate();
}

TSplashScreen::~TSplashScreen() = default;

int TSplashScreen::ShowModal() {
    return exec();
}

void TSplashScreen::FormCreate() {
    IsAboutBox = false;
}

void TSplashScreen::Panel1Click() {
    // The start-up splash stays until the start-up wait ends.
    if (IsAboutBox)
        done(classic::mrCancel);
}

// The shell's answer is ignored: without a mail program or browser there is nothing to do.
void TSplashScreen::Label7Click() {
    classic::ShellOpen(QStringLiteral("mailto:") + QString::fromUtf8(ProgramConfig::SupportEmail));
}

void TSplashScreen::CommentsClick() {
    classic::ShellOpen(QString::fromUtf8(ProgramConfig::WebSite));
}

void TSplashScreen::reject() {
    done(classic::mrCancel);
}

// The panel is white whatever the desktop's colours, so its text (black; the maker's name and
// the links are blue already) and its bevel are fixed too: under a dark palette the text would
// otherwise be light on white.
void TSplashScreen::FixColours() {
    QPalette fixed = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        fixed.setColor(group, QPalette::WindowText, Qt::black);
        fixed.setColor(group, QPalette::Text, Qt::black);
        fixed.setColor(group, QPalette::Light, Qt::white);
        fixed.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        fixed.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        fixed.setColor(group, QPalette::Dark, QColor(128, 128, 128));
        fixed.setColor(group, QPalette::Shadow, Qt::black);
    }
    setPalette(fixed);
}

void TSplashScreen::showEvent(QShowEvent* event) {
    // The About box is a window of its own for a screen reader; its caption says nothing.
    setAccessibleName(IsAboutBox ? tr("About Varnaby") : QString());
    // Centred on the desktop each time it is shown.
    if (!event->spontaneous()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect desktop = screen->geometry();
            move(desktop.left() + (desktop.width() - width()) / 2,
                 desktop.top() + (desktop.height() - height()) / 2);
        }
    }
    QDialog::showEvent(event);
}

void TSplashScreen::keyPressEvent(QKeyEvent* event) {
    // Esc and Enter end the About box as a click on its panel does, for those without a mouse
    // (and without a window manager there is no other way); the start-up splash stays.
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain) {
            event->accept();
            classic::Guarded([this] { Panel1Click(); });
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}
