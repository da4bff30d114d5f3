<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Exception</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>ProgramConfig</name>
    <message>
        <source>Bookings, contracts and accounts for the busy entertainment agency.</source>
        <translation>Réservations, contrats et comptabilité pour l&apos;agence artistique très occupée.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Another product to make the Agent&apos;s life easier...</source>
        <translation>Encore un produit pour simplifier la vie de l&apos;agence...</translation>
    </message>
    <message>
        <source>From the people who brought you</source>
        <translation>Par les créateurs de</translation>
    </message>
    <message>
        <source>Technical Support:</source>
        <translation>Assistance technique :</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>THTMLhelpRouter</name>
    <message>
        <source>Multiple instances of THTMLhelpRouter are not allowed</source>
        <translation>Plusieurs instances de THTMLhelpRouter ne sont pas autorisées</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source> Calculation Type </source>
        <translation> Type de calcul </translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Nett</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Nett Fee:</source>
        <translation>Cachet net :</translation>
    </message>
    <message>
        <source>Round Gross To Nearest:</source>
        <translation>Arrondir le brut à :</translation>
    </message>
    <message>
        <source>Agency Commission Rate:</source>
        <translation>Taux de commission de l&apos;agence :</translation>
    </message>
    <message>
        <source>Is Artiste Vat Registered?</source>
        <translation>Artiste assujetti à la TVA ?</translation>
    </message>
    <message>
        <source>Artiste VAT Rate</source>
        <translation>Taux de TVA de l&apos;artiste</translation>
    </message>
    <message>
        <source>Is Agent Vat Registered?</source>
        <translation>Agence assujettie à la TVA ?</translation>
    </message>
    <message>
        <source>Agent VAT Rate</source>
        <translation>Taux de TVA de l&apos;agence</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos de Varnaby...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the button</comment>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Save Quote...</source>
        <translation>&amp;Enregistrer le devis...</translation>
    </message>
    <message>
        <source>Quote &amp;Book...</source>
        <translation>&amp;Carnet de devis...</translation>
    </message>
    <message>
        <source>Quote Book &amp;Location...</source>
        <translation>Emp&amp;lacement du carnet de devis...</translation>
    </message>
    <message>
        <source>Varnaby could not save your settings. Close without saving them?</source>
        <translation>Varnaby n&apos;a pas pu enregistrer vos paramètres. Fermer sans les enregistrer ?</translation>
    </message>
    <message>
        <source>Gross Fee:</source>
        <translation>Cachet brut :</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>A&amp;rtiste:</source>
        <translation>A&amp;rtiste :</translation>
    </message>
    <message>
        <source>&amp;Keep Terms</source>
        <translation>&amp;Mémoriser les conditions</translation>
    </message>
    <message>
        <source>Keep the commission rate, the artiste&apos;s VAT, the withholdings and the currency as this artiste&apos;s terms</source>
        <translation>Mémoriser le taux de commission, la TVA de l&apos;artiste, les retenues à la source et la devise comme conditions de cet artiste</translation>
    </message>
    <message>
        <source>&amp;Deal Details...</source>
        <translation>&amp;Détails de l&apos;accord...</translation>
    </message>
    <message>
        <source>Type the artiste&apos;s name first: the terms are kept under it.</source>
        <translation>Saisissez d&apos;abord le nom de l&apos;artiste : les conditions sont enregistrées sous ce nom.</translation>
    </message>
    <message>
        <source>These terms are kept as %1&apos;s.</source>
        <translation>Ces conditions sont enregistrées comme celles de %1.</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>About Varnaby</source>
        <translation>À propos de Varnaby</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message>
        <source>The help file &quot;%1&quot; is a WinHelp file, which can&apos;t be shown on this system.</source>
        <translation>Le fichier d&apos;aide « %1 » est un fichier WinHelp, qui ne peut pas être affiché sur ce système.</translation>
    </message>
</context>
</TS>
