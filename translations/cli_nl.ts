<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Batch</name>
    <message>
        <source>holds a NUL byte</source>
        <translation>bevat een NUL-byte</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>line %1 (the header row): %2</source>
        <translation>regel %1 (de kopregel): %2</translation>
    </message>
    <message>
        <source>a column %1, one of those varnaby-calc adds</source>
        <translation>een kolom %1, een van de kolommen die varnaby-calc toevoegt</translation>
    </message>
    <message>
        <source>the column %1 twice</source>
        <translation>de kolom %1 twee keer</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>geen kolom %1</translation>
    </message>
    <message>
        <source>the input has no header row</source>
        <translation>de invoer heeft geen kopregel</translation>
    </message>
    <message>
        <source>longer than 1 MiB</source>
        <translation>langer dan 1 MiB</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Run &apos;varnaby-calc --help&apos; for more information.</source>
        <translation>Voer &apos;varnaby-calc --help&apos; uit voor meer informatie.</translation>
    </message>
    <message>
        <source>%1 of %2 row failed; stopped at the first</source>
        <translation>%1 van %2 regel mislukt; gestopt bij de eerste</translation>
    </message>
    <message>
        <source>%1 of %2 row failed</source>
        <translation>%1 van %2 regel mislukt</translation>
    </message>
    <message>
        <source>%1 of %2 rows failed; stopped at the first</source>
        <translation>%1 van %2 regels mislukt; gestopt bij de eerste</translation>
    </message>
    <message>
        <source>%1 of %2 rows failed</source>
        <translation>%1 van %2 regels mislukt</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>De versie van het programma tonen en afsluiten</translation>
    </message>
    <message>
        <source>gross or nett</source>
        <translation>gross of nett</translation>
    </message>
    <message>
        <source>the fee, as 1000 or 1213.96</source>
        <translation>de gage, zoals 1000 of 1213.96</translation>
    </message>
    <message>
        <source>the agency&apos;s commission rate, in percent</source>
        <translation>het commissiepercentage van het bureau, in procent</translation>
    </message>
    <message>
        <source>the artiste is VAT registered, at this rate in percent</source>
        <translation>de artiest is btw-plichtig, tegen dit tarief in procent</translation>
    </message>
    <message>
        <source>the agent is VAT registered, at this rate in percent</source>
        <translation>het bureau is btw-plichtig, tegen dit tarief in procent</translation>
    </message>
    <message>
        <source>gross only: raise the gross to a multiple of STEP whole units</source>
        <translation>alleen bij gross: de brutogage verhogen tot een veelvoud van STEP hele eenheden</translation>
    </message>
    <message>
        <source>text (the window&apos;s report, the default), csv, tsv or json</source>
        <translation>text (het rapport van het venster, standaard), csv, tsv of json</translation>
    </message>
    <message>
        <source>calculate each row of a CSV file (-: standard input)</source>
        <translation>elke regel van een CSV-bestand berekenen (-: standaardinvoer)</translation>
    </message>
    <message>
        <source>with --batch: stop at the first row that fails</source>
        <translation>met --batch: stoppen bij de eerste regel die mislukt</translation>
    </message>
    <message>
        <source>an expense the client reimburses (repeat for each); suffixes :label=TEXT, :commission (commission is taken on it), :no-withholding (outside the withholding base)</source>
        <translation>een onkost die de opdrachtgever vergoedt (herhaal voor elke); achtervoegsels :label=TEXT, :commission (er gaat commissie over), :no-withholding (buiten de grondslag van de bronbelasting)</translation>
    </message>
    <message>
        <source>a tax withheld at source, in percent (repeat for each); suffixes :threshold=AMOUNT (nil up to it), :base=fee|fee+expenses (fee unless given), :label=TEXT</source>
        <translation>een bronbelasting, in procent (herhaal voor elke); achtervoegsels :threshold=AMOUNT (drempel: tot dit bedrag niets), :base=fee|fee+expenses (gage, of gage en onkosten; standaard de gage), :label=TEXT</translation>
    </message>
    <message>
        <source>a withholding from the presets: uk-feu, de-50a, us-1441</source>
        <translation>een bronbelasting uit de sjablonen: uk-feu, de-50a, us-1441</translation>
    </message>
    <message>
        <source>the fee is net of withholding: the client bears the tax</source>
        <translation>de gage is netto na bronbelasting (netto-afspraak): de opdrachtgever draagt de belasting</translation>
    </message>
    <message>
        <source>a deposit of the invoice total, as a percentage (30%) or an amount</source>
        <translation>een aanbetaling op het factuurtotaal, als percentage (30%) of als bedrag</translation>
    </message>
    <message>
        <source>the deal&apos;s currency, an ISO 4217 code (default: the locale&apos;s)</source>
        <translation>de valuta van de afspraak, een ISO 4217-code (standaard: die van de landinstelling)</translation>
    </message>
    <message>
        <source>the exchange rate to the base currency (base units per deal unit)</source>
        <translation>de wisselkoers naar de basisvaluta (basiseenheden per eenheid van de afspraak)</translation>
    </message>
    <message>
        <source>the agency&apos;s base currency for --rate (default: the locale&apos;s)</source>
        <translation>de basisvaluta van het bureau voor --rate (standaard: die van de landinstelling)</translation>
    </message>
    <message>
        <source>--batch takes no TYPE, FEE, rates, step, deal options or --format; the rows give them</source>
        <translation>--batch neemt geen TYPE, FEE (gage), tarieven, stap, opties van de afspraak of --format; de regels geven die</translation>
    </message>
    <message>
        <source>--strict goes with --batch only</source>
        <translation>--strict hoort alleen bij --batch</translation>
    </message>
    <message>
        <source>--base-currency goes with --rate or --batch</source>
        <translation>--base-currency (basisvaluta) hoort alleen bij --rate of --batch</translation>
    </message>
    <message>
        <source>give TYPE and FEE (or --batch FILE)</source>
        <translation>geef TYPE en FEE, de gage, op (of --batch FILE)</translation>
    </message>
    <message>
        <source>give the commission rate: --commission RATE</source>
        <translation>geef het commissiepercentage op: --commission RATE</translation>
    </message>
    <message>
        <source>Works out an artiste&apos;s gross and nett fees, the agency&apos;s commission and the VAT on each,
with exactly the rules and figures of Varnaby&apos;s window.
</source>
        <translation>Berekent de bruto- en nettogage van een artiest, de commissie van het bureau en de btw
over elk, met precies de regels en bedragen van het venster van Varnaby.
</translation>
    </message>
    <message>
        <source>TYPE is gross (FEE is the nett fee the artiste is to have; the gross is worked out) or
nett (FEE is the gross fee). Numbers are plain decimals with a point (1213.96), whatever
the locale; a negative fee is a credit note. A party given no VAT rate is not VAT
registered.
</source>
        <translation>TYPE is gross (FEE is de nettogage die de artiest moet krijgen; de brutogage wordt
berekend) of nett (FEE is de brutogage). Getallen zijn gewone decimalen met een punt
(1213.96), ongeacht de landinstelling; een negatieve gage is een creditnota. Een partij
zonder btw-tarief is niet btw-plichtig.
</translation>
    </message>
    <message>
        <source>The deal options add expenses, withholding taxes, a deposit and currencies, worked
exactly: amounts to the currency&apos;s minor unit, rates to 4 decimals, an exchange rate to
6; more decimals are refused. Each amount is rounded once, half away from zero.
</source>
        <translation>De opties van de afspraak (DEAL OPTIONS) voegen onkosten, bronbelastingen, een aanbetaling
en valuta&apos;s toe, exact berekend: bedragen tot op de kleinste eenheid van de valuta,
tarieven tot op 4 decimalen, een wisselkoers tot op 6; meer decimalen worden geweigerd. Elk
bedrag wordt één keer afgerond, een half van nul af.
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
        <translation>Batch: FILE (of - voor standaardinvoer) is CSV met een kopregel die deze kolommen noemt,
in willekeurige volgorde en schrijfwijze; andere kolommen gaan ongewijzigd mee:
  fee, type, commission_rate   nodig in elke regel (gage, type, commissiepercentage)
  artiste_vat_rate, agent_vat_rate   leeg of afwezig: niet btw-plichtig
  round_to   de afrondingsstap van een gross-berekening; leeg of afwezig: geen
Getallen in een batch worden gelezen met een punt als decimaalteken, ongeacht de
landinstelling. De uitvoer is CSV: elke regel zoals gelezen, dan gross_fee, gross_fee_vat,
total_fee, commission, commission_vat, total_commission, nett_fee als exacte decimalen, en
een kolom error (&quot;line N: ...&quot;) voor een regel die mislukte.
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
        <translation>De kolommen van een afspraak, elk optioneel: expenses (een onkost, zonder commissie, met
bronbelasting), commissionable_expenses, expenses_without_withholding (buiten de grondslag
van de bronbelasting), withholding_rate, withholding_threshold, withholding_base (fee of
fee+expenses: gage, of gage en onkosten), net_of_tax (yes of no), deposit (aanbetaling:
PERCENT% of een bedrag), currency (valuta), rate (naar de basisvaluta van --base-currency).
Met een daarvan krijgt elke regel ook expenses_total, expenses_vat, expenses_commission,
expenses_commission_vat, withholding, invoice_total, client_pays, client_cost, agency_total,
artiste_due, het bedrag, de bronbelasting en het te betalen bedrag van aanbetaling en
restbedrag, en base_-bedragen waar een koers is gegeven.
</translation>
    </message>
    <message>
        <source>Withholding presets are starting points: check the current rules before relying on
one. uk-feu: UK Foreign Entertainers Unit, 20 % of fee and expenses; de-50a: Germany
section 50a, 15.825 % of the fee above EUR 250 (travel and accommodation expenses left
out); us-1441: United States, 30 % of fee and expenses.
</source>
        <translation>Sjablonen voor bronbelasting zijn een vertrekpunt: controleer de geldende regels voordat u
op een ervan vertrouwt. uk-feu: UK Foreign Entertainers Unit, 20 % van gage en onkosten;
de-50a: Duitsland, § 50a EStG, 15,825 % van de gage boven 250 EUR (reis- en
verblijfkosten buiten beschouwing); us-1441: Verenigde Staten, 30 % van gage en onkosten.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 the engagement or some rows failed (--strict: stopped at the
first); 2 a usage error (options, arguments, an unusable batch header or file);
3 reading or writing failed.</source>
        <translation>Afsluitstatus: 0 klaar; 1 de berekening of enkele regels zijn mislukt (--strict: gestopt
bij de eerste); 2 een gebruiksfout (opties, argumenten, een onbruikbare kopregel of een
onbruikbaar batchbestand); 3 lezen of schrijven mislukt.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIES</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumenten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1: %3 ontbreekt (%2 vereist)</translation>
    </message>
    <message>
        <source>%1: At Most %2 required but received %3</source>
        <translation>%1: hoogstens %2 toegestaan, maar %3 opgegeven</translation>
    </message>
    <message>
        <source>%1: %2 not in %3</source>
        <translation>%1: %2 komt niet voor in %3</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Deze argumenten werden niet verwacht: %1</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Dit argument werd niet verwacht: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standaarduitvoer</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>standaardfoutuitvoer</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan niet schrijven naar %1: %2</translation>
    </message>
</context>
<context>
    <name>Deal</name>
    <message>
        <source>The %1 suffix %2 is not one of %3.</source>
        <translation>Het achtervoegsel %2 bij %1 is onbekend; mogelijk zijn %3.</translation>
    </message>
    <message>
        <source>The currency %1 is not an ISO 4217 code Varnaby knows (as GBP, EUR or JPY).</source>
        <translation>De valuta %1 is geen ISO 4217-code die Varnaby kent (zoals GBP, EUR of JPY).</translation>
    </message>
    <message>
        <source>There is no withholding preset %1; there are %2.</source>
        <translation>Er is geen sjabloon voor bronbelasting %1; er zijn %2.</translation>
    </message>
    <message>
        <source>The preset %1 has its threshold in %2 and the deal is in %3: give the withholding with --withholding and a threshold in %3.</source>
        <translation>Het sjabloon %1 heeft zijn drempel in %2 en de afspraak is in %3: geef de bronbelasting op met --withholding en een drempel in %3.</translation>
    </message>
    <message>
        <source>label=..., commission and no-withholding</source>
        <translation>label=..., commission (commissie) en no-withholding (zonder bronbelasting)</translation>
    </message>
    <message>
        <source>A withholding&apos;s threshold can&apos;t be negative.</source>
        <translation>De drempel van een bronbelasting mag niet negatief zijn.</translation>
    </message>
    <message>
        <source>The withholding base %1 is neither fee nor fee+expenses.</source>
        <translation>De grondslag %1 van de bronbelasting is geen fee (gage) of fee+expenses (gage en onkosten).</translation>
    </message>
    <message>
        <source>threshold=..., base=fee, base=fee+expenses and label=...</source>
        <translation>threshold=... (drempel), base=fee (gage), base=fee+expenses (gage en onkosten) en label=...</translation>
    </message>
    <message>
        <source>An amount of the deal is too large to work out.</source>
        <translation>Een bedrag van de afspraak is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>A withholding rate must be more than 0 % and less than 100 %.</source>
        <translation>Een bronbelastingtarief moet meer dan 0 % en minder dan 100 % zijn.</translation>
    </message>
    <message>
        <source>Net of tax, the withholding rates must add up to less than 100 %.</source>
        <translation>Bij een netto-afspraak moeten de bronbelastingtarieven samen minder dan 100 % zijn.</translation>
    </message>
    <message>
        <source>A deposit must be more than 0 % and at most 100 % of the invoice total.</source>
        <translation>Een aanbetaling moet meer dan 0 % en hoogstens 100 % van het factuurtotaal zijn.</translation>
    </message>
    <message>
        <source>A deposit must be more than nothing.</source>
        <translation>Een aanbetaling moet groter dan nul zijn.</translation>
    </message>
    <message>
        <source>The deposit is larger than the invoice total.</source>
        <translation>De aanbetaling is groter dan het factuurtotaal.</translation>
    </message>
    <message>
        <source>The deposit comes to nothing of the invoice total.</source>
        <translation>De aanbetaling komt bij dit factuurtotaal op nul uit.</translation>
    </message>
    <message>
        <source>An exchange rate must be more than 0.</source>
        <translation>Een wisselkoers moet groter dan 0 zijn.</translation>
    </message>
    <message>
        <source>The %1 %2 is not a number (as %3).</source>
        <translation>%1 %2 is geen getal (zoals %3).</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimal.</source>
        <translation>%1 %2 heeft meer dan %3 decimaal.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimals.</source>
        <translation>%1 %2 heeft meer dan %3 decimalen.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimal, as %4 has.</source>
        <translation>%1 %2 heeft meer dan %3 decimaal; %4 heeft er maar %3.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimals, as %4 has.</source>
        <translation>%1 %2 heeft meer dan %3 decimalen; %4 heeft er maar %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is too large.</source>
        <translation>%1 %2 is te groot.</translation>
    </message>
</context>
<context>
    <name>Engagement</name>
    <message>
        <source>The %1 is missing.</source>
        <translation>%1 ontbreekt.</translation>
    </message>
    <message>
        <source>The calculation type is missing: gross or nett.</source>
        <translation>De berekeningswijze ontbreekt: gross of nett.</translation>
    </message>
    <message>
        <source>The calculation type %1 is neither gross nor nett.</source>
        <translation>De berekeningswijze %1 is noch gross noch nett.</translation>
    </message>
    <message>
        <source>Only a gross calculation rounds up; a nett one takes no rounding step.</source>
        <translation>Alleen een gross-berekening rondt naar boven af; een nett-berekening heeft geen afrondingsstap.</translation>
    </message>
    <message>
        <source>The rounding step %1 is not a whole number from 1 to 2147483647.</source>
        <translation>De afrondingsstap %1 is geen geheel getal van 1 tot en met 2147483647.</translation>
    </message>
    <message>
        <source>The %1 must be from 0 to 100 %.</source>
        <translation>%1 moet tussen 0 en 100 % liggen.</translation>
    </message>
    <message>
        <source>You must enter a Fee to calculate.</source>
        <translation>U moet een gage invullen om te berekenen.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>expense</source>
        <translation>Het onkostenbedrag</translation>
    </message>
    <message>
        <source>withholding rate</source>
        <translation>Het bronbelastingtarief</translation>
    </message>
    <message>
        <source>withholding threshold</source>
        <translation>De drempel voor bronbelasting</translation>
    </message>
    <message>
        <source>deposit</source>
        <translation>De aanbetaling</translation>
    </message>
    <message>
        <source>deposit percentage</source>
        <translation>Het percentage van de aanbetaling</translation>
    </message>
    <message>
        <source>exchange rate</source>
        <translation>De wisselkoers</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>De gage</translation>
    </message>
    <message>
        <source>Agency Commission Rate</source>
        <translation>Het commissiepercentage van het bureau</translation>
    </message>
    <message>
        <source>Artiste Vat Rate</source>
        <translation>Het btw-tarief van de artiest</translation>
    </message>
    <message>
        <source>Agent Vat Rate</source>
        <translation>Het btw-tarief van het bureau</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>The %1 %2 is not a number (digits with a point, as 1234.56).</source>
        <translation>%1 %2 is geen getal (cijfers met een punt, zoals 1234.56).</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Expenses</source>
        <translation>Onkosten</translation>
    </message>
    <message>
        <source>Expenses VAT</source>
        <translation>Btw over de onkosten</translation>
    </message>
    <message>
        <source>Commission on Expenses</source>
        <translation>Commissie over onkosten</translation>
    </message>
    <message>
        <source>Commission VAT on Expenses</source>
        <translation>Btw over de commissie over onkosten</translation>
    </message>
    <message>
        <source>Withholding Tax</source>
        <translation>Bronbelasting</translation>
    </message>
    <message>
        <source>Withholding Tax (%1)</source>
        <translation>Bronbelasting (%1)</translation>
    </message>
    <message>
        <source>Withholding Tax in all</source>
        <translation>Bronbelasting totaal</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Factuurtotaal</translation>
    </message>
    <message>
        <source>Client Pays (net of tax)</source>
        <translation>Opdrachtgever betaalt (netto-afspraak)</translation>
    </message>
    <message>
        <source>Client Pays</source>
        <translation>Opdrachtgever betaalt</translation>
    </message>
    <message>
        <source>Client&apos;s Cost with the Tax</source>
        <translation>Kosten opdrachtgever incl. belasting</translation>
    </message>
    <message>
        <source>Agency Total</source>
        <translation>Totaal bureau</translation>
    </message>
    <message>
        <source>Due to Artiste</source>
        <translation>Te betalen aan artiest</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Aanbetaling</translation>
    </message>
    <message>
        <source>Deposit Withholding</source>
        <translation>Bronbelasting op aanbetaling</translation>
    </message>
    <message>
        <source>Deposit Payable</source>
        <translation>Aanbetaling te betalen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restbedrag</translation>
    </message>
    <message>
        <source>Balance Withholding</source>
        <translation>Bronbelasting op restbedrag</translation>
    </message>
    <message>
        <source>Balance Payable</source>
        <translation>Restbedrag te betalen</translation>
    </message>
    <message>
        <source>Invoice Total in %1</source>
        <translation>Factuurtotaal in %1</translation>
    </message>
    <message>
        <source>Withholding Tax in %1</source>
        <translation>Bronbelasting in %1</translation>
    </message>
    <message>
        <source>Client Pays in %1</source>
        <translation>Opdrachtgever betaalt in %1</translation>
    </message>
    <message>
        <source>Agency Total in %1</source>
        <translation>Totaal bureau in %1</translation>
    </message>
    <message>
        <source>Due to Artiste in %1</source>
        <translation>Te betalen aan artiest in %1</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>De btw is buiten beschouwing gelaten, omdat bureau en artiest beide btw-plichtig zijn.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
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
</context>
</TS>
