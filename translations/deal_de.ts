<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TDealDialog</name>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Commissionable</source>
        <translation>Provisionspflichtig</translation>
    </message>
    <message>
        <source>Withholding Applies</source>
        <translation>Abzugsteuer fällig</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>Spese hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Re&amp;move Expense</source>
        <translation>Spese &amp;entfernen</translation>
    </message>
    <message>
        <source>Rate %</source>
        <translation>Satz %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Freigrenze</translation>
    </message>
    <message>
        <source>On Fee + Expenses</source>
        <translation>Auf Gage + Spesen</translation>
    </message>
    <message>
        <source>Add Pre&amp;set</source>
        <translation>Vorlage ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Add &amp;Withholding</source>
        <translation>Abzugsteuer hinzufü&amp;gen</translation>
    </message>
    <message>
        <source>Remo&amp;ve Withholding</source>
        <translation>Abzugsteuer en&amp;tfernen</translation>
    </message>
    <message>
        <source>&amp;Net of tax (the client bears the tax)</source>
        <translation>&amp;Nettovereinbarung (der Veranstalter trägt die Steuer)</translation>
    </message>
    <message>
        <source>&amp;Deposit:</source>
        <translation>Anzah&amp;lung:</translation>
    </message>
    <message>
        <source>Exchange &amp;rate to:</source>
        <translation>&amp;Wechselkurs zu:</translation>
    </message>
    <message>
        <source>Deal Details</source>
        <translation>Details der Vereinbarung</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Base currency</source>
        <translation>Basiswährung</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Spesen</translation>
    </message>
    <message>
        <source>Withholdings</source>
        <translation>Abzugsteuern</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>% of the invoice</source>
        <translation>% der Rechnung</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Deposit as</source>
        <translation>Anzahlung als</translation>
    </message>
    <message>
        <source>on the date</source>
        <translation>am Datum</translation>
    </message>
    <message>
        <source>days before the engagement</source>
        <translation>Tage vor dem Auftritt</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>2026-12-31 or 14</source>
        <translation>2026-12-31 oder 14</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Wechselkurs</translation>
    </message>
    <message>
        <source>Exchange rate date</source>
        <translation>Datum des Wechselkurses</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>Wäh&amp;rung:</translation>
    </message>
    <message>
        <source>E&amp;xpenses the client reimburses:</source>
        <translation>&amp;Spesen, die der Veranstalter erstattet:</translation>
    </message>
    <message>
        <source>Pr&amp;eset:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>W&amp;ithholding taxes:</source>
        <translation>&amp;Abzugsteuern:</translation>
    </message>
    <message>
        <source>&amp;Payable:</source>
        <translation>&amp;Fällig:</translation>
    </message>
    <message>
        <source>Ra&amp;te:</source>
        <translation>&amp;Kurs:</translation>
    </message>
    <message>
        <source>&amp;On:</source>
        <translation>Vo&amp;m:</translation>
    </message>
    <message>
        <source>Withholding</source>
        <translation>Abzugsteuer</translation>
    </message>
    <message>
        <source>Deposit and currency</source>
        <translation>Anzahlung und Währung</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; has its threshold in %2 and the deal is in %3: type the threshold in %3.</source>
        <translation>Die Vorlage „%1“ hat ihre Freigrenze in %2, die Vereinbarung ist in %3: Geben Sie die Freigrenze in %3 ein.</translation>
    </message>
    <message>
        <source>The expense &apos;%1&apos; has no amount.</source>
        <translation>Die Spese „%1“ hat keinen Betrag.</translation>
    </message>
    <message>
        <source>The withholding &apos;%1&apos; has no rate.</source>
        <translation>Die Abzugsteuer „%1“ hat keinen Satz.</translation>
    </message>
    <message>
        <source>Give the deposit, as a percentage or an amount.</source>
        <translation>Geben Sie die Anzahlung an, als Prozentsatz oder als Betrag.</translation>
    </message>
    <message>
        <source>The deposit&apos;s due date &apos;%1&apos; is not a date (as 2026-12-31).</source>
        <translation>Das Fälligkeitsdatum der Anzahlung „%1“ ist kein Datum (etwa 2026-12-31).</translation>
    </message>
    <message>
        <source>The deposit&apos;s days before the engagement &apos;%1&apos; is not a number of days (as 14).</source>
        <translation>Die Tage der Anzahlung vor dem Auftritt „%1“ sind keine Anzahl von Tagen (etwa 14).</translation>
    </message>
    <message>
        <source>Give the exchange rate to %1.</source>
        <translation>Geben Sie den Wechselkurs zu %1 an.</translation>
    </message>
    <message>
        <source>The exchange rate&apos;s date &apos;%1&apos; is not a date (as 2026-12-31).</source>
        <translation>Das Datum des Wechselkurses „%1“ ist kein Datum (etwa 2026-12-31).</translation>
    </message>
</context>
</TS>
