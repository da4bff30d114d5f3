// The window's deal: Deal Details..., the deal's lines under the report, and the artiste's field
// with the standing terms it fills in and keeps.
#include "MainForm.h"

#include <QAction>
#include <QCompleter>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>
#include <algorithm>

#include "Application.h"
#include "CalculatedQuote.h"
#include "DealDialog.h"
#include "DealReading.h"
#include "Dialogs.h"
#include "EngagementRules.h"
#include "ExactNumber.h"
#include "Exception.h"
#include "QuoteBookSession.h"
#include "QuoteDeal.h"
#include "RoundUpStep.h"
#include "ui_MainForm.h"

namespace {

// Why the deal can't be worked out around the quote's calculation, or empty with `figures`
// filled in. Rates that a deal can't take matter only where there are expenses to take them.
std::string DealRefusal(const Quote& quote, DealFigures& figures) {
    DealRates rates;
    // Both QuoteDealRates and WorkOutDeal answer with a message, where an empty one means success,
    // so the caller has only to test for an empty string.
    if (std::string message = QuoteDealRates(quote, rates); !message.empty()) {
        if (!quote.Deal.Expenses.empty())
            return message;
        rates = DealRates();
    }
    return WorkOutDeal(quote.Deal, rates, quote.Results, figures);
}

// Turns preset keys into withholdings, in the order of the keys. A key with no built-in preset is
// skipped. The currency has to be the one the deal will use, since it decides whether a preset's
// threshold is carried over.
std::vector<DealWithholding> PresetWithholdings(const QStringList& keys,
                                                const std::string& currency) {
    std::vector<DealWithholding> withholdings;
    for (const QString& key : keys) {
        const WithholdingPreset* preset = FindPreset(BuiltInPresets(), key.toStdString());
        if (!preset)
            continue;
        DealWithholding w{preset->Name, preset->Rate, std::nullopt, preset->Base};
        // A threshold is law in its own currency; in another the agent types it.
        if (preset->Threshold && preset->ThresholdCurrency == currency)
            w.Threshold = preset->Threshold;
        withholdings.push_back(std::move(w));
    }
    return withholdings;
}

} // namespace

// Runs in the constructor after saveQuote_ is made, as the Deal Details command is inserted before
// it, and before SetTabOrder, which needs the artiste field and both buttons to exist.
void TMainForm::CreateDealControls() {
    QWidget* area = ui->centralwidget;
    artiste_ = new QLineEdit(area);
    artiste_->setObjectName(QStringLiteral("ArtisteEdit"));
    artiste_->setAccessibleName(tr("Artiste"));
    artisteLabel_ = new QLabel(tr("A&rtiste:"), area);
    artisteLabel_->setBuddy(artiste_);
    keepTerms_ = new QPushButton(tr("&Keep Terms"), area);
    keepTerms_->setObjectName(QStringLiteral("KeepTermsBitBtn"));
    keepTerms_->setToolTip(tr("Keep the commission rate, the artiste's VAT, the withholdings and "
                              "the currency as this artiste's terms"));
    dealButton_ = new QPushButton(tr("&Deal Details..."), area);
    dealButton_->setObjectName(QStringLiteral("DealDetailsBitBtn"));
    // Placed with the other controls, by MakeRoomForTexts.
    resize(width(), height() + DealRowRoom());

    dealDetails_ = new QAction(tr("&Deal Details..."), this);
    dealDetails_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    ui->File1->insertAction(saveQuote_, dealDetails_);
    connect(dealDetails_, &QAction::triggered, this, &TMainForm::DealDetails1Click);
    connect(dealButton_, &QPushButton::clicked, this, &TMainForm::DealDetails1Click);
    connect(keepTerms_, &QPushButton::clicked, this, &TMainForm::KeepTermsBitBtnClick);

    // The list starts empty and is filled by LoadArtistes. Matching ignores case and looks
    // anywhere in the name, so "ann" also offers "Joanna".
    artisteCompleter_ = new QCompleter(new QStringListModel(this), this);
    artisteCompleter_->setCaseSensitivity(Qt::CaseInsensitive);
    artisteCompleter_->setFilterMode(Qt::MatchContains);
    artiste_->setCompleter(artisteCompleter_);
    connect(artisteCompleter_, qOverload<const QString&>(&QCompleter::activated), this,
            &TMainForm::ArtisteChosen);
    // The book opens for the names only once the user types one, never on its own.
    connect(artiste_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes only from the user's typing, so a name set by ReopenQuote or
        // ArtisteChosen doesn't open the book. The first edit loads the names and opens the list
        // by hand for the text so far; later edits leave it to the field's own completion until
        // KeepTermsBitBtnClick clears the flag.
        if (artistesLoaded_)
            return;
        LoadArtistes();
        artisteCompleter_->setCompletionPrefix(text);
        if (!text.isEmpty())
            artisteCompleter_->complete();
    });
    // This also fires when the field is left unchanged. Comparing with the name last applied
    // protects the agent's own changes: if the artiste's terms set a rate of 10 and the agent
    // types 12, tabbing through the field leaves 12.
    connect(artiste_, &QLineEdit::editingFinished, this, [this] {
        const QString name = artiste_->text().trimmed();
        if (name.compare(appliedArtiste_, Qt::CaseInsensitive) != 0)
            ArtisteChosen(name);
    });

    deal_.Currency = DefaultCurrency();
}

void TMainForm::LoadArtistes() {
    // Set before the book is read, so a read that throws isn't tried again at the next keystroke.
    artistesLoaded_ = true;
    artistes_ = session_->Artistes();
    QStringList names;
    for (const ArtisteTerms& terms : artistes_)
        names.push_back(terms.Name);
    // The cast holds because CreateDealControls gave the completer a QStringListModel; a different
    // model there would need a change here.
    static_cast<QStringListModel*>(artisteCompleter_->model())->setStringList(names);
}

bool TMainForm::WorkOutDealLines(const Quote& quote, std::vector<std::string>& lines) {
    lines.clear();
    // No deal terms is a success with no lines, and the report then shows the calculation alone.
    // CalculateBitBtnClick calls this before it touches the memo or calculated_, so a false result
    // leaves both as they were.
    if (!HasDealTerms(quote.Deal))
        return true;
    DealFigures figures;
    if (const std::string refusal = DealRefusal(quote, figures); !refusal.empty()) {
        classic::MessageDlg(QString::fromStdString(refusal), classic::TMsgDlgType::mtError,
                            classic::mbOK, 0);
        return false;
    }
    lines = DealReportLines(quote.Deal, figures);
    return true;
}

// Goes through the same steps as CalculateBitBtnClick, but hands the message back instead of
// showing it and leaves the report alone. A change to how Calculate gathers its inputs belongs
// here too.
std::string TMainForm::CheckDeal(const ::Deal& deal) {
    if (!HasDealTerms(deal))
        return {};
    CalculationInputs inputs = EnteredInputs();
    // A fault in the engagement is not the deal's, so it doesn't count against the deal; Calculate
    // reports it.
    if (CheckEngagement(inputs) != EngagementFault::None)
        return {};
    try {
        // EnteredInputs leaves the rounding step out, so it is read here. This is inside the try
        // because having no item selected is an error, which must end as "nothing to refuse".
        if (inputs.RoundUp && inputs.CalculationType == ctGross) {
            const TSearchCombo& steps = *ui->RoundUpSearchCombo;
            inputs.RoundUpStep = RoundUpStepOf(steps.itemText(steps.ItemIndex()).toStdString());
        }
        DealFigures figures;
        // The quote serves only this check and is then dropped, so it gets no input texts, and the
        // figures are not used either.
        return DealRefusal(CalculatedQuote(inputs, CalculateFees(inputs), {}, deal), figures);
    } catch (const Exception&) {
        // The calculation itself fails: Calculate says why, and the deal is checked then.
        return {};
    }
}

void TMainForm::DealDetails1Click() {
    classic::Guarded([this] {
        // Leaving an edit commits its typed text, so the deal is checked against what is shown.
        dealButton_->setFocus();
        TDealDialog dialog(
            deal_, [this](const ::Deal& deal) { return CheckDeal(deal); }, this);
        connect(&dialog, &TDealDialog::helpRequested, this,
                [this] { ShowHelpTopic(TDealDialog::DealContext); });
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Reached only when the dialog was accepted; otherwise deal_ is not assigned. If nothing
        // has been calculated yet, the deal waits for the next Calculate.
        deal_ = dialog.Deal();
        // The report shows the deal it was made with, so a shown report is made again.
        if (calculated_)
            CalculateBitBtnClick();
    });
}

void TMainForm::ArtisteChosen(const QString& name) {
    classic::Guarded([&] {
        const auto terms =
            std::find_if(artistes_.begin(), artistes_.end(), [&](const ArtisteTerms& t) {
                return t.Name.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
            });
        // A name the loaded list doesn't hold changes nothing, and appliedArtiste_ stays too, so
        // the name is looked up again the next time the field is left.
        if (terms == artistes_.end())
            return;
        appliedArtiste_ = terms->Name;
        {
            // The name is rewritten in the book's spelling without the field's signals going out
            // for it.
            const QSignalBlocker quiet(artiste_);
            artiste_->setText(terms->Name);
        }
        // A rate text that can't be read leaves the control's present rate alone.
        if (const auto rate = ReadRateText(terms->CommissionRate))
            ui->CommissionRateNumberEdit->SetValue(*rate);
        ui->ArtisteVatCheckBox->setChecked(terms->ArtisteVatRegistered);
        if (const auto rate = ReadRateText(terms->ArtisteVatRate);
            rate && terms->ArtisteVatRegistered)
            ui->ArtisteVatRateNumberEdit->SetValue(*rate);
        // Has to come before the withholdings, which compare each preset's threshold currency with
        // it. An empty currency means the default one, as KeepTermsBitBtnClick stores it.
        deal_.Currency =
            terms->Currency.isEmpty() ? DefaultCurrency() : terms->Currency.toStdString();
        // Replaces the whole list, including withholdings the agent typed in.
        deal_.Withholdings = PresetWithholdings(terms->WithholdingPresets, deal_.Currency);
        // One preset that excludes an expense's kind, judged by its label, is enough to switch
        // withholding off for that expense. Nothing here switches it back on.
        for (DealExpense& expense : deal_.Expenses)
            for (const QString& key : terms->WithholdingPresets)
                if (const WithholdingPreset* preset =
                        FindPreset(BuiltInPresets(), key.toStdString());
                    preset && ExpenseKindWithoutWithholding(*preset, expense.Label))
                    expense.WithholdingApplies = false;
        UpdateControlStates();
    });
}

void TMainForm::KeepTermsBitBtnClick() {
    classic::Guarded([this] {
        const QString name = artiste_->text().trimmed();
        if (name.isEmpty()) {
            artiste_->setFocus();
            classic::MessageDlg(tr("Type the artiste's name first: the terms are kept under it."),
                                classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
            return;
        }
        // A withholding is kept only if its label, rate and base all equal a preset's: one changed
        // from 20 to 15 is left out. The threshold isn't compared or stored; ArtisteChosen takes
        // it from the preset again.
        ArtisteTerms terms;
        terms.Name = name;
        terms.CommissionRate = RateText(ui->CommissionRateNumberEdit->Value()).value_or(QString());
        terms.ArtisteVatRegistered = ui->ArtisteVatCheckBox->isChecked();
        if (terms.ArtisteVatRegistered)
            terms.ArtisteVatRate =
                RateText(ui->ArtisteVatRateNumberEdit->Value()).value_or(QString());
        // The withholdings that are still their presets' are kept by the presets' names.
        for (const DealWithholding& w : deal_.Withholdings)
            for (const WithholdingPreset& preset : BuiltInPresets())
                if (preset.Name == w.Label && preset.Rate == w.Rate && preset.Base == w.Base)
                    terms.WithholdingPresets.push_back(QString::fromStdString(preset.Key));
        // The default currency is left empty, so these terms follow whatever the default is when
        // they are next applied.
        if (deal_.Currency != DefaultCurrency())
            terms.Currency = QString::fromStdString(deal_.Currency);
        // When the terms aren't saved, the list in memory and the applied name stay as they were.
        if (!session_->SaveArtiste(terms))
            return;
        // The terms on screen are now this artiste's, so leaving the field must not fill them in
        // again.
        appliedArtiste_ = name;
        // Updates the list in memory as well, so ArtisteChosen finds the new terms before the book
        // is read again. Names match without regard to case, as they do there, so an artiste kept
        // twice replaces the entry rather than adding a second.
        const auto kept = std::find_if(artistes_.begin(), artistes_.end(), [&](const auto& t) {
            return t.Name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (kept != artistes_.end())
            *kept = terms;
        else
            artistes_.push_back(terms);
        artistesLoaded_ = false; // read again at the next name typed, in the book's order
        classic::MessageDlg(tr("These terms are kept as %1's.").arg(name),
                            classic::TMsgDlgType::mtInformation, classic::mbOK, 0);
    });
}
