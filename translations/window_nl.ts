<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Exception</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Drijvendekommadeling door nul</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Drijvendekomma-overloop</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Deling door nul</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>ProgramConfig</name>
    <message>
        <source>Bookings, contracts and accounts for the busy entertainment agency.</source>
        <translation>Boekingen, contracten en boekhouding voor het drukke artiestenbureau.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version 1.0</source>
        <translation>Versie 1.0</translation>
    </message>
    <message>
        <source>Another product to make the Agent&apos;s life easier...</source>
        <translation>Nog een product dat het bureau werk bespaart...</translation>
    </message>
    <message>
        <source>From the people who brought you</source>
        <translation>Van de makers van</translation>
    </message>
    <message>
        <source>Technical Support:</source>
        <translation>Technische ondersteuning:</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>THTMLhelpRouter</name>
    <message>
        <source>Multiple instances of THTMLhelpRouter are not allowed</source>
        <translation>Meerdere instanties van THTMLhelpRouter zijn niet toegestaan</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source> Calculation Type </source>
        <translation> Berekeningswijze </translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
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
        <translation>Bruto afronden op:</translation>
    </message>
    <message>
        <source>Agency Commission Rate:</source>
        <translation>Commissiepercentage bureau:</translation>
    </message>
    <message>
        <source>Is Artiste Vat Registered?</source>
        <translation>Artiest btw-plichtig?</translation>
    </message>
    <message>
        <source>Artiste VAT Rate</source>
        <translation>Btw-tarief artiest</translation>
    </message>
    <message>
        <source>Is Agent Vat Registered?</source>
        <translation>Bureau btw-plichtig?</translation>
    </message>
    <message>
        <source>Agent VAT Rate</source>
        <translation>Btw-tarief bureau</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Be&amp;rekenen</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Zoeken in de Help...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Werken met Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ov&amp;er Varnaby...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the button</comment>
        <translation>He&amp;lp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>the menu</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Save Quote...</source>
        <translation>Offerte op&amp;slaan...</translation>
    </message>
    <message>
        <source>Quote &amp;Book...</source>
        <translation>&amp;Offerteboek...</translation>
    </message>
    <message>
        <source>Quote Book &amp;Location...</source>
        <translation>&amp;Locatie van het offerteboek...</translation>
    </message>
    <message>
        <source>Varnaby could not save your settings. Close without saving them?</source>
        <translation>Varnaby kon uw instellingen niet opslaan. Sluiten zonder ze op te slaan?</translation>
    </message>
    <message>
        <source>Gross Fee:</source>
        <translation>Brutogage:</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>A&amp;rtiste:</source>
        <translation>&amp;Artiest:</translation>
    </message>
    <message>
        <source>&amp;Keep Terms</source>
        <translation>&amp;Voorwaarden bewaren</translation>
    </message>
    <message>
        <source>Keep the commission rate, the artiste&apos;s VAT, the withholdings and the currency as this artiste&apos;s terms</source>
        <translation>Het commissiepercentage, de btw van de artiest, de bronbelasting en de valuta bewaren als voorwaarden van deze artiest</translation>
    </message>
    <message>
        <source>&amp;Deal Details...</source>
        <translation>&amp;Details van de afspraak...</translation>
    </message>
    <message>
        <source>Type the artiste&apos;s name first: the terms are kept under it.</source>
        <translation>Typ eerst de naam van de artiest: de voorwaarden worden onder die naam bewaard.</translation>
    </message>
    <message>
        <source>These terms are kept as %1&apos;s.</source>
        <translation>Deze voorwaarden zijn bewaard als die van %1.</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>About Varnaby</source>
        <translation>Over Varnaby</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message>
        <source>The help file &quot;%1&quot; is a WinHelp file, which can&apos;t be shown on this system.</source>
        <translation>Het helpbestand &apos;%1&apos; is een WinHelp-bestand, dat op dit systeem niet kan worden weergegeven.</translation>
    </message>
</context>
</TS>
