#include "MainForm.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <string>

#include "Accessible.h"
#include "Application.h"
#include "CalculatedQuote.h"
#include "Dialogs.h"
#include "EngagementRules.h"
#include "HelpRouter.h"
#include "HelpTypes.h"
#include "LocaleServices.h"
#include "QuoteBookSession.h"
#include "Report.h"
#include "Resources.h"
#include "RoundUpStep.h"
#include "Settings.h"
#include "SplashScreen.h"
#include "SysUtils.h"
#include "Ticks.h"
#include "ui_MainForm.h"

namespace {
// The program's help file, in its own folder, and its "Using help" topic's context number.
constexpr char HelpFile[] = "Varnaby.chm";
constexpr std::int32_t UsingHelpContext = 100;

// The client area the controls were placed in (the window's 418 x 400 less its frame,
// caption and menu bar).
constexpr int ClientWidth = 410;
constexpr int ClientHeight = 354;
} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(new Ui::TMainForm) {
    InitResources();
    ui->setupUi(this);
    for (QMenu* menu : {ui->File1, ui->Help1})
        menu->setAttribute(Qt::WA_WindowPropagation);
    setFont(FormFont());
    resize(ClientWidth, ClientHeight + ui->MainMenu1->sizeHint().height());

    ui->CalculateBitBtn->setIcon(QIcon(ResourceNames::CalculateGlyph));
    ui->CopyBitBtn->setIcon(QIcon(ResourceNames::CopyGlyph));
    ui->AboutBitBtn->setIcon(QIcon(ResourceNames::AboutGlyph));
    ui->HelpBitBtn->setIcon(HelpButtonGlyph());
    ui->HelpBitBtn->setIconSize(QSize(18, 18));
    ui->CloseBitBtn->setIcon(CloseButtonGlyph(*style()));

    // The stored state the form description can't hold: the rates' values, and the combo's
    // text "5" with no item selected.
    ui->CommissionRateNumberEdit->SetValue(FirstRunCommissionRate);
    ui->ArtisteVatRateNumberEdit->SetValue(FirstRunVatRate);
    ui->AgentVatRateNumberEdit->SetValue(FirstRunVatRate);
    ui->RoundUpSearchCombo->SetItemIndex(-1);
    ui->RoundUpSearchCombo->SetText(QStringLiteral("5"));
    QIcon programIcon;
    for (const auto& [picture, size] : ResourceNames::ProgramIcons)
        programIcon.addFile(QString::fromLatin1(picture), QSize(size, size));
    setWindowIcon(programIcon);

    for (QLabel* label : {ui->FeeLabel, ui->CurrencySymbolLabel, ui->AgencyCommissionRateLabel,
                          ui->Label1, ui->ArtisteVATPercentageLabel, ui->AgentVatPercentageLabel})
        FitLabel(label);

    HTMLhelpRouter1 = new THTMLhelpRouter(this);
    HTMLhelpRouter1->SetHelpType(htAuto);
    HTMLhelpRouter1->SetValidateID(false);
    // How to Use Help names a WinHelp file this system can't show; our own file has the topic.
    HTMLhelpRouter1->SetHelpOnHelpTopic(QString::fromLatin1(HelpFile), UsingHelpContext);

    // The rounding step has no label of its own: its check box says what it is for.
    SetComboLabel(ui->RoundUpSearchCombo, ui->RoundUpCheckBox);

    saveQuote_ = new QAction(tr("&Save Quote..."), this);
    saveQuote_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    openBook_ = new QAction(tr("Quote &Book..."), this);
    openBook_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui->File1->insertAction(ui->Exit1, saveQuote_);
    ui->File1->insertAction(ui->Exit1, openBook_);
    bookLocation_ = new QAction(tr("Quote Book &Location..."), this);
    ui->File1->insertAction(ui->Exit1, bookLocation_);
    ui->File1->insertSeparator(ui->Exit1);

    session_ = std::make_unique<QuoteBookSession>(this);
    connect(session_.get(), &QuoteBookSession::reopenRequested, this, &TMainForm::ReopenQuote);
    connect(session_.get(), &QuoteBookSession::helpRequested, this, &TMainForm::ShowHelpTopic);

    CreateDealControls();
    MakeRoomForTexts();
    SetTabOrder();
    BindHandlers();
    ui->FeeNumberEdit->setFocus();
}

TMainForm::~TMainForm() = default;

void TMainForm::BindHandlers() {
    connect(ui->CalculationTypeRadioGroup, &TRadioGroup::clicked, this,
            &TMainForm::CalculationTypeRadioGroupClick);
    // toggled, not clicked: a state set from code runs the handler too, as a click does.
    connect(ui->ArtisteVatCheckBox, &QCheckBox::toggled, this, &TMainForm::ArtisteVatCheckBoxClick);
    connect(ui->AgentVatCheckBox, &QCheckBox::toggled, this, &TMainForm::AgentVatCheckBoxClick);
    connect(ui->RoundUpCheckBox, &QCheckBox::toggled, this, &TMainForm::RoundUpCheckBoxClick);
    connect(ui->CalculateBitBtn, &QPushButton::clicked, this, &TMainForm::CalculateBitBtnClick);
    connect(ui->CopyBitBtn, &QPushButton::clicked, this, &TMainForm::CopyBitBtnClick);
    connect(ui->AboutBitBtn, &QPushButton::clicked, this, &TMainForm::About1Click);
    connect(ui->HelpBitBtn, &QPushButton::clicked, this, &TMainForm::SearchforHelpOn1Click);
    connect(ui->CloseBitBtn, &QPushButton::clicked, this, &TMainForm::CloseBitBtnClick);
    connect(ui->Exit1, &QAction::triggered, this, &TMainForm::CloseBitBtnClick);
    connect(ui->Contents1, &QAction::triggered, this, &TMainForm::Contents1Click);
    connect(ui->SearchforHelpOn1, &QAction::triggered, this, &TMainForm::SearchforHelpOn1Click);
    connect(ui->HowtoUseHelp1, &QAction::triggered, this, &TMainForm::HowtoUseHelp1Click);
    connect(ui->About1, &QAction::triggered, this, &TMainForm::About1Click);
    connect(saveQuote_, &QAction::triggered, this, &TMainForm::SaveQuote1Click);
    connect(openBook_, &QAction::triggered, this, &TMainForm::QuoteBook1Click);
    connect(bookLocation_, &QAction::triggered, this, &TMainForm::QuoteBookLocation1Click);

    // Two captions share Alt+A (Calculate, About) and two Alt+H (the Help button and menu);
    // the filter gives such a key to the first button, as the classic dialog keys do.
    for (QWidget* owner :
         std::initializer_list<QWidget*>{ui->CalculateBitBtn, ui->CopyBitBtn, ui->CloseBitBtn,
                                         ui->HelpBitBtn, ui->AboutBitBtn, ui->MainMenu1})
        owner->installEventFilter(this);
}

void TMainForm::SetTabOrder() {
    std::vector<QWidget*> order{ui->FeeNumberEdit};
    for (int i = 0; QWidget* button = ui->CalculationTypeRadioGroup->Button(i); ++i)
        order.push_back(button);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->ArtisteVatCheckBox, ui->AgentVatCheckBox, ui->CalculateBitBtn, ui->CopyBitBtn,
             ui->CloseBitBtn, ui->Memo1, ui->ArtisteVatRateNumberEdit, ui->AgentVatRateNumberEdit,
             ui->CommissionRateNumberEdit, ui->RoundUpSearchCombo, ui->RoundUpCheckBox,
             ui->HelpBitBtn, ui->AboutBitBtn, artiste_, keepTerms_, dealButton_})
        order.push_back(widget);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Labels size themselves to their text; a right-aligned one keeps its right edge.
void TMainForm::FitLabel(QLabel* label) {
    const QRect place = label->geometry();
    const int width = label->sizeHint().width();
    if (label->alignment() & Qt::AlignRight)
        label->setGeometry(place.right() + 1 - width, place.top(), width, place.height());
    else
        label->setGeometry(place.left(), place.top(), width, place.height());
}

void TMainForm::setVisible(bool visible) {
    if (visible && !shown_ && !isVisible()) {
        shown_ = true;
        FormShow();
        const QRect desktop = screen()->availableGeometry();
        move(desktop.center() - QPoint(width() / 2, height() / 2));
    }
    QMainWindow::setVisible(visible);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    event->setAccepted(FormClose());
    // The main window's close ends the program, whatever other windows (help) are open.
    if (event->isAccepted() && classic::Application().MainForm == this)
        QCoreApplication::quit();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // Keys the focused control passed on: Enter is the default button's, Esc the cancel
    // button's.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            ui->CalculateBitBtn->click();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            ui->CloseBitBtn->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->isAmbiguous()) {
            for (QPushButton* button : {ui->CalculateBitBtn, ui->CopyBitBtn, ui->CloseBitBtn,
                                        ui->HelpBitBtn, ui->AboutBitBtn}) {
                if (button->shortcut() == shortcut->key() && button->isEnabled() &&
                    button->isVisible()) {
                    button->setFocus(Qt::ShortcutFocusReason);
                    button->animateClick();
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::UpdateControlStates() {
    const bool artisteVat = ui->ArtisteVatCheckBox->isChecked();
    ui->ArtisteVatRateNumberEdit->setEnabled(artisteVat);
    ui->ArtisteVATPercentageLabel->setEnabled(artisteVat);
    const bool agentVat = ui->AgentVatCheckBox->isChecked();
    ui->AgentVatRateNumberEdit->setEnabled(agentVat);
    ui->AgentVatPercentageLabel->setEnabled(agentVat);
    ui->RoundUpCheckBox->setEnabled(ui->CalculationTypeRadioGroup->ItemIndex() == ctGross);
    ui->RoundUpSearchCombo->setEnabled(ui->RoundUpCheckBox->isEnabledTo(this) &&
                                       ui->RoundUpCheckBox->isChecked());
    if (ui->RoundUpSearchCombo->ItemIndex() < 0)
        ui->RoundUpSearchCombo->SetItemIndex(0);
    ui->CopyBitBtn->setEnabled(!ui->Memo1->document()->isEmpty());
}

// Dispatches events as they come and sleeps in between; a monotonic clock, so no wrap-around.
// Returns only when the whole time has passed, even if something wakes it early.
void TMainForm::WaitTicks(std::uint32_t milliseconds) {
    const std::uint64_t end = classic::TickCountMs() + milliseconds;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (std::uint64_t now = classic::TickCountMs(); now < end; now = classic::TickCountMs()) {
        wake.start(static_cast<int>(end - now));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void TMainForm::ApplySettings(const Settings& stored) {
    ui->CalculationTypeRadioGroup->SetItemIndex(stored.CalculationType);
    ui->RoundUpCheckBox->setChecked(stored.RoundUp);
    ui->RoundUpSearchCombo->SetItemIndex(stored.RoundUpItemIndex);
    ui->CommissionRateNumberEdit->SetValue(stored.CommissionRate);
    ui->ArtisteVatCheckBox->setChecked(stored.ArtisteVatRegistered);
    ui->ArtisteVatRateNumberEdit->SetValue(stored.ArtisteVatRate);
    ui->AgentVatCheckBox->setChecked(stored.AgentVatRegistered);
    ui->AgentVatRateNumberEdit->SetValue(stored.AgentVatRate);
}

Settings TMainForm::ChosenSettings() const {
    return {ui->CalculationTypeRadioGroup->ItemIndex(), ui->RoundUpCheckBox->isChecked(),
            ui->RoundUpSearchCombo->ItemIndex(),        ui->CommissionRateNumberEdit->Value(),
            ui->ArtisteVatCheckBox->isChecked(),        ui->ArtisteVatRateNumberEdit->Value(),
            ui->AgentVatCheckBox->isChecked(),          ui->AgentVatRateNumberEdit->Value()};
}

void TMainForm::FormShow() {
    classic::Guarded([this] {
        {
            // The end of the wait is announced whatever happens, so a failing step can't leave
            // the splash over the window for the whole run; the failure is still reported.
            const auto announce = qScopeGuard([this] { emit startupWaitEnded(); });
            ApplySettings(LoadSettings());
            ui->FeeNumberEdit->SetEntryRequired(currencyvalue);
            ui->CurrencySymbolLabel->setText(QString::fromStdString(GetCurrencySymbol()));
            FitLabel(ui->CurrencySymbolLabel);
            WaitTicks(startupWait_);
        }
        UpdateControlStates();
    });
}

bool TMainForm::FormClose() {
    bool saved = false;
    classic::Guarded([&] {
        SaveSettings(ChosenSettings());
        saved = true;
    });
    if (saved)
        return true;
    // Where the settings can be saved nowhere (full disks, no home), staying open would leave a
    // window that can't be closed. The user chooses; the old file stays as it was either way.
    return classic::MessageDlg(
               tr("Varnaby could not save your settings. Close without saving them?"),
               classic::TMsgDlgType::mtConfirmation, classic::mbYes | classic::mbNo,
               0) == classic::mrYes;
}

void TMainForm::CalculationTypeRadioGroupClick() {
    classic::Guarded([this] {
        ui->FeeLabel->setText(ui->CalculationTypeRadioGroup->ItemIndex() == ctGross
                                  ? tr("Nett Fee:")
                                  : tr("Gross Fee:"));
        FitLabel(ui->FeeLabel);
        UpdateControlStates();
        ui->FeeNumberEdit->setFocus();
    });
}

void TMainForm::ArtisteVatCheckBoxClick() {
    classic::Guarded([this] { UpdateControlStates(); });
}

void TMainForm::AgentVatCheckBoxClick() {
    classic::Guarded([this] { UpdateControlStates(); });
}

void TMainForm::RoundUpCheckBoxClick() {
    classic::Guarded([this] { UpdateControlStates(); });
}

void TMainForm::CalculateBitBtnClick() {
    classic::Guarded([this] {
        // Leaving an edit commits its typed text; leaving the combo settles its item.
        ui->CalculateBitBtn->setFocus();
        CalculationInputs inputs = EnteredInputs();
        if (const EngagementFault fault = CheckEngagement(inputs); fault != EngagementFault::None) {
            classic::MessageDlg(QString::fromStdString(EngagementFaultMessage(fault)),
                                classic::TMsgDlgType::mtError, classic::mbOK, 0);
            return;
        }
        // Read only now: a step with no item selected is an error, and the rules' own messages
        // come first.
        if (inputs.RoundUp && inputs.CalculationType == ctGross) {
            const TSearchCombo& steps = *ui->RoundUpSearchCombo;
            inputs.RoundUpStep = RoundUpStepOf(steps.itemText(steps.ItemIndex()).toStdString());
        }
        const CalculationResults results = CalculateFees(inputs);

        QuoteInputTexts texts;
        texts.Fee = ui->FeeNumberEdit->text();
        texts.CommissionRate = ui->CommissionRateNumberEdit->text();
        texts.ArtisteVatRate = ui->ArtisteVatRateNumberEdit->text();
        texts.AgentVatRate = ui->AgentVatRateNumberEdit->text();
        if (inputs.RoundUp && inputs.CalculationType == ctGross)
            texts.RoundUpStep = ui->RoundUpSearchCombo->currentText();
        Quote quote = CalculatedQuote(inputs, results, texts, deal_);
        // A deal the rules refuse leaves the report as it was, as a refused engagement does.
        std::vector<std::string> dealLines;
        if (!WorkOutDealLines(quote, dealLines))
            return;
        ShowReport(inputs, results, dealLines);
        calculated_ = std::move(quote);
    });
}

// Everything but the rounding step, which is read once the rules pass.
CalculationInputs TMainForm::EnteredInputs() const {
    CalculationInputs inputs;
    inputs.Fee = ui->FeeNumberEdit->Value();
    inputs.CalculationType = ui->CalculationTypeRadioGroup->ItemIndex();
    inputs.CommissionRate = ui->CommissionRateNumberEdit->Value();
    // The rate of a party not registered stays 0.
    inputs.ArtisteVatRegistered = ui->ArtisteVatCheckBox->isChecked();
    if (inputs.ArtisteVatRegistered)
        inputs.ArtisteVatRate = ui->ArtisteVatRateNumberEdit->Value();
    inputs.AgentVatRegistered = ui->AgentVatCheckBox->isChecked();
    if (inputs.AgentVatRegistered)
        inputs.AgentVatRate = ui->AgentVatRateNumberEdit->Value();
    inputs.RoundUp = ui->RoundUpCheckBox->isChecked();
    return inputs;
}

void TMainForm::ShowReport(const CalculationInputs& inputs, const CalculationResults& results,
                           const std::vector<std::string>& dealLines) {
    ui->Memo1->clear();
    for (const std::string& line : GetReportLines(inputs, results))
        ui->Memo1->appendPlainText(QString::fromStdString(line));
    for (const std::string& line : dealLines)
        ui->Memo1->appendPlainText(QString::fromStdString(line));
    ui->Memo1->setFocus();
    QTextCursor caret = ui->Memo1->textCursor();
    caret.setPosition(0);
    ui->Memo1->setTextCursor(caret);
    UpdateControlStates();
}

void TMainForm::CopyBitBtnClick() {
    classic::Guarded([this] {
        QPlainTextEdit& memo = *ui->Memo1;
        const bool selectedAll = !memo.textCursor().hasSelection();
        if (selectedAll)
            memo.selectAll();
        // The editor separates lines with U+2029 (or U+2028); the clipboard gets CR LF.
        QString text = memo.textCursor().selectedText();
        text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        QGuiApplication::clipboard()->setText(text);
        if (selectedAll) {
            QTextCursor caret = memo.textCursor();
            caret.setPosition(0);
            memo.setTextCursor(caret);
            memo.ensureCursorVisible();
        }
    });
}

void TMainForm::About1Click() {
    classic::Guarded([] {
        auto about = std::make_unique<TSplashScreen>();
        about->IsAboutBox = true;
        about->ShowModal();
    });
}

void TMainForm::ShowHelpTopic(std::int32_t context) {
    classic::Guarded([&] {
        HTMLhelpRouter1->SetHelpfile(QString::fromLatin1(HelpFile));
        classic::Application().HelpCommand(classic::HELP_CONTEXT, context);
    });
}

void TMainForm::HelpCommand(const char* helpfile, unsigned command) {
    HTMLhelpRouter1->SetHelpfile(QString::fromLatin1(helpfile));
    classic::Application().HelpCommand(command, 0);
}

void TMainForm::Contents1Click() {
    classic::Guarded([this] { HelpCommand(HelpFile, classic::HELP_CONTENTS); });
}

void TMainForm::SearchforHelpOn1Click() {
    classic::Guarded([this] { HelpCommand(HelpFile, classic::HELP_FINDER); });
}

void TMainForm::HowtoUseHelp1Click() {
    classic::Guarded([this] { HelpCommand("WinHelp32.chm", classic::HELP_HELPONHELP); });
}

void TMainForm::CloseBitBtnClick() {
    classic::Guarded([this] { close(); });
}
