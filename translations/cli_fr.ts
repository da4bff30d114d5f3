<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Batch</name>
    <message>
        <source>holds a NUL byte</source>
        <translation>contient un octet NUL</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>line %1 (the header row): %2</source>
        <translation>ligne %1 (la ligne d&apos;en-tête)&#xa0;: %2</translation>
    </message>
    <message>
        <source>a column %1, one of those varnaby-calc adds</source>
        <translation>une colonne %1, de celles qu&apos;ajoute varnaby-calc</translation>
    </message>
    <message>
        <source>the column %1 twice</source>
        <translation>la colonne %1 en double</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>pas de colonne %1</translation>
    </message>
    <message>
        <source>the input has no header row</source>
        <translation>l&apos;entrée n&apos;a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>longer than 1 MiB</source>
        <translation>plus long que 1 Mio</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Run &apos;varnaby-calc --help&apos; for more information.</source>
        <translation>Lancez &apos;varnaby-calc --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>%1 of %2 row failed; stopped at the first</source>
        <translation>%1 sur %2 ligne en échec&#xa0;; arrêt à la première</translation>
    </message>
    <message>
        <source>%1 of %2 row failed</source>
        <translation>%1 sur %2 ligne en échec</translation>
    </message>
    <message>
        <source>%1 of %2 rows failed; stopped at the first</source>
        <translation>%1 sur %2 lignes en échec&#xa0;; arrêt à la première</translation>
    </message>
    <message>
        <source>%1 of %2 rows failed</source>
        <translation>%1 sur %2 lignes en échec</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Afficher la version du programme et quitter</translation>
    </message>
    <message>
        <source>gross or nett</source>
        <translation>gross ou nett</translation>
    </message>
    <message>
        <source>the fee, as 1000 or 1213.96</source>
        <translation>le cachet, par exemple 1000 ou 1213.96</translation>
    </message>
    <message>
        <source>the agency&apos;s commission rate, in percent</source>
        <translation>le taux de commission de l&apos;agence, en pour cent</translation>
    </message>
    <message>
        <source>the artiste is VAT registered, at this rate in percent</source>
        <translation>l&apos;artiste est assujetti à la TVA, à ce taux en pour cent</translation>
    </message>
    <message>
        <source>the agent is VAT registered, at this rate in percent</source>
        <translation>l&apos;agence est assujettie à la TVA, à ce taux en pour cent</translation>
    </message>
    <message>
        <source>gross only: raise the gross to a multiple of STEP whole units</source>
        <translation>gross seulement&#xa0;: porter le cachet brut au multiple de STEP unités entières</translation>
    </message>
    <message>
        <source>text (the window&apos;s report, the default), csv, tsv or json</source>
        <translation>text (le rapport de la fenêtre, par défaut), csv, tsv ou json</translation>
    </message>
    <message>
        <source>calculate each row of a CSV file (-: standard input)</source>
        <translation>calculer chaque ligne d&apos;un fichier CSV (-&#xa0;: entrée standard)</translation>
    </message>
    <message>
        <source>with --batch: stop at the first row that fails</source>
        <translation>avec --batch&#xa0;: s&apos;arrêter à la première ligne en échec</translation>
    </message>
    <message>
        <source>an expense the client reimburses (repeat for each); suffixes :label=TEXT, :commission (commission is taken on it), :no-withholding (outside the withholding base)</source>
        <translation>des frais que le client rembourse (à répéter pour chacun)&#xa0;; suffixes :label=TEXT, :commission (la commission s&apos;y applique), :no-withholding (hors de la base de la retenue)</translation>
    </message>
    <message>
        <source>a tax withheld at source, in percent (repeat for each); suffixes :threshold=AMOUNT (nil up to it), :base=fee|fee+expenses (fee unless given), :label=TEXT</source>
        <translation>une retenue à la source, en pour cent (à répéter pour chacune)&#xa0;; suffixes :threshold=AMOUNT (seuil&#xa0;: rien jusqu&apos;à ce montant), :base=fee|fee+expenses (cachet, ou cachet et frais&#xa0;; le cachet par défaut), :label=TEXT</translation>
    </message>
    <message>
        <source>a withholding from the presets: uk-feu, de-50a, us-1441</source>
        <translation>une retenue parmi les modèles&#xa0;: uk-feu, de-50a, us-1441</translation>
    </message>
    <message>
        <source>the fee is net of withholding: the client bears the tax</source>
        <translation>le cachet est net d&apos;impôt (sans retenue)&#xa0;: le client supporte l&apos;impôt</translation>
    </message>
    <message>
        <source>a deposit of the invoice total, as a percentage (30%) or an amount</source>
        <translation>un acompte sur le total de la facture, en pourcentage (30%) ou en montant</translation>
    </message>
    <message>
        <source>the deal&apos;s currency, an ISO 4217 code (default: the locale&apos;s)</source>
        <translation>la devise de l&apos;accord, un code ISO 4217 (par défaut&#xa0;: celle des paramètres régionaux)</translation>
    </message>
    <message>
        <source>the exchange rate to the base currency (base units per deal unit)</source>
        <translation>le taux de change vers la devise de base (unités de base par unité de l&apos;accord)</translation>
    </message>
    <message>
        <source>the agency&apos;s base currency for --rate (default: the locale&apos;s)</source>
        <translation>la devise de base de l&apos;agence pour --rate (par défaut&#xa0;: celle des paramètres régionaux)</translation>
    </message>
    <message>
        <source>--batch takes no TYPE, FEE, rates, step, deal options or --format; the rows give them</source>
        <translation>--batch ne prend ni TYPE, ni FEE (cachet), ni taux, ni pas, ni options d&apos;accord, ni --format&#xa0;; les lignes les donnent</translation>
    </message>
    <message>
        <source>--strict goes with --batch only</source>
        <translation>--strict ne va qu&apos;avec --batch</translation>
    </message>
    <message>
        <source>--base-currency goes with --rate or --batch</source>
        <translation>--base-currency (devise de base) ne va qu&apos;avec --rate ou --batch</translation>
    </message>
    <message>
        <source>give TYPE and FEE (or --batch FILE)</source>
        <translation>indiquez TYPE et FEE, le cachet (ou --batch FILE)</translation>
    </message>
    <message>
        <source>give the commission rate: --commission RATE</source>
        <translation>indiquez le taux de commission&#xa0;: --commission RATE</translation>
    </message>
    <message>
        <source>Works out an artiste&apos;s gross and nett fees, the agency&apos;s commission and the VAT on each,
with exactly the rules and figures of Varnaby&apos;s window.
</source>
        <translation>Calcule les cachets brut et net d&apos;un artiste, la commission de l&apos;agence et la TVA sur
chacun, avec exactement les règles et les chiffres de la fenêtre de Varnaby.
</translation>
    </message>
    <message>
        <source>TYPE is gross (FEE is the nett fee the artiste is to have; the gross is worked out) or
nett (FEE is the gross fee). Numbers are plain decimals with a point (1213.96), whatever
the locale; a negative fee is a credit note. A party given no VAT rate is not VAT
registered.
</source>
        <translation>TYPE vaut gross (FEE est le cachet net que l&apos;artiste doit recevoir&#xa0;; le cachet brut est
calculé) ou nett (FEE est le cachet brut). Les nombres sont des décimaux simples avec un
point (1213.96), quels que soient les paramètres régionaux&#xa0;; un cachet négatif est un
avoir. Une partie sans taux de TVA n&apos;est pas assujettie à la TVA.
</translation>
    </message>
    <message>
        <source>The deal options add expenses, withholding taxes, a deposit and currencies, worked
exactly: amounts to the currency&apos;s minor unit, rates to 4 decimals, an exchange rate to
6; more decimals are refused. Each amount is rounded once, half away from zero.
</source>
        <translation>Les options d&apos;accord (DEAL OPTIONS) ajoutent des frais, des retenues à la source, un
acompte et des devises, calculés exactement&#xa0;: les montants à l&apos;unité mineure de la devise,
les taux à 4 décimales, un taux de change à 6&#xa0;; davantage de décimales est refusé. Chaque
montant est arrondi une seule fois, la moitié s&apos;éloignant de zéro.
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
        <translation>Batch&#xa0;: FILE (ou - pour l&apos;entrée standard) est un CSV dont la ligne d&apos;en-tête nomme ces
colonnes, dans n&apos;importe quel ordre et n&apos;importe quelle casse&#xa0;; les autres colonnes sont
recopiées&#xa0;:
  fee, type, commission_rate   requises dans chaque ligne (cachet, type, taux de commission)
  artiste_vat_rate, agent_vat_rate   vides ou absentes&#xa0;: non assujetti à la TVA
  round_to   le pas d&apos;arrondi d&apos;un calcul gross&#xa0;; vide ou absente&#xa0;: aucun
Les nombres d&apos;un batch se lisent avec un point comme séparateur décimal, quels que soient
les paramètres régionaux. La sortie est un CSV&#xa0;: chaque ligne telle que lue, puis gross_fee,
gross_fee_vat, total_fee, commission, commission_vat, total_commission, nett_fee en décimaux
exacts, et une colonne error (&quot;line N: ...&quot;) pour une ligne en échec.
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
        <translation>Les colonnes d&apos;un accord, chacune facultative&#xa0;: expenses (des frais, sans commission, soumis
à la retenue), commissionable_expenses, expenses_without_withholding (hors de la base de la
retenue), withholding_rate, withholding_threshold, withholding_base (fee ou fee+expenses&#xa0;:
cachet, ou cachet et frais), net_of_tax (yes ou no), deposit (acompte&#xa0;: PERCENT% ou un
montant), currency (devise), rate (vers la devise de base de --base-currency). Avec l&apos;une
d&apos;elles, chaque ligne reçoit aussi expenses_total, expenses_vat, expenses_commission,
expenses_commission_vat, withholding, invoice_total, client_pays, client_cost, agency_total,
artiste_due, le montant, la retenue et le montant à payer de l&apos;acompte et du solde, et des
chiffres base_ là où un taux est donné.
</translation>
    </message>
    <message>
        <source>Withholding presets are starting points: check the current rules before relying on
one. uk-feu: UK Foreign Entertainers Unit, 20 % of fee and expenses; de-50a: Germany
section 50a, 15.825 % of the fee above EUR 250 (travel and accommodation expenses left
out); us-1441: United States, 30 % of fee and expenses.
</source>
        <translation>Les modèles de retenue sont des points de départ&#xa0;: vérifiez les règles en vigueur avant de
vous fier à l&apos;un d&apos;eux. uk-feu&#xa0;: Foreign Entertainers Unit (Royaume-Uni), 20 % du cachet et
des frais&#xa0;; de-50a&#xa0;: Allemagne, article 50a EStG, 15,825 % du cachet au-delà de 250 EUR
(frais de voyage et d&apos;hébergement exclus)&#xa0;; us-1441&#xa0;: États-Unis, 30 % du cachet et des frais.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 the engagement or some rows failed (--strict: stopped at the
first); 2 a usage error (options, arguments, an unusable batch header or file);
3 reading or writing failed.</source>
        <translation>Code de sortie&#xa0;: 0 terminé&#xa0;; 1 le calcul ou certaines lignes ont échoué (--strict&#xa0;: arrêt
à la première)&#xa0;; 2 une erreur d&apos;utilisation (options, arguments, un en-tête ou un fichier
de batch inutilisable)&#xa0;; 3 la lecture ou l&apos;écriture a échoué.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1&#xa0;: %3 manquant (%2 requis)</translation>
    </message>
    <message>
        <source>%1: At Most %2 required but received %3</source>
        <translation>%1&#xa0;: %2 au plus, mais %3 reçus</translation>
    </message>
    <message>
        <source>%1: %2 not in %3</source>
        <translation>%1&#xa0;: %2 ne fait pas partie de %3</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Ces arguments n&apos;étaient pas attendus&#xa0;: %1</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Cet argument n&apos;était pas attendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>la sortie d&apos;erreur standard</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Deal</name>
    <message>
        <source>The %1 suffix %2 is not one of %3.</source>
        <translation>Le suffixe %2 de %1 est inconnu&#xa0;; possibles&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The currency %1 is not an ISO 4217 code Varnaby knows (as GBP, EUR or JPY).</source>
        <translation>La devise %1 n&apos;est pas un code ISO 4217 connu de Varnaby (comme GBP, EUR ou JPY).</translation>
    </message>
    <message>
        <source>There is no withholding preset %1; there are %2.</source>
        <translation>Il n&apos;y a pas de modèle de retenue %1&#xa0;; il y a %2.</translation>
    </message>
    <message>
        <source>The preset %1 has its threshold in %2 and the deal is in %3: give the withholding with --withholding and a threshold in %3.</source>
        <translation>Le modèle %1 a son seuil en %2 et l&apos;accord est en %3&#xa0;: indiquez la retenue avec --withholding et un seuil en %3.</translation>
    </message>
    <message>
        <source>label=..., commission and no-withholding</source>
        <translation>label=..., commission et no-withholding (sans retenue)</translation>
    </message>
    <message>
        <source>A withholding&apos;s threshold can&apos;t be negative.</source>
        <translation>Le seuil d&apos;une retenue ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The withholding base %1 is neither fee nor fee+expenses.</source>
        <translation>La base de retenue %1 n&apos;est ni fee (cachet) ni fee+expenses (cachet et frais).</translation>
    </message>
    <message>
        <source>threshold=..., base=fee, base=fee+expenses and label=...</source>
        <translation>threshold=... (seuil), base=fee (cachet), base=fee+expenses (cachet et frais) et label=...</translation>
    </message>
    <message>
        <source>An amount of the deal is too large to work out.</source>
        <translation>Un montant de l&apos;accord est trop grand pour être calculé.</translation>
    </message>
    <message>
        <source>A withholding rate must be more than 0 % and less than 100 %.</source>
        <translation>Un taux de retenue doit être supérieur à 0 % et inférieur à 100 %.</translation>
    </message>
    <message>
        <source>Net of tax, the withholding rates must add up to less than 100 %.</source>
        <translation>Net d&apos;impôt, les taux de retenue doivent totaliser moins de 100 %.</translation>
    </message>
    <message>
        <source>A deposit must be more than 0 % and at most 100 % of the invoice total.</source>
        <translation>Un acompte doit être supérieur à 0 % et au plus égal à 100 % du total de la facture.</translation>
    </message>
    <message>
        <source>A deposit must be more than nothing.</source>
        <translation>Un acompte doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>The deposit is larger than the invoice total.</source>
        <translation>L&apos;acompte dépasse le total de la facture.</translation>
    </message>
    <message>
        <source>The deposit comes to nothing of the invoice total.</source>
        <translation>L&apos;acompte est nul pour ce total de facture.</translation>
    </message>
    <message>
        <source>An exchange rate must be more than 0.</source>
        <translation>Un taux de change doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The %1 %2 is not a number (as %3).</source>
        <translation>%1 %2 n&apos;est pas un nombre (par exemple %3).</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimal.</source>
        <translation>%1 %2 a plus de %3 décimale.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimals.</source>
        <translation>%1 %2 a plus de %3 décimales.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimal, as %4 has.</source>
        <translation>%1 %2 a plus de %3 décimale&#xa0;; %4 n&apos;en a que %3.</translation>
    </message>
    <message>
        <source>The %1 %2 has more than %3 decimals, as %4 has.</source>
        <translation>%1 %2 a plus de %3 décimales&#xa0;; %4 n&apos;en a que %3.</translation>
    </message>
    <message>
        <source>The %1 %2 is too large.</source>
        <translation>%1 %2 est trop élevé.</translation>
    </message>
</context>
<context>
    <name>Engagement</name>
    <message>
        <source>The %1 is missing.</source>
        <translation>%1 est manquant.</translation>
    </message>
    <message>
        <source>The calculation type is missing: gross or nett.</source>
        <translation>Le type de calcul manque&#xa0;: gross ou nett.</translation>
    </message>
    <message>
        <source>The calculation type %1 is neither gross nor nett.</source>
        <translation>Le type de calcul %1 n&apos;est ni gross ni nett.</translation>
    </message>
    <message>
        <source>Only a gross calculation rounds up; a nett one takes no rounding step.</source>
        <translation>Seul un calcul gross arrondit au supérieur&#xa0;; un calcul nett ne prend pas de pas d&apos;arrondi.</translation>
    </message>
    <message>
        <source>The rounding step %1 is not a whole number from 1 to 2147483647.</source>
        <translation>Le pas d&apos;arrondi %1 n&apos;est pas un nombre entier de 1 à 2147483647.</translation>
    </message>
    <message>
        <source>The %1 must be from 0 to 100 %.</source>
        <translation>%1 doit être compris entre 0 et 100 %.</translation>
    </message>
    <message>
        <source>You must enter a Fee to calculate.</source>
        <translation>Vous devez saisir un cachet pour calculer.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>expense</source>
        <translation>Le montant des frais</translation>
    </message>
    <message>
        <source>withholding rate</source>
        <translation>Le taux de retenue</translation>
    </message>
    <message>
        <source>withholding threshold</source>
        <translation>Le seuil de retenue</translation>
    </message>
    <message>
        <source>deposit</source>
        <translation>L&apos;acompte</translation>
    </message>
    <message>
        <source>deposit percentage</source>
        <translation>Le pourcentage d&apos;acompte</translation>
    </message>
    <message>
        <source>exchange rate</source>
        <translation>Le taux de change</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Le cachet</translation>
    </message>
    <message>
        <source>Agency Commission Rate</source>
        <translation>Le taux de commission de l&apos;agence</translation>
    </message>
    <message>
        <source>Artiste Vat Rate</source>
        <translation>Le taux de TVA de l&apos;artiste</translation>
    </message>
    <message>
        <source>Agent Vat Rate</source>
        <translation>Le taux de TVA de l&apos;agence</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>The %1 %2 is not a number (digits with a point, as 1234.56).</source>
        <translation>%1 %2 n&apos;est pas un nombre (des chiffres avec un point, par exemple 1234.56).</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Expenses</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Expenses VAT</source>
        <translation>TVA sur les frais</translation>
    </message>
    <message>
        <source>Commission on Expenses</source>
        <translation>Commission sur les frais</translation>
    </message>
    <message>
        <source>Commission VAT on Expenses</source>
        <translation>TVA sur la commission sur les frais</translation>
    </message>
    <message>
        <source>Withholding Tax</source>
        <translation>Retenue à la source</translation>
    </message>
    <message>
        <source>Withholding Tax (%1)</source>
        <translation>Retenue à la source (%1)</translation>
    </message>
    <message>
        <source>Withholding Tax in all</source>
        <translation>Retenue à la source totale</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Total de la facture</translation>
    </message>
    <message>
        <source>Client Pays (net of tax)</source>
        <translation>À payer par le client (net d&apos;impôt)</translation>
    </message>
    <message>
        <source>Client Pays</source>
        <translation>À payer par le client</translation>
    </message>
    <message>
        <source>Client&apos;s Cost with the Tax</source>
        <translation>Coût pour le client, impôt compris</translation>
    </message>
    <message>
        <source>Agency Total</source>
        <translation>Total agence</translation>
    </message>
    <message>
        <source>Due to Artiste</source>
        <translation>Dû à l&apos;artiste</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Acompte</translation>
    </message>
    <message>
        <source>Deposit Withholding</source>
        <translation>Retenue sur l&apos;acompte</translation>
    </message>
    <message>
        <source>Deposit Payable</source>
        <translation>Acompte à payer</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Balance Withholding</source>
        <translation>Retenue sur le solde</translation>
    </message>
    <message>
        <source>Balance Payable</source>
        <translation>Solde à payer</translation>
    </message>
    <message>
        <source>Invoice Total in %1</source>
        <translation>Total de la facture en %1</translation>
    </message>
    <message>
        <source>Withholding Tax in %1</source>
        <translation>Retenue à la source en %1</translation>
    </message>
    <message>
        <source>Client Pays in %1</source>
        <translation>À payer par le client en %1</translation>
    </message>
    <message>
        <source>Agency Total in %1</source>
        <translation>Total agence en %1</translation>
    </message>
    <message>
        <source>Due to Artiste in %1</source>
        <translation>Dû à l&apos;artiste en %1</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>La TVA n&apos;a pas été appliquée, l&apos;agence et l&apos;artiste étant tous deux assujettis à la TVA.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Gross Fee</source>
        <translation>Cachet brut</translation>
    </message>
    <message>
        <source>Gross Fee VAT</source>
        <translation>TVA sur le cachet brut</translation>
    </message>
    <message>
        <source>Total Fee</source>
        <translation>Cachet total</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>Commission VAT</source>
        <translation>TVA sur la commission</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Commission totale</translation>
    </message>
    <message>
        <source>Nett Fee</source>
        <translation>Cachet net</translation>
    </message>
</context>
</TS>
