<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DealDocumentWriter</name>
    <message>
        <source>Quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Fee and expenses</source>
        <translation>Gage und Spesen</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gage</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Rechnungsbetrag</translation>
    </message>
    <message>
        <source>Withholding tax</source>
        <translation>Abzugsteuer</translation>
    </message>
    <message>
        <source>No tax is withheld from this fee.</source>
        <translation>Von dieser Gage wird keine Abzugsteuer einbehalten.</translation>
    </message>
    <message>
        <source>You withhold this tax from your payment to us and pay it to the tax office.</source>
        <translation>Sie behalten diese Abzugsteuer von Ihrer Zahlung an uns ein und führen sie an das Finanzamt ab.</translation>
    </message>
    <message>
        <source>You pay us</source>
        <translation>Sie zahlen uns</translation>
    </message>
    <message>
        <source>The fee is agreed net of tax: you pay the withholding tax to the tax office on top of the invoice total, which you pay us in full.</source>
        <translation>Die Gage ist als Nettovereinbarung vereinbart: Sie zahlen die Abzugsteuer zusätzlich zum Rechnungsbetrag an das Finanzamt und zahlen uns den Rechnungsbetrag in voller Höhe.</translation>
    </message>
    <message>
        <source>Withholding tax to the tax office</source>
        <translation>Abzugsteuer an das Finanzamt</translation>
    </message>
    <message>
        <source>Your total cost</source>
        <translation>Ihre Gesamtkosten</translation>
    </message>
    <message>
        <source>Invoice total, paid to us</source>
        <translation>Rechnungsbetrag, an uns gezahlt</translation>
    </message>
    <message>
        <source>Withholding tax, paid to the tax office</source>
        <translation>Abzugsteuer, an das Finanzamt gezahlt</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>Artiste Statement</source>
        <translation>Künstlerabrechnung</translation>
    </message>
    <message>
        <source>Commission (%1)</source>
        <translation>Provision (%1)</translation>
    </message>
    <message>
        <source>VAT on the commission (%1)</source>
        <translation>USt auf die Provision (%1)</translation>
    </message>
    <message>
        <source>Nett fee</source>
        <translation>Nettogage</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Spesen</translation>
    </message>
    <message>
        <source>Commission on expenses (%1)</source>
        <translation>Provision auf Spesen (%1)</translation>
    </message>
    <message>
        <source>VAT on that commission (%1)</source>
        <translation>USt auf diese Provision (%1)</translation>
    </message>
    <message>
        <source>Expenses due to you</source>
        <translation>Ihnen zustehende Spesen</translation>
    </message>
    <message>
        <source>The client withholds this tax from its payment and pays it to the tax office.</source>
        <translation>Der Veranstalter behält diese Abzugsteuer von seiner Zahlung ein und führt sie an das Finanzamt ab.</translation>
    </message>
    <message>
        <source>Withheld by the client</source>
        <translation>Vom Veranstalter einbehaltene Abzugsteuer</translation>
    </message>
    <message>
        <source>The fee is agreed net of tax: the client pays this tax to the tax office on top of the fee, and nothing is withheld from what is due to you.</source>
        <translation>Die Gage ist als Nettovereinbarung vereinbart: Der Veranstalter zahlt diese Steuer zusätzlich zur Gage an das Finanzamt, und von dem, was Ihnen zusteht, wird nichts einbehalten.</translation>
    </message>
    <message>
        <source>Paid by the client to the tax office</source>
        <translation>Vom Veranstalter an das Finanzamt gezahlt</translation>
    </message>
    <message>
        <source>Due to you</source>
        <translation>Ihr Anspruch</translation>
    </message>
    <message>
        <source>The client&apos;s payments</source>
        <translation>Zahlungen des Veranstalters</translation>
    </message>
    <message>
        <source>Paid by the client</source>
        <translation>Vom Veranstalter gezahlt</translation>
    </message>
    <message>
        <source>Commission and its VAT</source>
        <translation>Provision und ihre USt</translation>
    </message>
    <message>
        <source>VAT number: %1</source>
        <translation>USt-IdNr.: %1</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Date issued</source>
        <translation>Ausstellungsdatum</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Veranstalter</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Auftrittsdatum</translation>
    </message>
    <message>
        <source>VAT on the fee (%1)</source>
        <translation>USt auf die Gage (%1)</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Spese</translation>
    </message>
    <message>
        <source>%1 (no withholding)</source>
        <translation>%1 (ohne Abzugsteuer)</translation>
    </message>
    <message>
        <source>VAT on the expenses (%1)</source>
        <translation>USt auf die Spesen (%1)</translation>
    </message>
    <message>
        <source>%1: nil up to %2</source>
        <translation>%1: keine bis %2</translation>
    </message>
    <message>
        <source>%1: %2 of the fee grossed up</source>
        <translation>%1: %2 der hochgerechneten Gage</translation>
    </message>
    <message>
        <source>%1: %2 of the fee and expenses grossed up</source>
        <translation>%1: %2 der hochgerechneten Gage und Spesen</translation>
    </message>
    <message>
        <source>%1: %2 of the fee</source>
        <translation>%1: %2 der Gage</translation>
    </message>
    <message>
        <source>%1: %2 of the fee and expenses</source>
        <translation>%1: %2 der Gage und Spesen</translation>
    </message>
    <message>
        <source>1 day before the engagement</source>
        <translation>1 Tag vor dem Auftritt</translation>
    </message>
    <message>
        <source>%1 days before the engagement</source>
        <translation>%1 Tage vor dem Auftritt</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Withholding</source>
        <translation>Abzugsteuer</translation>
    </message>
    <message>
        <source>Payable</source>
        <translation>Zahlbetrag</translation>
    </message>
    <message>
        <source>Deposit (%1)</source>
        <translation>Anzahlung (%1)</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restbetrag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>%1 %2 to 1 %3</source>
        <translation>%1 %2 für 1 %3</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>At %1; each amount is converted on its own.</source>
        <translation>Zu %1; jeder Betrag wird für sich umgerechnet.</translation>
    </message>
    <message>
        <source>At %1, the rate of %2; each amount is converted on its own.</source>
        <translation>Zu %1, dem Kurs vom %2; jeder Betrag wird für sich umgerechnet.</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>Die USt wurde nicht berücksichtigt, da Agentur und Künstler beide umsatzsteuerpflichtig sind.</translation>
    </message>
    <message>
        <source>Client Quote</source>
        <translation>Angebot für den Veranstalter</translation>
    </message>
</context>
<context>
    <name>DocumentLanguage</name>
    <message>
        <source>Document language</source>
        <translation>Sprache des Dokuments</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>Sp&amp;rache:</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
</context>
<context>
    <name>PagedDocument</name>
    <message>
        <source>the page could not be started</source>
        <translation>die Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the notes are too long to lay out on pages</source>
        <translation>die Notizen sind zu lang, um sie auf Seiten zu setzen</translation>
    </message>
    <message>
        <source>Laying out the notes...</source>
        <translation>Die Notizen werden gesetzt...</translation>
    </message>
    <message>
        <source>Page %1 of %2...</source>
        <translation>Seite %1 von %2...</translation>
    </message>
    <message>
        <source>page %1 could not be started</source>
        <translation>Seite %1 konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>die Seiten konnten nicht abgeschlossen werden</translation>
    </message>
</context>
<context>
    <name>QuoteSheet</name>
    <message>
        <source>Gross Fee</source>
        <translation>Bruttogage</translation>
    </message>
    <message>
        <source>Gross Fee VAT</source>
        <translation>USt auf die Bruttogage</translation>
    </message>
    <message>
        <source>Total Fee</source>
        <translation>Gesamtgage</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Provision</translation>
    </message>
    <message>
        <source>Commission VAT</source>
        <translation>USt auf die Provision</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Gesamtprovision</translation>
    </message>
    <message>
        <source>Nett Fee</source>
        <translation>Nettogage</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>Nicht umsatzsteuerpflichtig</translation>
    </message>
    <message>
        <source>VAT number: %1</source>
        <translation>USt-IdNr.: %1</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Date issued</source>
        <translation>Ausstellungsdatum</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Veranstalter</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Auftrittsdatum</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Calculation type</source>
        <translation>Berechnungsart</translation>
    </message>
    <message>
        <source>Nett</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>Agency commission rate</source>
        <translation>Provisionssatz der Agentur</translation>
    </message>
    <message>
        <source>Artiste VAT</source>
        <translation>USt des Künstlers</translation>
    </message>
    <message>
        <source>Agent VAT</source>
        <translation>USt der Agentur</translation>
    </message>
    <message>
        <source>Gross fee rounded up to a multiple of</source>
        <translation>Bruttogage aufgerundet auf ein Vielfaches von</translation>
    </message>
    <message>
        <source>Amounts (%1)</source>
        <translation>Beträge (%1)</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>Die USt wurde nicht berücksichtigt, da Agentur und Künstler beide umsatzsteuerpflichtig sind.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
</TS>
