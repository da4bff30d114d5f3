<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>HelpSearchPage</name>
    <message>
        <source>Type in the &amp;word(s) to search for:</source>
        <translation>Typ de &amp;woorden waarnaar u zoekt:</translation>
    </message>
    <message>
        <source>&amp;List Topics</source>
        <translation>Onderwerpen &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>W&amp;eergeven</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>Geen onderwerpen gevonden.</translation>
    </message>
    <message>
        <source>Found: 1 topic</source>
        <translation>Gevonden: 1 onderwerp</translation>
    </message>
    <message>
        <source>Found: %1 topics</source>
        <translation>Gevonden: %1 onderwerpen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Type in the keyword to find</source>
        <translation>Typ het trefwoord dat u zoekt</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergeven</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
</TS>
