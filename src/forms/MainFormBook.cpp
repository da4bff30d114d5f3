// The window's quote book commands: saving the last calculation, the book's window and its
// location, and a quote reopened from the book back into the controls.
#include "MainForm.h"

#include "Application.h"
#include "CalculatedQuote.h"
#include "DealReading.h"
#include "Dialogs.h"
#include "QuoteBookSession.h"
#include "QuoteSaver.h"
#include "QuoteStore.h"
#include "ui_MainForm.h"

#include <QLineEdit>

// The pointer is moved on to the session, so the caller gives up the book here. The window keeps
// no pointer of its own: QuoteBook() asks the session each time.
void TMainForm::SetQuoteBook(std::unique_ptr<QuoteStore> book) {
    session_->SetBook(std::move(book));
}

QuoteStore* TMainForm::QuoteBook() {
    return session_->Book();
}

TQuoteBookWindow* TMainForm::QuoteBookWindow() const {
    return session_->Window();
}

void TMainForm::SaveQuote1Click() {
    classic::Guarded([this] {
        // A copy, so the name now in the artiste field goes into the saved quote without altering
        // calculated_. With nothing calculated yet, the empty optional goes to the saver as it is.
        std::optional<Quote> calculated = calculated_;
        if (calculated)
            calculated->Artiste = artiste_->text().trimmed();
        QuoteSaver(*session_, this, [this](const Quote& theirs) {
            ReopenQuote(theirs);
        }).Save(calculated, savedAs_);
    });
}

void TMainForm::QuoteBook1Click() {
    classic::Guarded([this] { session_->ShowWindow(); });
}

void TMainForm::QuoteBookLocation1Click() {
    classic::Guarded([this] { session_->ChooseLocation(); });
}

void TMainForm::ReopenQuote(const Quote& quote) {
    classic::Guarded([&] {
        const CalculationInputs& in = quote.Inputs;
        ui->CalculationTypeRadioGroup->SetItemIndex(in.CalculationType);
        // Run by hand so that the fee label matches the type before the fee is filled in: "Nett
        // Fee:" for ctGross, otherwise "Gross Fee:".
        CalculationTypeRadioGroupClick();
        ui->FeeNumberEdit->SetValue(in.Fee);
        ui->CommissionRateNumberEdit->SetValue(in.CommissionRate);
        ui->ArtisteVatCheckBox->setChecked(in.ArtisteVatRegistered);
        // EnteredInputs leaves the rate of an unregistered party at 0; skipping it keeps the rate
        // already in the control.
        if (in.ArtisteVatRegistered)
            ui->ArtisteVatRateNumberEdit->SetValue(in.ArtisteVatRate);
        ui->AgentVatCheckBox->setChecked(in.AgentVatRegistered);
        if (in.AgentVatRegistered)
            ui->AgentVatRateNumberEdit->SetValue(in.AgentVatRate);
        ui->RoundUpCheckBox->setChecked(in.RoundUp);
        if (in.RoundUp && in.CalculationType == ctGross) {
            // A step of 5 looks for the item "5". findText gives -1 for a step not in the list,
            // and the combo then keeps its present item.
            const int step = ui->RoundUpSearchCombo->findText(QString::number(in.RoundUpStep));
            if (step >= 0)
                ui->RoundUpSearchCombo->SetItemIndex(step);
        }
        UpdateControlStates();
        activateWindow();
        raise();

        SayReopenedCurrency(quote);
        // The quote's own deal and artiste; the artiste's standing terms don't replace them.
        deal_ = quote.Deal;
        if (!FindCurrency(deal_.Currency))
            deal_.Currency = DefaultCurrency();
        artiste_->setText(quote.Artiste);
        // Marks the name as applied, so leaving the artiste field later doesn't run ArtisteChosen
        // over this quote's deal.
        appliedArtiste_ = quote.Artiste;

        // Emptied first, because a refused calculation returns without touching calculated_. A
        // value found afterwards therefore comes from this calculation, and only then are the
        // figures compared.
        calculated_.reset();
        CalculateBitBtnClick();
        savedAs_ = quote;
        if (calculated_)
            SayReopenedFigures(quote, *calculated_);
    });
}
