<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Batch</name>
    <message>
        <source>holds a NUL byte</source>
        <translation>enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1 (the header row): %2</source>
        <translation>Zeile %1 (die Kopfzeile): %2</translation>
    </message>
    <message>
        <source>a column %1, one of those varnaby-calc adds</source>
        <translation>eine Spalte %1, die varnaby-calc selbst anfügt</translation>
    </message>
    <message>
        <source>the column %1 twice</source>
        <translation>die Spalte %1 doppelt</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>keine Spalte %1</translation>
    </message>
    <message>
        <source>the input has no header row</source>
        <translation>die Eingabe hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>longer than 1 MiB</source>
        <translation>länger als 1 MiB</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Run &apos;varnaby-calc --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;varnaby-calc --help&apos;.</translation>
    </message>
    <message>
        <source>%1 of %2 row failed; stopped at the first</source>
        <translation>%1 von %2 Zeile fehlgeschlagen; bei der ersten angehalten</translation>
    </message>
    <message>
        <source>%1 of %2 row failed</source>
        <translation>%1 von %2 Zeile fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 of %2 rows failed; stopped at the first</source>
        <translation>%1 von %2 Zeilen fehlgeschlagen; bei der ersten angehalten</translation>
    </message>
    <message>
        <source>%1 of %2 rows failed</source>
        <translation>%1 von %2 Zeilen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Die Version des Programms anzeigen und beenden</translation>
    </message>
    <message>
        <source>gross or nett</source>
        <translation>gross oder nett</translation>
    </message>
    <message>
        <source>the fee, as 1000 or 1213.96</source>
        <translation>die Gage, z. B. 1000 oder 1213.96</translation>
    </message>
    <message>
        <source>the agency&apos;s commission rate, in percent</source>
        <translation>der Provisionssatz der Agentur, in Prozent</translation>
    </message>
    <message>
        <source>the artiste is VAT registered, at this rate in percent</source>
        <translation>der Künstler ist umsatzsteuerpflichtig, zu diesem Satz in Prozent</translation>
    </message>
    <message>
        <source>the agent is VAT registered, at this rate in percent</source>
        <translation>die Agentur ist umsatzsteuerpflichtig, zu diesem Satz in Prozent</translation>
    </message>
    <message>
        <source>gross only: raise the gross to a multiple of STEP whole units</source>
        <translation>nur bei gross: die Bruttogage auf ein Vielfaches von STEP ganzen Einheiten anheben</translation>
    </message>
    <message>
        <source>text (the window&apos;s report, the default), csv, tsv or json</source>
        <translation>text (der Bericht des Fensters, Vorgabe), csv, tsv oder json</translation>
    </message>
    <message>
        <source>calculate each row of a CSV file (-: standard input)</source>
        <translation>jede Zeile einer CSV-Datei berechnen (-: Standardeingabe)</translation>
    </message>
    <message>
        <source>with --batch: stop at the first row that fails</source>
        <translation>mit --batch: bei der ersten fehlerhaften Zeile anhalten</translation>
    </message>
    <message>
        <source>an expense the client reimburses (repeat for each); suffixes :label=TEXT, :commission (commission is taken on it), :no-withholding (outside the withholding base)</source>
        <translation>Spesen, die der Veranstalter erstattet (für jede Position wiederholen); Zusätze :label=TEXT, :commission (Provision wird darauf berechnet), :no-withholding (außerhalb der Bemessungsgrundlage der Abzugsteuer)</translation>
    </message>
    <message>
        <source>a tax withheld at source, in percent (repeat for each); suffixes :threshold=AMOUNT (nil up to it), :base=fee|fee+expenses (fee unless given), :label=TEXT</source>
        <translation>eine Abzugsteuer, in Prozent (für jede wiederholen); Zusätze :threshold=AMOUNT (Freigrenze: bis dahin keine Steuer), :base=fee|fee+expenses (Gage oder Gage und Spesen; ohne Angabe die Gage), :label=TEXT</translation>
    </message>
    <message>
        <source>a withholding from the presets: uk-feu, de-50a, us-1441</source>
        <translation>eine Abzugsteuer aus den Vorlagen: uk-feu, de-50a, us-1441</translation>
    </message>
    <message>
        <source>the fee is net of withholding: the client bears the tax</source>
        <translation>die Gage ist netto nach Abzugsteuer (Nettovereinbarung): der Veranstalter trägt die Steuer</translation>
    </message>
    <message>
        <source>a deposit of the invoice total, as a percentage (30%) or an amount</source>
        <translation>eine Anzahlung auf den Rechnungsbetrag, als Prozentsatz (30%) oder Betrag</translation>
    </message>
    <message>
        <source>the deal&apos;s currency, an ISO 4217 code (default: the locale&apos;s)</source>
        <translation>die Währung der Vereinbarung, ein ISO-4217-Code (Vorgabe: die der Ländereinstellung)</translation>
    </message>
    <message>
        <source>the exchange rate to the base currency (base units per deal unit)</source>
        <translation>der Wechselkurs zur Basiswährung (Basiseinheiten je Einheit der Vereinbarung)</translation>
    </message>
    <message>
        <source>the agency&apos;s base currency for --rate (default: the locale&apos;s)</source>
        <translation>die Basiswährung der Agentur für --rate (Vorgabe: die der Ländereinstellung)</translation>
    </message>
    <message>
        <source>--batch takes no TYPE, FEE, rates, step, deal options or --format; the rows give them</source>
        <translation>--batch nimmt kein TYPE, keine FEE (Gage), keine Sätze, keinen Schritt, keine Optionen der Vereinbarung und kein --format; die Zeilen geben sie an</translation>
    </message>
    <message>
        <source>--strict goes with --batch only</source>
        <translation>--strict gibt es nur mit --batch</translation>
    </message>
    <message>
        <source>--base-currency goes with --rate or --batch</source>
        <translation>--base-currency (Basiswährung) gibt es nur mit --rate oder --batch</translation>
    </message>
    <message>
        <source>give TYPE and FEE (or --batch FILE)</source>
        <translation>Geben Sie TYPE und FEE (die Gage) an (oder --batch FILE)</translation>
    </message>
    <message>
        <source>give the commission rate: --commission RATE</source>
        <translation>Geben Sie den Provisionssatz an: --commission RATE</translation>
    </message>
    <message>
        <source>Works out an artiste&apos;s gross and nett fees, the agency&apos;s commission and the VAT on each,
with exactly the rules and figures of Varnaby&apos;s window.
</source>
        <translation>Berechnet Brutto- und Nettogage eines Künstlers, die Provision der Agentur und die USt
auf beides, mit genau den Regeln und Zahlen des Fensters von Varnaby.
</translation>
    </message>
    <message>
        <source>TYPE is gross (FEE is the nett fee the artiste is to have; the gross is worked out) or
nett (FEE is the gross fee). Numbers are plain decimals with a point (1213.96), whatever
the locale; a negative fee is a credit note. A party given no VAT rate is not VAT
registered.
</source>
        <translation>TYPE ist gross (FEE ist die Nettogage, die der Künstler erhalten soll; die Bruttogage wird
berechnet) oder nett (FEE ist die Bruttogage). Zahlen sind einfache Dezimalzahlen mit
Punkt (1213.96), unabhängig von der Ländereinstellung; eine negative Gage ist eine
Gutschrift. Eine Partei ohne USt-Satz ist nicht umsatzsteuerpflichtig.
</translation>
    </message>
    <message>
        <source>The deal options add expenses, withholding taxes, a deposit and currencies, worked
exactly: amounts to the currency&apos;s minor unit, rates to 4 decimals, an exchange rate to
6; more decimals are refused. Each amount is rounded once, half away from zero.
</source>
        <translation>Die Optionen der Vereinbarung (DEAL OPTIONS) fügen Spesen, Abzugsteuern, eine Anzahlung
und Währungen hinzu, exakt berechnet: Beträge auf die kleinste Einheit der Währung, Sätze
auf 4 Nachkommastellen, ein Wechselkurs auf 6; mehr Nachkommastellen werden abgelehnt.
Jeder Betrag wird einmal gerundet, bei der Hälfte von null weg.
</translation>
    </message>
    <message>
        <source>Batch: FILE (or - for standard input) is CSV with a header row naming these columns, in
any order and any case; other columns are passed through:
  fee, type, commission_rate   needed in every row
  artiste_vat_rate, agent_vat_rate   empty or absent: not VAT registered
  round_to   a gross calculation&apos;s rounding step; empty or absent: none
Numbers in a batch are read with a point as the decimal separator whatever the locale.
The output is CSV: each row as read, then gross_fee, gross_fee_vat, total_fee,
commission, commission_vat, total_commission, nett_fee as exact plain decimals, and an
error column (&quot;line N: ...&quot;) for a row that failed.
</source>
        <translation>Batch: FILE (oder - für die Standardeingabe) ist CSV mit einer Kopfzeile, die diese Spalten
in beliebiger Reihenfolge und Schreibweise nennt; andere Spalten werden durchgereicht:
  fee, type, commission_rate   in jeder Zeile nötig (Gage, Art, Provisionssatz)
  artiste_vat_rate, agent_vat_rate   leer oder fehlend: nicht umsatzsteuerpflichtig
  round_to   der Rundungsschritt einer Berechnung gross; leer oder fehlend: keiner
Zahlen in einem Batch werden mit Punkt als Dezimaltrennzeichen gelesen, unabhängig von der
Ländereinstellung. Die Ausgabe ist CSV: jede Zeile wie gelesen, dann gross_fee,
gross_fee_vat, total_fee, commission, commission_vat, total_commission, nett_fee als exakte
einfache Dezimalzahlen und eine Spalte error (&quot;line N: ...&quot;) für eine fehlgeschlagene Zeile.
</translation>
    </message>
    <message>
        <source>A deal&apos;s columns, each optional: expenses (an expense, not commissionable, withheld on),
commissionable_expenses, expenses_without_withholding (outside the withholding base),
withholding_rate, withholding_threshold, withholding_base (fee or fee+expenses),
net_of_tax (yes or no), deposit (PERCENT% or an amount), currency, rate (to the base
currency of --base-currency). With any of them, each row also gets expenses_total,
expenses_vat, expenses_commission, expenses_commission_vat, withholding, invoice_total,
client_pays, client_cost, agency_total, artiste_due, the deposit&apos;s and the balance&apos;s
amount, withholding and payable, and base_ figures where a rate is given.
</source>
        <translation>Die Spalten einer Vereinbarung, jede optional: expenses (Spesen ohne Provision, mit
Abzugsteuer), commissionable_expenses, expenses_without_withholding (außerhalb der
Bemessungsgrundlage der Abzugsteuer), withholding_rate, withholding_threshold,
withholding_base (fee oder fee+expenses: Gage oder Gage und Spesen), net_of_tax (yes oder
no), deposit (Anzahlung: PERCENT% oder ein Betrag), currency (Währung), rate (zur
Basiswährung von --base-currency). Mit einer davon erhält jede Zeile außerdem
expenses_total, expenses_vat, expenses_commission, expenses_commission_vat, withholding,
invoice_total, client_pays, client_cost, agency_total, artiste_due, Betrag, Abzugsteuer und
Zahlbetrag von Anzahlung und Restbetrag sowie base_-Zahlen, wo ein Kurs angegeben ist.
</translation>
    </message>
    <message>
        <source>Withholding presets are starting points: check the current rules before relying on
one. uk-feu: UK Foreign Entertainers Unit, 20 % of fee and expenses; de-50a: Germany
section 50a, 15.825 % of the fee above EUR 250 (travel and accommodation expenses left
out); us-1441: United States, 30 % of fee and expenses.
</source>
        <translation>Vorlagen für Abzugsteuern sind Ausgangspunkte: Prüfen Sie die geltenden Regeln, bevor Sie
sich auf eine verlassen. uk-feu: UK Foreign Entertainers Unit, 20 % von Gage und Spesen;
de-50a: Deutschland, § 50a EStG, 15,825 % der Gage über 250 EUR (Reise- und
Übernachtungsspesen bleiben außen vor); us-1441: USA, 30 % von Gage und Spesen.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 the engagement or some rows failed (--strict: stopped at the
first); 2 a usage error (options, arguments, an unusable batch header or file);
3 reading or writing failed.</source>
        <translation>Rückgabewert: 0 erledigt; 1 die Berechnung oder einzelne Zeilen sind fehlgeschlagen
(--strict: bei der ersten angehalten); 2 ein Aufruffehler (Optionen, Argumente, eine
unbrauchbare Kopfzeile oder Datei im Batch); 3 Lesen oder Schreiben fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1: %3 fehlt (%2 erforderlich)</translation>
    </message>
    <message>
        <source>%1: At Most %2 required but received %3</source>
        <translation>%1: höchstens %2 erlaubt, aber %3 angegeben</translation>
    </message>
    <message>
        <source>%1: %2 not in %3</source>
        <translation>%1: %2 ist nicht in %3</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Diese Argumente wurden nicht erwartet: %1</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Dieses Argument wurde nicht erwartet: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Deal</name>
    <message>
        <source>The %1 suffix %2 is not one of %3.</source>
        <translation>Der Zusatz %2 bei %1 ist unbekannt; möglich sind %3.</translation>
    </message>
    <message>
        <source>The currency %1 is not an ISO 4217 code Varnaby knows (as GBP, EUR or JPY).</source>
        <translation>Die Währung %1 ist kein ISO-4217-Code, den Varnaby kennt (wie GBP, EUR oder JPY).</translation>
    </message>
    <message>
        <source>There is no withholding preset %1; there are %2.</source>
        <translation>Es gibt keine Vorlage für Abzugsteuer %1; vorhanden sind %2.</translation>
    </message>
    <message>
        <source>The preset %1 has its threshold in %2 and the deal is in %3: give the withholding with --withholding and a threshold in %3.</source>
        <translation>Die Vorlage %1 hat ihre Freigrenze in %2, die Vereinbarung ist in %3: Geben Sie die Abzugsteuer mit --withholding und einer Freigrenze in %3 an.</translation>
    </message>
    <message>
        <source>label=..., commission and no-withholding</source>
        <translation>label=..., commission (Provision) und no-withholding (ohne Abzugsteuer)</translation>
    </message>
    <message>
        <source>A withholding&apos;s threshold can&apos;t be negative.</source>
        <translation>Die Freigrenze einer Abzugsteuer darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The withholding base %1 is neither fee nor fee+expenses.</source>
        <translation>Die Bemessungsgrundlage %1 der Abzugsteuer ist weder fee (Gage) noch fee+expenses (Gage und Spesen).</translation>
    </message>
    <message>
        <source>threshold=..., base=fee, base=fee+expenses and label=...</source>
        <translation>threshold=... (Freigrenze), base=fee (Gage), base=fee+expenses (Gage und Spesen) und label=...</translation>
    </message>
    <message>
        <source>An amount of the deal is too large to work out.</source>
        <translation>Ein Betrag der Vereinbarung ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>A withholding rate must be more than 0 % and less than 100 %.</source>
        <translation>Der Satz einer Abzugsteuer muss über 0 % und unter 100 % liegen.</translation>
    </message>
    <message>
        <source>Net of tax, the withholding rates must add up to less than 100 %.</source>
        <translation>Bei Nettovereinbarung müssen die Sätze der Abzugsteuer zusammen unter 100 % liegen.</translation>
    </message>
    <message>
        <source>A deposit must be more than 0 % and at most 100 % of the invoice total.</source>
        <translation>Eine Anzahlung muss über 0 % und höchstens 100 % des Rechnungsbetrags betragen.</translation>
    </message>
    <message>
        <source>A deposit must be more than nothing.</source>
        <translation>Eine Anzahlung muss größer als null sein.</translation>
    </message>
    <message>
        <source>The deposit is larger than the invoice total.</source>
        <translation>Die Anzahlung ist größer als der Rechnungsbetrag.</translation>
    </message>
    <message>
        <source>The deposit comes to nothing of the invoice total.</source>
        <translation>Die Anzahlung ergibt bei diesem Rechnungsbetrag null.</translation>
    </message>
    <message>
        <source>An exchange rate must be more than 0.</source>
        <translation>Ein Wechselkurs muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The %1 %2 is not a number (as %3).</source>
        <translation>%1 %2 ist keine Zahl (z. B. %3).</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimal.</source>
        <translation>%1 %2 hat mehr als %3 Nachkommastelle.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimals.</source>
        <translation>%1 %2 hat mehr als %3 Nachkommastellen.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimal, as %4 has.</source>
        <translation>%1 %2 hat mehr als %3 Nachkommastelle; %4 hat nur %3.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimals, as %4 has.</source>
        <translation>%1 %2 hat mehr als %3 Nachkommastellen; %4 hat nur %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is too large.</source>
        <translation>%1 %2 ist zu groß.</translation>
    </message>
</context>
<context>
    <name>Engagement</name>
    <message>
        <source>The %1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>The calculation type is missing: gross or nett.</source>
        <translation>Die Berechnungsart fehlt: gross oder nett.</translation>
    </message>
    <message>
        <source>The calculation type %1 is neither gross nor nett.</source>
        <translation>Die Berechnungsart %1 ist weder gross noch nett.</translation>
    </message>
    <message>
        <source>Only a gross calculation rounds up; a nett one takes no rounding step.</source>
        <translation>Nur eine Berechnung gross wird aufgerundet; eine Berechnung nett hat keinen Rundungsschritt.</translation>
    </message>
    <message>
        <source>The rounding step %1 is not a whole number from 1 to 2147483647.</source>
        <translation>Der Rundungsschritt %1 ist keine ganze Zahl von 1 bis 2147483647.</translation>
    </message>
    <message>
        <source>The %1 must be from 0 to 100 %.</source>
        <translation>%1 muss zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <source>You must enter a Fee to calculate.</source>
        <translation>Bitte geben Sie eine Gage ein, um zu berechnen.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>expense</source>
        <translation>Der Spesenbetrag</translation>
    </message>
    <message>
        <source>withholding rate</source>
        <translation>Der Satz der Abzugsteuer</translation>
    </message>
    <message>
        <source>withholding threshold</source>
        <translation>Die Freigrenze der Abzugsteuer</translation>
    </message>
    <message>
        <source>deposit</source>
        <translation>Die Anzahlung</translation>
    </message>
    <message>
        <source>deposit percentage</source>
        <translation>Der Prozentsatz der Anzahlung</translation>
    </message>
    <message>
        <source>exchange rate</source>
        <translation>Der Wechselkurs</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Die Gage</translation>
    </message>
    <message>
        <source>Agency Commission Rate</source>
        <translation>Der Provisionssatz der Agentur</translation>
    </message>
    <message>
        <source>Artiste Vat Rate</source>
        <translation>Der USt-Satz des Künstlers</translation>
    </message>
    <message>
        <source>Agent Vat Rate</source>
        <translation>Der USt-Satz der Agentur</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>The %1 %2 is not a number (digits with a point, as 1234.56).</source>
        <translation>%1 %2 ist keine Zahl (Ziffern mit Punkt, z. B. 1234.56).</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Expenses</source>
        <translation>Spesen</translation>
    </message>
    <message>
        <source>Expenses VAT</source>
        <translation>USt auf die Spesen</translation>
    </message>
    <message>
        <source>Commission on Expenses</source>
        <translation>Provision auf Spesen</translation>
    </message>
    <message>
        <source>Commission VAT on Expenses</source>
        <translation>USt auf die Provision auf Spesen</translation>
    </message>
    <message>
        <source>Withholding Tax</source>
        <translation>Abzugsteuer</translation>
    </message>
    <message>
        <source>Withholding Tax (%1)</source>
        <translation>Abzugsteuer (%1)</translation>
    </message>
    <message>
        <source>Withholding Tax in all</source>
        <translation>Abzugsteuer insgesamt</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Rechnungsbetrag</translation>
    </message>
    <message>
        <source>Client Pays (net of tax)</source>
        <translation>Veranstalter zahlt (Nettovereinbarung)</translation>
    </message>
    <message>
        <source>Client Pays</source>
        <translation>Veranstalter zahlt</translation>
    </message>
    <message>
        <source>Client&apos;s Cost with the Tax</source>
        <translation>Kosten des Veranstalters mit Steuer</translation>
    </message>
    <message>
        <source>Agency Total</source>
        <translation>Agentur gesamt</translation>
    </message>
    <message>
        <source>Due to Artiste</source>
        <translation>Auszahlung an Künstler</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Deposit Withholding</source>
        <translation>Abzugsteuer auf Anzahlung</translation>
    </message>
    <message>
        <source>Deposit Payable</source>
        <translation>Anzahlung zahlbar</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restbetrag</translation>
    </message>
    <message>
        <source>Balance Withholding</source>
        <translation>Abzugsteuer auf Restbetrag</translation>
    </message>
    <message>
        <source>Balance Payable</source>
        <translation>Restbetrag zahlbar</translation>
    </message>
    <message>
        <source>Invoice Total in %1</source>
        <translation>Rechnungsbetrag in %1</translation>
    </message>
    <message>
        <source>Withholding Tax in %1</source>
        <translation>Abzugsteuer in %1</translation>
    </message>
    <message>
        <source>Client Pays in %1</source>
        <translation>Veranstalter zahlt in %1</translation>
    </message>
    <message>
        <source>Agency Total in %1</source>
        <translation>Agentur gesamt in %1</translation>
    </message>
    <message>
        <source>Due to Artiste in %1</source>
        <translation>Auszahlung an Künstler in %1</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>Die USt wurde nicht berücksichtigt, da Agentur und Künstler beide umsatzsteuerpflichtig sind.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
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
</context>
</TS>
