<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DealDocumentWriter</name>
    <message>
        <source>Quote</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Fee and expenses</source>
        <translation>Gage en onkosten</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gage</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Factuurtotaal</translation>
    </message>
    <message>
        <source>Withholding tax</source>
        <translation>Bronbelasting</translation>
    </message>
    <message>
        <source>No tax is withheld from this fee.</source>
        <translation>Op deze gage wordt geen bronbelasting ingehouden.</translation>
    </message>
    <message>
        <source>You withhold this tax from your payment to us and pay it to the tax office.</source>
        <translation>U houdt deze bronbelasting in op uw betaling aan ons en draagt die af aan de Belastingdienst.</translation>
    </message>
    <message>
        <source>You pay us</source>
        <translation>U betaalt ons</translation>
    </message>
    <message>
        <source>The fee is agreed net of tax: you pay the withholding tax to the tax office on top of the invoice total, which you pay us in full.</source>
        <translation>De gage is als netto-afspraak overeengekomen: u betaalt de bronbelasting bovenop het factuurtotaal aan de Belastingdienst, en het factuurtotaal betaalt u ons volledig.</translation>
    </message>
    <message>
        <source>Withholding tax to the tax office</source>
        <translation>Bronbelasting aan de Belastingdienst</translation>
    </message>
    <message>
        <source>Your total cost</source>
        <translation>Uw totale kosten</translation>
    </message>
    <message>
        <source>Invoice total, paid to us</source>
        <translation>Factuurtotaal, aan ons betaald</translation>
    </message>
    <message>
        <source>Withholding tax, paid to the tax office</source>
        <translation>Bronbelasting, aan de Belastingdienst betaald</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Betalingsschema</translation>
    </message>
    <message>
        <source>Artiste Statement</source>
        <translation>Afrekening voor de artiest</translation>
    </message>
    <message>
        <source>Commission (%1)</source>
        <translation>Commissie (%1)</translation>
    </message>
    <message>
        <source>VAT on the commission (%1)</source>
        <translation>Btw over de commissie (%1)</translation>
    </message>
    <message>
        <source>Nett fee</source>
        <translation>Nettogage</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Onkosten</translation>
    </message>
    <message>
        <source>Commission on expenses (%1)</source>
        <translation>Commissie over onkosten (%1)</translation>
    </message>
    <message>
        <source>VAT on that commission (%1)</source>
        <translation>Btw over die commissie (%1)</translation>
    </message>
    <message>
        <source>Expenses due to you</source>
        <translation>Onkosten die u toekomen</translation>
    </message>
    <message>
        <source>The client withholds this tax from its payment and pays it to the tax office.</source>
        <translation>De opdrachtgever houdt deze bronbelasting in op zijn betaling en draagt die af aan de Belastingdienst.</translation>
    </message>
    <message>
        <source>Withheld by the client</source>
        <translation>Bronbelasting ingehouden door de opdrachtgever</translation>
    </message>
    <message>
        <source>The fee is agreed net of tax: the client pays this tax to the tax office on top of the fee, and nothing is withheld from what is due to you.</source>
        <translation>De gage is als netto-afspraak overeengekomen: de opdrachtgever betaalt deze belasting bovenop de gage aan de Belastingdienst, en op wat u toekomt wordt niets ingehouden.</translation>
    </message>
    <message>
        <source>Paid by the client to the tax office</source>
        <translation>Door de opdrachtgever aan de Belastingdienst betaald</translation>
    </message>
    <message>
        <source>Due to you</source>
        <translation>Wat u toekomt</translation>
    </message>
    <message>
        <source>The client&apos;s payments</source>
        <translation>Betalingen van de opdrachtgever</translation>
    </message>
    <message>
        <source>Paid by the client</source>
        <translation>Betaald door de opdrachtgever</translation>
    </message>
    <message>
        <source>Commission and its VAT</source>
        <translation>Commissie en de btw daarover</translation>
    </message>
    <message>
        <source>VAT number: %1</source>
        <translation>Btw-nummer: %1</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Date issued</source>
        <translation>Datum van uitgifte</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Opdrachtgever</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Datum van het optreden</translation>
    </message>
    <message>
        <source>VAT on the fee (%1)</source>
        <translation>Btw over de gage (%1)</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Onkost</translation>
    </message>
    <message>
        <source>%1 (no withholding)</source>
        <translation>%1 (zonder bronbelasting)</translation>
    </message>
    <message>
        <source>VAT on the expenses (%1)</source>
        <translation>Btw over de onkosten (%1)</translation>
    </message>
    <message>
        <source>%1: nil up to %2</source>
        <translation>%1: nihil tot %2</translation>
    </message>
    <message>
        <source>%1: %2 of the fee grossed up</source>
        <translation>%1: %2 van de opgehoogde gage</translation>
    </message>
    <message>
        <source>%1: %2 of the fee and expenses grossed up</source>
        <translation>%1: %2 van de opgehoogde gage en onkosten</translation>
    </message>
    <message>
        <source>%1: %2 of the fee</source>
        <translation>%1: %2 van de gage</translation>
    </message>
    <message>
        <source>%1: %2 of the fee and expenses</source>
        <translation>%1: %2 van de gage en onkosten</translation>
    </message>
    <message>
        <source>1 day before the engagement</source>
        <translation>1 dag voor het optreden</translation>
    </message>
    <message>
        <source>%1 days before the engagement</source>
        <translation>%1 dagen voor het optreden</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Withholding</source>
        <translation>Bronbelasting</translation>
    </message>
    <message>
        <source>Payable</source>
        <translation>Te betalen</translation>
    </message>
    <message>
        <source>Deposit (%1)</source>
        <translation>Aanbetaling (%1)</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Aanbetaling</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restbedrag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>%1 %2 to 1 %3</source>
        <translation>%1 %2 voor 1 %3</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>At %1; each amount is converted on its own.</source>
        <translation>Tegen %1; elk bedrag wordt afzonderlijk omgerekend.</translation>
    </message>
    <message>
        <source>At %1, the rate of %2; each amount is converted on its own.</source>
        <translation>Tegen %1, de koers van %2; elk bedrag wordt afzonderlijk omgerekend.</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>De btw is buiten beschouwing gelaten, omdat bureau en artiest beide btw-plichtig zijn.</translation>
    </message>
    <message>
        <source>Client Quote</source>
        <translation>Offerte voor de opdrachtgever</translation>
    </message>
</context>
<context>
    <name>DocumentLanguage</name>
    <message>
        <source>Document language</source>
        <translation>Taal van het document</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>T&amp;aal:</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>PagedDocument</name>
    <message>
        <source>the page could not be started</source>
        <translation>de pagina kon niet worden begonnen</translation>
    </message>
    <message>
        <source>the notes are too long to lay out on pages</source>
        <translation>de notities zijn te lang om op pagina&apos;s te zetten</translation>
    </message>
    <message>
        <source>Laying out the notes...</source>
        <translation>De notities worden opgemaakt...</translation>
    </message>
    <message>
        <source>Page %1 of %2...</source>
        <translation>Pagina %1 van %2...</translation>
    </message>
    <message>
        <source>page %1 could not be started</source>
        <translation>pagina %1 kon niet worden begonnen</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>de pagina&apos;s konden niet worden afgerond</translation>
    </message>
</context>
<context>
    <name>QuoteSheet</name>
    <message>
        <source>Gross Fee</source>
        <translation>Brutogage</translation>
    </message>
    <message>
        <source>Gross Fee VAT</source>
        <translation>Btw over de brutogage</translation>
    </message>
    <message>
        <source>Total Fee</source>
        <translation>Totale gage</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Commissie</translation>
    </message>
    <message>
        <source>Commission VAT</source>
        <translation>Btw over de commissie</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Totale commissie</translation>
    </message>
    <message>
        <source>Nett Fee</source>
        <translation>Nettogage</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Offerte</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>Niet btw-plichtig</translation>
    </message>
    <message>
        <source>VAT number: %1</source>
        <translation>Btw-nummer: %1</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Date issued</source>
        <translation>Datum van uitgifte</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Opdrachtgever</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Datum van het optreden</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berekening</translation>
    </message>
    <message>
        <source>Calculation type</source>
        <translation>Berekeningswijze</translation>
    </message>
    <message>
        <source>Nett</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Agency commission rate</source>
        <translation>Commissiepercentage van het bureau</translation>
    </message>
    <message>
        <source>Artiste VAT</source>
        <translation>Btw van de artiest</translation>
    </message>
    <message>
        <source>Agent VAT</source>
        <translation>Btw van het bureau</translation>
    </message>
    <message>
        <source>Gross fee rounded up to a multiple of</source>
        <translation>Brutogage naar boven afgerond op een veelvoud van</translation>
    </message>
    <message>
        <source>Amounts (%1)</source>
        <translation>Bedragen (%1)</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>De btw is buiten beschouwing gelaten, omdat bureau en artiest beide btw-plichtig zijn.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
</context>
</TS>
