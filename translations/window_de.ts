<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Exception</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ProgramConfig</name>
    <message>
        <source>Bookings, contracts and accounts for the busy entertainment agency.</source>
        <translation>Buchungen, Verträge und Buchhaltung für die vielbeschäftigte Künstleragentur.</translation>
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
        <translation>Ein Produkt, das der Agentur das Leben erleichtert...</translation>
    </message>
    <message>
        <source>From the people who brought you</source>
        <translation>Von den Machern von</translation>
    </message>
    <message>
        <source>Technical Support:</source>
        <translation>Technischer Support:</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>THTMLhelpRouter</name>
    <message>
        <source>Multiple instances of THTMLhelpRouter are not allowed</source>
        <translation>Mehrere Instanzen von THTMLhelpRouter sind nicht zulässig</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source> Calculation Type </source>
        <translation> Berechnungsart </translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>Nett</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Nett Fee:</source>
        <translation>Nettogage:</translation>
    </message>
    <message>
        <source>Round Gross To Nearest:</source>
        <translation>Brutto aufrunden auf:</translation>
    </message>
    <message>
        <source>Agency Commission Rate:</source>
        <translation>Provisionssatz der Agentur:</translation>
    </message>
    <message>
        <source>Is Artiste Vat Registered?</source>
        <translation>Künstler umsatzsteuerpflichtig?</translation>
    </message>
    <message>
        <source>Artiste VAT Rate</source>
        <translation>USt-Satz des Künstlers</translation>
    </message>
    <message>
        <source>Is Agent Vat Registered?</source>
        <translation>Agentur umsatzsteuerpflichtig?</translation>
    </message>
    <message>
        <source>Agent VAT Rate</source>
        <translation>USt-Satz der Agentur</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Suche in der Hilfe...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Varnaby...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the button</comment>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Save Quote...</source>
        <translation>Angebot &amp;speichern...</translation>
    </message>
    <message>
        <source>Quote &amp;Book...</source>
        <translation>Angebots&amp;buch...</translation>
    </message>
    <message>
        <source>Quote Book &amp;Location...</source>
        <translation>Speicher&amp;ort des Angebotsbuchs...</translation>
    </message>
    <message>
        <source>Varnaby could not save your settings. Close without saving them?</source>
        <translation>Varnaby konnte Ihre Einstellungen nicht speichern. Ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>Gross Fee:</source>
        <translation>Bruttogage:</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>A&amp;rtiste:</source>
        <translation>Kü&amp;nstler:</translation>
    </message>
    <message>
        <source>&amp;Keep Terms</source>
        <translation>Konditionen &amp;merken</translation>
    </message>
    <message>
        <source>Keep the commission rate, the artiste&apos;s VAT, the withholdings and the currency as this artiste&apos;s terms</source>
        <translation>Provisionssatz, Umsatzsteuer des Künstlers, Abzugsteuern und Währung als Konditionen dieses Künstlers merken</translation>
    </message>
    <message>
        <source>&amp;Deal Details...</source>
        <translation>Details der &amp;Vereinbarung...</translation>
    </message>
    <message>
        <source>Type the artiste&apos;s name first: the terms are kept under it.</source>
        <translation>Geben Sie zuerst den Namen des Künstlers ein: Die Konditionen werden unter diesem Namen gespeichert.</translation>
    </message>
    <message>
        <source>These terms are kept as %1&apos;s.</source>
        <translation>Diese Konditionen sind als die von %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>About Varnaby</source>
        <translation>Über Varnaby</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message>
        <source>The help file &quot;%1&quot; is a WinHelp file, which can&apos;t be shown on this system.</source>
        <translation>Die Hilfedatei „%1“ ist eine WinHelp-Datei, die auf diesem System nicht angezeigt werden kann.</translation>
    </message>
</context>
</TS>
