<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>SplashScreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnaby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another product to make the Agent&apos;s life easier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the people who brought you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvantis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical Support:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Varnaby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Calculation Type </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nett Fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,0.00;(,0.00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Gross To Nearest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>£</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agency Commission Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Artiste Vat Registered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artiste VAT Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Agent Vat Registered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent VAT Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
