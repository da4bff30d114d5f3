#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quote.h"

class QCloseEvent;
class QCompleter;
class QLineEdit;
class QPushButton;
class QKeyEvent;
class QAction;
class QLabel;
class QuoteBookSession;
class QuoteStore;
class THTMLhelpRouter;
class TQuoteBookWindow;
struct CalculationInputs;
struct CalculationResults;
struct Settings;

namespace Ui {
class TMainForm;
}

// The one working window: the inputs of a fee calculation, the report of the last one, and
// the commands Calculate, Copy, About, Help and Close. Its state lives in its controls; after
// every choice and every calculation UpdateControlStates recomputes what is enabled. The quote
// book's commands go to the book's session (QuoteBookSession), which owns the book.
//
// The first show runs FormShow (settings, start-up wait) before the window maps and says when
// the wait has ended, so that the program entry can take its splash away; every close goes
// through FormClose.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The generated controls, by their form names (ui->FeeNumberEdit, ui->Memo1, ...). The
    // names that don't say what they are:
    //   Memo1      the report list, seven lines of money, read-only
    //   Label1     the "%" after the commission rate
    //   MainMenu1  the menu bar; File1 and Help1 its menus
    //   Exit1, About1, Contents1, SearchforHelpOn1, HowtoUseHelp1  their commands
    Ui::TMainForm& Controls() const { return *ui; }

    // Takes over the application's help requests; created with the window.
    THTMLhelpRouter* HTMLhelpRouter1 = nullptr;

    // How long the first show holds the start-up splash. Only tests shorten it.
    void SetStartupWait(std::uint32_t milliseconds) { startupWait_ = milliseconds; }

    void setVisible(bool visible) override;

    // The choices Varnaby.Ini carries from one run to the next. They are applied through the
    // controls' own setters, so that each raises the events a user's change would; the
    // controls clamp what they can't show. FormShow applies the stored ones, FormClose saves
    // the chosen ones.
    void ApplySettings(const Settings& stored);
    Settings ChosenSettings() const;

    // The quote book, opened at its first use: the file the user's preferences name, else the
    // default. Tests give one of their own first. The book's session runs it.
    void SetQuoteBook(std::unique_ptr<QuoteStore> book);
    QuoteStore* QuoteBook();
    // The book's window once it has been opened.
    TQuoteBookWindow* QuoteBookWindow() const;
    // File > Save Quote... and File > Quote Book...
    QAction* SaveQuoteAction() const { return saveQuote_; }
    QAction* QuoteBookAction() const { return openBook_; }
    // File > Quote Book Location...
    QAction* QuoteBookLocationAction() const { return bookLocation_; }
    // Deal Details... (Ctrl+D, File menu and button): the deal around the calculation, which
    // the report's deal lines, a saved quote and the artiste's terms carry.
    QAction* DealDetailsAction() const { return dealDetails_; }
    QPushButton* DealDetailsButton() const { return dealButton_; }
    const ::Deal& CurrentDeal() const { return deal_; }
    // The artiste the calculation is for, completing from the book's artistes, and the button
    // that keeps the window's terms as that artiste's.
    QLineEdit* ArtisteEdit() const { return artiste_; }
    QPushButton* KeepTermsButton() const { return keepTerms_; }
    // Puts a saved quote's inputs into the controls through their setters and calculates; says
    // so where the figures differ from those stored, or the quote's currency from the user's.
    void ReopenQuote(const Quote& quote);

signals:
    // The start-up wait of the first show is over, or FormShow failed before it ended.
    void startupWaitEnded();

public:
    // Event handlers, bound to their controls in the constructor.
    void FormShow();
    // Saves the settings; false when that failed (the error is reported) and the window is
    // to stay open.
    bool FormClose();
    void CalculationTypeRadioGroupClick();
    void ArtisteVatCheckBoxClick();
    void AgentVatCheckBoxClick();
    void RoundUpCheckBoxClick();
    void CalculateBitBtnClick();
    void CopyBitBtnClick();
    void About1Click();
    void Contents1Click();
    void SearchforHelpOn1Click();
    void HowtoUseHelp1Click();
    void CloseBitBtnClick();
    void SaveQuote1Click();
    void QuoteBook1Click();
    void QuoteBookLocation1Click();
    void DealDetails1Click();
    void KeepTermsBitBtnClick();
    // Fills in the chosen artiste's terms; the agent can still change each of them.
    void ArtisteChosen(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateControlStates();
    CalculationInputs EnteredInputs() const;
    // Puts the report into the memo, with the caret at its start; the deal's lines, where it
    // has any, under the seven amounts.
    void ShowReport(const CalculationInputs& inputs, const CalculationResults& results,
                    const std::vector<std::string>& dealLines);
    // The deal's report lines around the calculation; false with the refusal shown.
    bool WorkOutDealLines(const Quote& quote, std::vector<std::string>& lines);
    // What the deal comes to with the inputs as they stand: a refusal's message, or empty
    // (also where the inputs don't calculate yet).
    std::string CheckDeal(const ::Deal& deal);
    // The artiste's field, the deal and keep-terms buttons and the Deal Details command.
    void CreateDealControls();
    // The book's artistes for the field's completion, read when the field is first entered.
    void LoadArtistes();
    // Returns once `milliseconds` have passed, dispatching events as they come.
    void WaitTicks(std::uint32_t milliseconds);

    void BindHandlers();
    void SetTabOrder();
    void FitLabel(QLabel* label);
    // Moves the columns apart and widens the window where a language's texts need it.
    void MakeRoomForTexts();
    // The row under the report, its right end at `rightEdge`.
    void LayOutDealRow(int rightEdge);
    static int DealRowRoom();
    void HelpCommand(const char* helpfile, unsigned command);
    // The program's help file at a topic of the quote book's windows.
    void ShowHelpTopic(std::int32_t context);

    std::unique_ptr<Ui::TMainForm> ui;
    QAction* saveQuote_ = nullptr;
    QAction* openBook_ = nullptr;
    QAction* bookLocation_ = nullptr;
    // The open quote book, its window and its dialogs.
    std::unique_ptr<QuoteBookSession> session_;
    // The last calculation as a quote would keep it, and the quote it was last saved as or
    // reopened from.
    std::optional<Quote> calculated_;
    std::optional<Quote> savedAs_;
    // The deal around the calculation, and the artiste's field with its completion.
    ::Deal deal_;
    QAction* dealDetails_ = nullptr;
    QPushButton* dealButton_ = nullptr;
    QLabel* artisteLabel_ = nullptr;
    QLineEdit* artiste_ = nullptr;
    QPushButton* keepTerms_ = nullptr;
    QCompleter* artisteCompleter_ = nullptr;
    std::vector<ArtisteTerms> artistes_;
    bool artistesLoaded_ = false;
    QString appliedArtiste_;
    std::uint32_t startupWait_ = 4000;
    bool shown_ = false;
};
