#include "MainForm.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <chrono>
#include <future>
#include <string>

#include "Accessible.h"
#include "Application.h"
#include "CopyBook.h"
#include "Dialogs.h"
#include "EngagementRules.h"
#include "ExactNumber.h"
#include "HelpRouter.h"
#include "HelpTypes.h"
#include "LocaleServices.h"
#include "QuoteBookLocation.h"
#include "QuoteBookLocationDialog.h"
#include "QuoteBookWindow.h"
#include "Report.h"
#include "Resources.h"
#include "RoundUpStep.h"
#include "SaveQuoteDialog.h"
#include "Settings.h"
#include "SplashScreen.h"
#include "SqliteQuoteStore.h"
#include "SysUtils.h"
#include "Ticks.h"
#include "ui_MainForm.h"

namespace {
// The program's help file, in its own folder, and its "Using help" topic's context number.
constexpr char HelpFile[] = "Varnaby.chm";
constexpr std::int32_t UsingHelpContext = 100;
constexpr std::int32_t QuoteBookContext = 120;
constexpr std::int32_t SharedBookContext = 130;

// The client area the controls were placed in (the window's 418 x 400 less its frame,
// caption and menu bar).
constexpr int ClientWidth = 410;
constexpr int ClientHeight = 354;

// Asked when the settings could be saved nowhere as the window closes.
const QString CloseUnsavedQuestion =
    QStringLiteral("Varnaby could not save your settings. Close without saving them?");

QIcon HelpGlyph() {
    // Two 18 x 18 pictures side by side: normal, then disabled.
    const QPixmap both(ResourceNames::HelpGlyphs);
    QIcon icon;
    icon.addPixmap(both.copy(0, 0, 18, 18), QIcon::Normal);
    icon.addPixmap(both.copy(18, 0, 18, 18), QIcon::Disabled);
    return icon;
}

// The style's cancel glyph, taken straight from its 16-pixel picture: asking the style looks the
// name up in every icon theme folder first, a fifth of the program's whole start-up.
QIcon CloseGlyph(const QStyle& style) {
    const QString picture =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-cancel-16.png");
    return QFile::exists(picture) ? QIcon(picture)
                                  : style.standardIcon(QStyle::SP_DialogCancelButton);
}
} // namespace

namespace {
// What a connection tried on a thread of its own found.
struct Reached {
    StoreStatus Status;
    bool NeedsPassword = false;
};
} // namespace

struct TMainForm::Reaching {
    std::thread Thread;
    std::future<Reached> Result;
};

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
    ui->HelpBitBtn->setIcon(HelpGlyph());
    ui->HelpBitBtn->setIconSize(QSize(18, 18));
    ui->CloseBitBtn->setIcon(CloseGlyph(*style()));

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

    saveQuote_ = new QAction(QStringLiteral("&Save Quote..."), this);
    saveQuote_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    openBook_ = new QAction(QStringLiteral("Quote &Book..."), this);
    openBook_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui->File1->insertAction(ui->Exit1, saveQuote_);
    ui->File1->insertAction(ui->Exit1, openBook_);
    bookLocation_ = new QAction(QStringLiteral("Quote Book &Location..."), this);
    ui->File1->insertAction(ui->Exit1, bookLocation_);
    ui->File1->insertSeparator(ui->Exit1);

    SetTabOrder();
    BindHandlers();
    ui->FeeNumberEdit->setFocus();
}

TMainForm::~TMainForm() {
    if (bookCheck_.joinable())
        bookCheck_.join();
    for (Reaching& attempt : reaching_)
        attempt.Thread.join();
    // The book's window goes before the book it lists.
    delete bookWindow_;
}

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
             ui->HelpBitBtn, ui->AboutBitBtn})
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
    return classic::MessageDlg(CloseUnsavedQuestion, classic::TMsgDlgType::mtConfirmation,
                               classic::mbYes | classic::mbNo, 0) == classic::mrYes;
}

void TMainForm::CalculationTypeRadioGroupClick() {
    classic::Guarded([this] {
        ui->FeeLabel->setText(ui->CalculationTypeRadioGroup->ItemIndex() == ctGross
                                  ? QStringLiteral("Nett Fee:")
                                  : QStringLiteral("Gross Fee:"));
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
        ShowReport(inputs, results);

        const auto locale = UserLocale();
        Quote quote;
        quote.Inputs = inputs;
        quote.Results = results;
        quote.InputTexts.Fee = ui->FeeNumberEdit->text();
        quote.InputTexts.CommissionRate = ui->CommissionRateNumberEdit->text();
        quote.InputTexts.ArtisteVatRate = ui->ArtisteVatRateNumberEdit->text();
        quote.InputTexts.AgentVatRate = ui->AgentVatRateNumberEdit->text();
        if (inputs.RoundUp && inputs.CalculationType == ctGross)
            quote.InputTexts.RoundUpStep = ui->RoundUpSearchCombo->currentText();
        quote.CurrencyCode = QString::fromStdString(locale->CurrencyCode());
        quote.Locale = QString::fromStdString(locale->MoneyLocaleName());
        calculated_ = quote;
    });
}

void TMainForm::SetQuoteBook(std::unique_ptr<QuoteStore> book) {
    delete bookWindow_;
    bookWindow_ = nullptr;
    book_ = std::move(book);
}

QuoteStore* TMainForm::QuoteBook() {
    if (!book_)
        book_ = MakeQuoteStore(ChosenQuoteBookPlace());
    return book_.get();
}

bool TMainForm::OfferMoveAside(const QString& message) {
    const QString question =
        message + QStringLiteral("\n\nMove the damaged file aside under a new name and start a "
                                 "new quote book? Nothing in it is deleted.");
    if (classic::MessageDlg(question, classic::TMsgDlgType::mtConfirmation,
                            classic::mbYes | classic::mbNo, 0) != classic::mrYes)
        return false;
    const auto moved = QuoteBook()->MoveAside();
    if (!moved.Ok()) {
        classic::MessageDlg(moved.Status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return false;
    }
    classic::MessageDlg(QStringLiteral("The damaged quote book is now %1.").arg(moved.Value),
                        classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
    return true;
}

StoreStatus TMainForm::ReachServer(PostgresQuoteStore& server, bool& needsPassword) {
    using namespace std::chrono_literals;
    // Attempts given up on earlier that have ended since.
    std::erase_if(reaching_, [](Reaching& attempt) {
        if (attempt.Result.wait_for(0s) != std::future_status::ready)
            return false;
        attempt.Thread.join();
        return true;
    });
    needsPassword = false;
    std::promise<Reached> promise;
    Reaching attempt{{}, promise.get_future()};
    attempt.Thread =
        std::thread([probe = server.Another(), promise = std::move(promise)]() mutable {
            Reached reached{probe->Open(), probe->NeedsPassword()};
            probe.reset(); // its connection belongs to this thread
            promise.set_value(std::move(reached));
        });
    // A server that answers at once shows no wait at all.
    if (attempt.Result.wait_for(250ms) != std::future_status::ready) {
        QProgressDialog wait(
            QStringLiteral("Connecting to the quote book on %1...").arg(server.Location()),
            QStringLiteral("Cancel"), 0, 0, this);
        wait.setWindowTitle(QStringLiteral("Quote Book"));
        wait.setWindowModality(Qt::ApplicationModal);
        wait.setMinimumDuration(0);
        wait.setAutoClose(false);
        wait.setAutoReset(false);
        QEventLoop loop;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (attempt.Result.wait_for(0s) == std::future_status::ready)
                loop.quit();
        });
        connect(&wait, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        poll.start(20);
        wait.show();
        loop.exec();
        if (wait.wasCanceled() && attempt.Result.wait_for(0s) != std::future_status::ready) {
            reaching_.push_back(std::move(attempt));
            return StoreStatus::Fail(StoreError::Cancelled,
                                     QStringLiteral("Connecting to the quote book on %1 was "
                                                    "cancelled.")
                                         .arg(server.Location()));
        }
    }
    attempt.Thread.join();
    const Reached reached = attempt.Result.get();
    if (!reached.Status.Ok() && reached.Status.Error != StoreError::ReadOnly) {
        needsPassword = reached.NeedsPassword;
        return reached.Status;
    }
    // The server answered a moment ago: this store's own connection follows at once.
    return server.Open();
}

StoreStatus TMainForm::ConnectBook(QuoteStore& book) {
    auto* server = dynamic_cast<PostgresQuoteStore*>(&book);
    if (!server || server->Connected())
        return book.Open();
    if (serverPassword_ && serverPassword_->first == server->Where())
        server->SetPassword(serverPassword_->second);
    bool needsPassword = false;
    StoreStatus status = ReachServer(*server, needsPassword);
    if (!needsPassword)
        return status;
    bool given = false;
    const QString password = QInputDialog::getText(this, QStringLiteral("Quote Book"),
                                                   status.Message + QStringLiteral("\n\nPassword:"),
                                                   QLineEdit::Password, QString(), &given);
    if (!given)
        return status;
    server->SetPassword(password);
    status = ReachServer(*server, needsPassword);
    if (!needsPassword && status.Error != StoreError::LoginFailed &&
        status.Error != StoreError::Cancelled)
        serverPassword_.emplace(server->Where(), password);
    return status;
}

StoreStatus TMainForm::OpenBook() {
    QuoteStore* book = QuoteBook();
    StoreStatus status = ConnectBook(*book);
    if (status.Error == StoreError::Corrupt && OfferMoveAside(status.Message))
        status = book->Open();
    return status;
}

QuoteStore* TMainForm::OpenedBook() {
    const StoreStatus status = OpenBook();
    if (!status.Ok() && status.Error != StoreError::ReadOnly) {
        // The user who cancelled the wait knows.
        if (status.Error != StoreError::Cancelled)
            classic::MessageDlg(status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return nullptr;
    }
    return QuoteBook();
}

void TMainForm::RefreshBookWindow() {
    if (!bookWindow_)
        return;
    // An offline window comes back only through a connection made with the wait shown: its
    // list would otherwise try the server where the window can't show it.
    if (bookWindow_->IsOffline())
        ReconnectBookWindow();
    else
        bookWindow_->Refresh();
}

void TMainForm::ReconnectBookWindow() {
    classic::Guarded([this] {
        const StoreStatus status = ConnectBook(*QuoteBook());
        if (!bookWindow_)
            return;
        if (status.Ok() || status.Error == StoreError::ReadOnly)
            bookWindow_->Refresh();
        else if (status.Error != StoreError::Cancelled)
            bookWindow_->SetOffline(status.Message);
    });
}

bool TMainForm::StoreQuote(Quote& quote, bool asNew) {
    QuoteStore* book = QuoteBook();
    // A connection lost since the book opened is made again with the wait shown, not inside
    // the save where the window would freeze until it timed out.
    if (auto* server = dynamic_cast<PostgresQuoteStore*>(book); server && !server->Connected()) {
        const StoreStatus status = ConnectBook(*server);
        if (!status.Ok() && status.Error != StoreError::ReadOnly) {
            if (status.Error != StoreError::Cancelled)
                classic::MessageDlg(status.Message, classic::TMsgDlgType::mtError, classic::mbOK,
                                    0);
            return false;
        }
    }
    StoreResult<Quote> saved = asNew ? book->SaveNew(quote) : book->Update(quote);
    // Changed by someone else since it was read: theirs is never overwritten. Theirs can come
    // into the calculator instead, or this can go beside it.
    if (!asNew && saved.Error() == StoreError::Conflict) {
        const int answer = classic::MessageDlg(
            saved.Status.Message +
                QStringLiteral("\n\nReload Theirs puts their version in the calculator in place "
                               "of yours; Save as New keeps both."),
            classic::TMsgDlgType::mtConfirmation,
            classic::mbYes | classic::mbNo | classic::mbCancel,
            QStringList{QStringLiteral("&Reload Theirs"), QStringLiteral("Save as &New")});
        if (answer == classic::mrCancel)
            return false;
        if (answer == classic::mrYes) {
            const StoreResult<Quote> theirs = book->Get(quote.Id);
            if (theirs.Ok()) {
                ReopenQuote(theirs.Value);
                quote = theirs.Value;
                return true;
            }
            saved.Status = theirs.Status; // gone as well, or the book failed: said below
        } else {
            saved = book->SaveNew(quote);
        }
    }
    // Deleted by someone else: this can be saved as new.
    if (!asNew && saved.Error() == StoreError::NotFound) {
        if (classic::MessageDlg(saved.Status.Message +
                                    QStringLiteral("\n\nSave this as a new quote instead?"),
                                classic::TMsgDlgType::mtConfirmation,
                                classic::mbYes | classic::mbNo, 0) != classic::mrYes)
            return false;
        saved = book->SaveNew(quote);
    }
    if (saved.Error() == StoreError::Corrupt && OfferMoveAside(saved.Status.Message))
        saved = book->SaveNew(quote);
    if (!saved.Ok()) {
        classic::MessageDlg(saved.Status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return false;
    }
    quote = saved.Value;
    return true;
}

void TMainForm::SaveQuote1Click() {
    classic::Guarded([this] {
        if (!calculated_) {
            classic::MessageDlg(
                QStringLiteral("Calculate first: a quote keeps the figures of a calculation."),
                classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
            return;
        }
        QuoteStore* book = OpenedBook();
        if (!book)
            return;
        TSaveQuoteDialog dialog(this);
        const auto names = [book](NameField field) {
            auto used = book->UsedNames(field);
            return used.Ok() ? used.Value : QStringList();
        };
        dialog.SetCompletions(names(NameField::Artiste), names(NameField::Client),
                              names(NameField::Venue));
        // A calculation reopened or saved before keeps that quote's names.
        bool asNew = true;
        if (savedAs_) {
            dialog.ShowQuote(*savedAs_);
            const int answer = classic::MessageDlg(
                QStringLiteral("This calculation comes from a quote in the book. Update that "
                               "quote? Choose No to save a new quote."),
                classic::TMsgDlgType::mtConfirmation,
                classic::mbYes | classic::mbNo | classic::mbCancel, 0);
            if (answer == classic::mrCancel)
                return;
            asNew = answer == classic::mrNo;
        }
        // A save that fails leaves the quote in the dialog, to try again or cancel.
        while (dialog.exec() == QDialog::Accepted) {
            Quote quote = *calculated_;
            if (!asNew) {
                quote.Id = savedAs_->Id;
                quote.RowVersion = savedAs_->RowVersion;
                quote.SavedAt = savedAs_->SavedAt;
            }
            dialog.TakeInto(quote);
            if (StoreQuote(quote, asNew)) {
                savedAs_ = quote;
                RefreshBookWindow();
                return;
            }
        }
    });
}

void TMainForm::QuoteBook1Click() {
    classic::Guarded([this] {
        if (!bookWindow_) {
            const StoreStatus status = OpenBook();
            // An unreachable server still opens the window, which says why and offers to
            // reconnect.
            if (!status.Ok() && status.Error != StoreError::ReadOnly &&
                status.Error != StoreError::Offline) {
                if (status.Error != StoreError::Cancelled)
                    classic::MessageDlg(status.Message, classic::TMsgDlgType::mtError,
                                        classic::mbOK, 0);
                return;
            }
            bookWindow_ = new TQuoteBookWindow(*QuoteBook(), this, status);
            connect(bookWindow_, &TQuoteBookWindow::reopenRequested, this, &TMainForm::ReopenQuote);
            connect(bookWindow_, &TQuoteBookWindow::helpRequested, this,
                    [this] { ShowHelpTopic(QuoteBookContext); });
            connect(bookWindow_, &TQuoteBookWindow::reconnectRequested, this,
                    &TMainForm::ReconnectBookWindow);
            CheckBookInBackground();
        } else {
            RefreshBookWindow();
        }
        bookWindow_->show();
        bookWindow_->raise();
        bookWindow_->activateWindow();
    });
}

void TMainForm::QuoteBookLocation1Click() {
    classic::Guarded([this] {
        TQuoteBookLocationDialog dialog(this);
        dialog.ShowPlace(ChosenQuoteBookPlace());
        connect(&dialog, &TQuoteBookLocationDialog::helpRequested, this,
                [this] { ShowHelpTopic(SharedBookContext); });
        connect(&dialog, &TQuoteBookLocationDialog::copyRequested, this,
                [this, &dialog](bool toServer) {
                    classic::Guarded([&] { CopyBooks(dialog.ChosenPlace().Server, toServer); });
                });
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QuoteBookPlace place = dialog.ChosenPlace();
        if (!SetChosenQuoteBookPlace(place))
            classic::MessageDlg(QStringLiteral("The quote book's location could not be kept for "
                                               "the next time Varnaby starts."),
                                classic::TMsgDlgType::mtWarning, classic::mbOK, 0);
        SetQuoteBook(MakeQuoteStore(place));
    });
}

void TMainForm::CopyBooks(const ServerLocation& server, bool toServer) {
    SqliteQuoteStore local(QuoteBookLocation());
    PostgresQuoteStore shared(server);
    if (const StoreStatus status = ConnectBook(shared);
        !status.Ok() && !(status.Error == StoreError::ReadOnly && !toServer)) {
        if (status.Error != StoreError::Cancelled)
            classic::MessageDlg(status.Message, classic::TMsgDlgType::mtError, classic::mbOK, 0);
        return;
    }
    const StoreResult<CopyCounts> copied =
        toServer ? CopyBook(local, shared) : CopyBook(shared, local);
    QString text = QStringLiteral("%1 quotes were copied; %2 already there were left as they "
                                  "are.")
                       .arg(copied.Value.Copied)
                       .arg(copied.Value.Skipped);
    if (!copied.Ok())
        text += QStringLiteral("\n\nThe copy stopped: ") + copied.Status.Message;
    classic::MessageDlg(
        text, copied.Ok() ? classic::TMsgDlgType::mtInformation : classic::TMsgDlgType::mtError,
        classic::mbOK, 0);
    RefreshBookWindow();
}

void TMainForm::CheckBookInBackground() {
    // Only a book file can be damaged under the program; a server looks after its own pages.
    const auto* file = dynamic_cast<const SqliteQuoteStore*>(book_.get());
    if (bookCheck_.joinable() || !file)
        return;
    // A damaged page shows only when something reads it; a whole book takes a moment to read,
    // which the window's first rows don't wait for.
    bookCheck_ = std::thread([this, path = file->Path()] {
        StoreStatus status;
        {
            SqliteQuoteStore reader(path);
            status = reader.Check();
        }
        QMetaObject::invokeMethod(
            this, [this, path, status] { BookChecked(path, status); }, Qt::QueuedConnection);
    });
}

void TMainForm::BookChecked(const QString& path, const StoreStatus& status) {
    classic::Guarded([&] {
        const auto* file = dynamic_cast<const SqliteQuoteStore*>(book_.get());
        if (status.Error != StoreError::Corrupt || !file || file->Path() != path)
            return;
        if (OfferMoveAside(status.Message))
            RefreshBookWindow();
    });
}

void TMainForm::ShowHelpTopic(std::int32_t context) {
    classic::Guarded([&] {
        HTMLhelpRouter1->SetHelpfile(QString::fromLatin1(HelpFile));
        classic::Application().HelpCommand(classic::HELP_CONTEXT, context);
    });
}

void TMainForm::ReopenQuote(const Quote& quote) {
    classic::Guarded([&] {
        const CalculationInputs& in = quote.Inputs;
        ui->CalculationTypeRadioGroup->SetItemIndex(in.CalculationType);
        CalculationTypeRadioGroupClick();
        ui->FeeNumberEdit->SetValue(in.Fee);
        ui->CommissionRateNumberEdit->SetValue(in.CommissionRate);
        ui->ArtisteVatCheckBox->setChecked(in.ArtisteVatRegistered);
        if (in.ArtisteVatRegistered)
            ui->ArtisteVatRateNumberEdit->SetValue(in.ArtisteVatRate);
        ui->AgentVatCheckBox->setChecked(in.AgentVatRegistered);
        if (in.AgentVatRegistered)
            ui->AgentVatRateNumberEdit->SetValue(in.AgentVatRate);
        ui->RoundUpCheckBox->setChecked(in.RoundUp);
        if (in.RoundUp && in.CalculationType == ctGross) {
            const int step = ui->RoundUpSearchCombo->findText(QString::number(in.RoundUpStep));
            if (step >= 0)
                ui->RoundUpSearchCombo->SetItemIndex(step);
        }
        UpdateControlStates();
        activateWindow();
        raise();

        const QString userCurrency = QString::fromStdString(UserLocale()->CurrencyCode());
        if (!quote.CurrencyCode.isEmpty() && quote.CurrencyCode != userCurrency)
            classic::MessageDlg(
                QStringLiteral("This quote was made in %1. Its figures now show "
                               "in the currency of your regional settings%2.")
                    .arg(quote.CurrencyCode, userCurrency.isEmpty()
                                                 ? QString()
                                                 : QStringLiteral(" (%1)").arg(userCurrency)),
                classic::TMsgDlgType::mtInformation, classic::mbOK, 0);

        calculated_.reset();
        CalculateBitBtnClick();
        savedAs_ = quote;
        if (calculated_ && calculated_->Results != quote.Results) {
            QString both;
            // Exact, with the currencies: a difference may lie below the money's decimals.
            const QString now = calculated_->CurrencyCode;
            const auto saved = LabelledAmounts(quote.Results);
            const auto current = LabelledAmounts(calculated_->Results);
            for (std::size_t i = 0; i < saved.size(); ++i)
                both += QStringLiteral("\n%1: saved %2 %3, now %4 %5")
                            .arg(QLatin1String(saved[i].first), AmountText(saved[i].second),
                                 quote.CurrencyCode, AmountText(current[i].second), now);
            classic::MessageDlg(QStringLiteral("The figures calculated now differ from those "
                                               "saved with this quote:") +
                                    both,
                                classic::TMsgDlgType::mtWarning, classic::mbOK, 0);
        }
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

void TMainForm::ShowReport(const CalculationInputs& inputs, const CalculationResults& results) {
    ui->Memo1->clear();
    for (const std::string& line : GetReportLines(inputs, results))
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
