<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TDealDialog</name>
    <message>
        <source>Label</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Commissionable</source>
        <translation>Commissie van toepassing</translation>
    </message>
    <message>
        <source>Withholding Applies</source>
        <translation>Bronbelasting van toepassing</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>Onkost &amp;toevoegen</translation>
    </message>
    <message>
        <source>Re&amp;move Expense</source>
        <translation>Onkost verwij&amp;deren</translation>
    </message>
    <message>
        <source>Rate %</source>
        <translation>Tarief %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>On Fee + Expenses</source>
        <translation>Over gage + onkosten</translation>
    </message>
    <message>
        <source>Add Pre&amp;set</source>
        <translation>Sjabloon toe&amp;passen</translation>
    </message>
    <message>
        <source>Add &amp;Withholding</source>
        <translation>Bronbelasting toevoe&amp;gen</translation>
    </message>
    <message>
        <source>Remo&amp;ve Withholding</source>
        <translation>Bronbelasting ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>&amp;Net of tax (the client bears the tax)</source>
        <translation>&amp;Netto-afspraak (de opdrachtgever draagt de belasting)</translation>
    </message>
    <message>
        <source>&amp;Deposit:</source>
        <translation>&amp;Aanbetaling:</translation>
    </message>
    <message>
        <source>Exchange &amp;rate to:</source>
        <translation>&amp;Wisselkoers naar:</translation>
    </message>
    <message>
        <source>Deal Details</source>
        <translation>Details van de afspraak</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Base currency</source>
        <translation>Basisvaluta</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Onkosten</translation>
    </message>
    <message>
        <source>Withholdings</source>
        <translation>Bronbelastingen</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Aanbetaling</translation>
    </message>
    <message>
        <source>% of the invoice</source>
        <translation>% van de factuur</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>bedrag</translation>
    </message>
    <message>
        <source>Deposit as</source>
        <translation>Aanbetaling als</translation>
    </message>
    <message>
        <source>on the date</source>
        <translation>op de datum</translation>
    </message>
    <message>
        <source>days before the engagement</source>
        <translation>dagen voor het optreden</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>2026-12-31 or 14</source>
        <translation>2026-12-31 of 14</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Wisselkoers</translation>
    </message>
    <message>
        <source>Exchange rate date</source>
        <translation>Datum van de wisselkoers</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Valuta:</translation>
    </message>
    <message>
        <source>E&amp;xpenses the client reimburses:</source>
        <translation>&amp;Onkosten die de opdrachtgever vergoedt:</translation>
    </message>
    <message>
        <source>Pr&amp;eset:</source>
        <translation>&amp;Sjabloon:</translation>
    </message>
    <message>
        <source>W&amp;ithholding taxes:</source>
        <translation>&amp;Bronbelastingen:</translation>
    </message>
    <message>
        <source>&amp;Payable:</source>
        <translation>Betaa&amp;lbaar:</translation>
    </message>
    <message>
        <source>Ra&amp;te:</source>
        <translation>&amp;Koers:</translation>
    </message>
    <message>
        <source>&amp;On:</source>
        <translation>P&amp;er:</translation>
    </message>
    <message>
        <source>Withholding</source>
        <translation>Bronbelasting</translation>
    </message>
    <message>
        <source>Deposit and currency</source>
        <translation>Aanbetaling en valuta</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; has its threshold in %2 and the deal is in %3: type the threshold in %3.</source>
        <translation>Het sjabloon &apos;%1&apos; heeft zijn drempel in %2 en de afspraak is in %3: voer de drempel in %3 in.</translation>
    </message>
    <message>
        <source>The expense &apos;%1&apos; has no amount.</source>
        <translation>De onkost &apos;%1&apos; heeft geen bedrag.</translation>
    </message>
    <message>
        <source>The withholding &apos;%1&apos; has no rate.</source>
        <translation>De bronbelasting &apos;%1&apos; heeft geen tarief.</translation>
    </message>
    <message>
        <source>Give the deposit, as a percentage or an amount.</source>
        <translation>Geef de aanbetaling op, als percentage of als bedrag.</translation>
    </message>
    <message>
        <source>The deposit&apos;s due date &apos;%1&apos; is not a date (as 2026-12-31).</source>
        <translation>De vervaldatum van de aanbetaling &apos;%1&apos; is geen datum (zoals 2026-12-31).</translation>
    </message>
    <message>
        <source>The deposit&apos;s days before the engagement &apos;%1&apos; is not a number of days (as 14).</source>
        <translation>De dagen van de aanbetaling voor het optreden &apos;%1&apos; zijn geen aantal dagen (zoals 14).</translation>
    </message>
    <message>
        <source>Give the exchange rate to %1.</source>
        <translation>Geef de wisselkoers naar %1 op.</translation>
    </message>
    <message>
        <source>The exchange rate&apos;s date &apos;%1&apos; is not a date (as 2026-12-31).</source>
        <translation>De datum van de wisselkoers &apos;%1&apos; is geen datum (zoals 2026-12-31).</translation>
    </message>
</context>
</TS>
