<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TDealDialog</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Commissionable</source>
        <translation>Soumis à commission</translation>
    </message>
    <message>
        <source>Withholding Applies</source>
        <translation>Retenue applicable</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>&amp;Ajouter des frais</translation>
    </message>
    <message>
        <source>Re&amp;move Expense</source>
        <translation>Suppri&amp;mer les frais</translation>
    </message>
    <message>
        <source>Rate %</source>
        <translation>Taux %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>On Fee + Expenses</source>
        <translation>Sur cachet + frais</translation>
    </message>
    <message>
        <source>Add Pre&amp;set</source>
        <translation>Appliquer le m&amp;odèle</translation>
    </message>
    <message>
        <source>Add &amp;Withholding</source>
        <translation>Ajouter une re&amp;tenue</translation>
    </message>
    <message>
        <source>Remo&amp;ve Withholding</source>
        <translation>Supprimer la rete&amp;nue</translation>
    </message>
    <message>
        <source>&amp;Net of tax (the client bears the tax)</source>
        <translation>Net d&apos;&amp;impôt (le client supporte l&apos;impôt)</translation>
    </message>
    <message>
        <source>&amp;Deposit:</source>
        <translation>A&amp;compte :</translation>
    </message>
    <message>
        <source>Exchange &amp;rate to:</source>
        <translation>Ta&amp;ux de change vers :</translation>
    </message>
    <message>
        <source>Deal Details</source>
        <translation>Détails de l&apos;accord</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Base currency</source>
        <translation>Devise de base</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Withholdings</source>
        <translation>Retenues à la source</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Acompte</translation>
    </message>
    <message>
        <source>% of the invoice</source>
        <translation>% de la facture</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>montant</translation>
    </message>
    <message>
        <source>Deposit as</source>
        <translation>Acompte en</translation>
    </message>
    <message>
        <source>on the date</source>
        <translation>à la date</translation>
    </message>
    <message>
        <source>days before the engagement</source>
        <translation>jours avant la prestation</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>2026-12-31 or 14</source>
        <translation>2026-12-31 ou 14</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Taux de change</translation>
    </message>
    <message>
        <source>Exchange rate date</source>
        <translation>Date du taux de change</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Devise :</translation>
    </message>
    <message>
        <source>E&amp;xpenses the client reimburses:</source>
        <translation>&amp;Frais remboursés par le client :</translation>
    </message>
    <message>
        <source>Pr&amp;eset:</source>
        <translation>Modè&amp;le :</translation>
    </message>
    <message>
        <source>W&amp;ithholding taxes:</source>
        <translation>&amp;Retenues à la source :</translation>
    </message>
    <message>
        <source>&amp;Payable:</source>
        <translation>&amp;Payable :</translation>
    </message>
    <message>
        <source>Ra&amp;te:</source>
        <translation>Tau&amp;x :</translation>
    </message>
    <message>
        <source>&amp;On:</source>
        <translation>Dat&amp;e :</translation>
    </message>
    <message>
        <source>Withholding</source>
        <translation>Retenue à la source</translation>
    </message>
    <message>
        <source>Deposit and currency</source>
        <translation>Acompte et devise</translation>
    </message>
    <message>
        <source>The preset &apos;%1&apos; has its threshold in %2 and the deal is in %3: type the threshold in %3.</source>
        <translation>Le modèle « %1 » a son seuil en %2 et l&apos;accord est en %3 : saisissez le seuil en %3.</translation>
    </message>
    <message>
        <source>The expense &apos;%1&apos; has no amount.</source>
        <translation>Les frais « %1 » n&apos;ont pas de montant.</translation>
    </message>
    <message>
        <source>The withholding &apos;%1&apos; has no rate.</source>
        <translation>La retenue « %1 » n&apos;a pas de taux.</translation>
    </message>
    <message>
        <source>Give the deposit, as a percentage or an amount.</source>
        <translation>Indiquez l&apos;acompte, en pourcentage ou en montant.</translation>
    </message>
    <message>
        <source>The deposit&apos;s due date &apos;%1&apos; is not a date (as 2026-12-31).</source>
        <translation>La date d&apos;échéance de l&apos;acompte « %1 » n&apos;est pas une date (comme 2026-12-31).</translation>
    </message>
    <message>
        <source>The deposit&apos;s days before the engagement &apos;%1&apos; is not a number of days (as 14).</source>
        <translation>Les jours de l&apos;acompte avant la prestation « %1 » ne sont pas un nombre de jours (comme 14).</translation>
    </message>
    <message>
        <source>Give the exchange rate to %1.</source>
        <translation>Indiquez le taux de change vers %1.</translation>
    </message>
    <message>
        <source>The exchange rate&apos;s date &apos;%1&apos; is not a date (as 2026-12-31).</source>
        <translation>La date du taux de change « %1 » n&apos;est pas une date (comme 2026-12-31).</translation>
    </message>
</context>
</TS>
