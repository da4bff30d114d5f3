<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HelpSearchPage</name>
    <message>
        <source>Type in the &amp;word(s) to search for:</source>
        <translation>Geben Sie die zu suchenden &amp;Wörter ein:</translation>
    </message>
    <message>
        <source>&amp;List Topics</source>
        <translation>Themen auf&amp;listen</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>Keine Themen gefunden.</translation>
    </message>
    <message>
        <source>Found: 1 topic</source>
        <translation>Gefunden: 1 Thema</translation>
    </message>
    <message>
        <source>Found: %1 topics</source>
        <translation>Gefunden: %1 Themen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Type in the keyword to find</source>
        <translation>Gesuchtes Stichwort eingeben</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
</TS>
