<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DealDocumentWriter</name>
    <message>
        <source>Quote</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Fee and expenses</source>
        <translation>Cachet et frais</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Cachet</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Total de la facture</translation>
    </message>
    <message>
        <source>Withholding tax</source>
        <translation>Retenue à la source</translation>
    </message>
    <message>
        <source>No tax is withheld from this fee.</source>
        <translation>Aucune retenue à la source n&apos;est prélevée sur ce cachet.</translation>
    </message>
    <message>
        <source>You withhold this tax from your payment to us and pay it to the tax office.</source>
        <translation>Vous prélevez cette retenue à la source sur votre paiement et la versez à l&apos;administration fiscale.</translation>
    </message>
    <message>
        <source>You pay us</source>
        <translation>Vous nous payez</translation>
    </message>
    <message>
        <source>The fee is agreed net of tax: you pay the withholding tax to the tax office on top of the invoice total, which you pay us in full.</source>
        <translation>Le cachet est convenu net d&apos;impôt : vous versez la retenue à la source à l&apos;administration fiscale en plus du total de la facture, que vous nous payez en entier.</translation>
    </message>
    <message>
        <source>Withholding tax to the tax office</source>
        <translation>Retenue à la source versée à l&apos;administration fiscale</translation>
    </message>
    <message>
        <source>Your total cost</source>
        <translation>Votre coût total</translation>
    </message>
    <message>
        <source>Invoice total, paid to us</source>
        <translation>Total de la facture, qui nous est payé</translation>
    </message>
    <message>
        <source>Withholding tax, paid to the tax office</source>
        <translation>Retenue à la source, payée à l&apos;administration fiscale</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>Artiste Statement</source>
        <translation>Décompte de l&apos;artiste</translation>
    </message>
    <message>
        <source>Commission (%1)</source>
        <translation>Commission (%1)</translation>
    </message>
    <message>
        <source>VAT on the commission (%1)</source>
        <translation>TVA sur la commission (%1)</translation>
    </message>
    <message>
        <source>Nett fee</source>
        <translation>Cachet net</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Commission on expenses (%1)</source>
        <translation>Commission sur les frais (%1)</translation>
    </message>
    <message>
        <source>VAT on that commission (%1)</source>
        <translation>TVA sur cette commission (%1)</translation>
    </message>
    <message>
        <source>Expenses due to you</source>
        <translation>Frais qui vous sont dus</translation>
    </message>
    <message>
        <source>The client withholds this tax from its payment and pays it to the tax office.</source>
        <translation>Le client prélève cette retenue à la source sur son paiement et la verse à l&apos;administration fiscale.</translation>
    </message>
    <message>
        <source>Withheld by the client</source>
        <translation>Retenue à la source prélevée par le client</translation>
    </message>
    <message>
        <source>The fee is agreed net of tax: the client pays this tax to the tax office on top of the fee, and nothing is withheld from what is due to you.</source>
        <translation>Le cachet est convenu net d&apos;impôt : le client verse cet impôt à l&apos;administration fiscale en plus du cachet, et rien n&apos;est retenu sur ce qui vous est dû.</translation>
    </message>
    <message>
        <source>Paid by the client to the tax office</source>
        <translation>Versé par le client à l&apos;administration fiscale</translation>
    </message>
    <message>
        <source>Due to you</source>
        <translation>Montant qui vous est dû</translation>
    </message>
    <message>
        <source>The client&apos;s payments</source>
        <translation>Paiements du client</translation>
    </message>
    <message>
        <source>Paid by the client</source>
        <translation>Payé par le client</translation>
    </message>
    <message>
        <source>Commission and its VAT</source>
        <translation>Commission et sa TVA</translation>
    </message>
    <message>
        <source>VAT number: %1</source>
        <translation>N° de TVA : %1</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Date issued</source>
        <translation>Date d&apos;émission</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Date de la prestation</translation>
    </message>
    <message>
        <source>VAT on the fee (%1)</source>
        <translation>TVA sur le cachet (%1)</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>%1 (no withholding)</source>
        <translation>%1 (sans retenue)</translation>
    </message>
    <message>
        <source>VAT on the expenses (%1)</source>
        <translation>TVA sur les frais (%1)</translation>
    </message>
    <message>
        <source>%1: nil up to %2</source>
        <translation>%1 : nulle jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>%1: %2 of the fee grossed up</source>
        <translation>%1 : %2 du cachet brut reconstitué</translation>
    </message>
    <message>
        <source>%1: %2 of the fee and expenses grossed up</source>
        <translation>%1 : %2 du cachet et des frais bruts reconstitués</translation>
    </message>
    <message>
        <source>%1: %2 of the fee</source>
        <translation>%1 : %2 du cachet</translation>
    </message>
    <message>
        <source>%1: %2 of the fee and expenses</source>
        <translation>%1 : %2 du cachet et des frais</translation>
    </message>
    <message>
        <source>1 day before the engagement</source>
        <translation>1 jour avant la prestation</translation>
    </message>
    <message>
        <source>%1 days before the engagement</source>
        <translation>%1 jours avant la prestation</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Withholding</source>
        <translation>Retenue</translation>
    </message>
    <message>
        <source>Payable</source>
        <translation>À payer</translation>
    </message>
    <message>
        <source>Deposit (%1)</source>
        <translation>Acompte (%1)</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Acompte</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 %2 to 1 %3</source>
        <translation>%1 %2 pour 1 %3</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>At %1; each amount is converted on its own.</source>
        <translation>Au taux de %1 ; chaque montant est converti séparément.</translation>
    </message>
    <message>
        <source>At %1, the rate of %2; each amount is converted on its own.</source>
        <translation>Au taux de %1, celui du %2 ; chaque montant est converti séparément.</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>La TVA n&apos;a pas été appliquée, l&apos;agence et l&apos;artiste étant tous deux assujettis à la TVA.</translation>
    </message>
    <message>
        <source>Client Quote</source>
        <translation>Devis client</translation>
    </message>
</context>
<context>
    <name>DocumentLanguage</name>
    <message>
        <source>Document language</source>
        <translation>Langue du document</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Langue :</translation>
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
        <translation>la page n&apos;a pas pu être commencée</translation>
    </message>
    <message>
        <source>the notes are too long to lay out on pages</source>
        <translation>les notes sont trop longues pour être mises en page</translation>
    </message>
    <message>
        <source>Laying out the notes...</source>
        <translation>Mise en page des notes...</translation>
    </message>
    <message>
        <source>Page %1 of %2...</source>
        <translation>Page %1 sur %2...</translation>
    </message>
    <message>
        <source>page %1 could not be started</source>
        <translation>la page %1 n&apos;a pas pu être commencée</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>les pages n&apos;ont pas pu être terminées</translation>
    </message>
</context>
<context>
    <name>QuoteSheet</name>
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
    <message>
        <source>Quote</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Not registered</source>
        <translation>Non assujetti</translation>
    </message>
    <message>
        <source>VAT number: %1</source>
        <translation>N° de TVA : %1</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Date issued</source>
        <translation>Date d&apos;émission</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Date de la prestation</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Calculation type</source>
        <translation>Type de calcul</translation>
    </message>
    <message>
        <source>Nett</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Agency commission rate</source>
        <translation>Taux de commission de l&apos;agence</translation>
    </message>
    <message>
        <source>Artiste VAT</source>
        <translation>TVA de l&apos;artiste</translation>
    </message>
    <message>
        <source>Agent VAT</source>
        <translation>TVA de l&apos;agence</translation>
    </message>
    <message>
        <source>Gross fee rounded up to a multiple of</source>
        <translation>Cachet brut arrondi au multiple supérieur de</translation>
    </message>
    <message>
        <source>Amounts (%1)</source>
        <translation>Montants (%1)</translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation>La TVA n&apos;a pas été appliquée, l&apos;agence et l&apos;artiste étant tous deux assujettis à la TVA.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
</TS>
