<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HelpSearchPage</name>
    <message>
        <source>Type in the &amp;word(s) to search for:</source>
        <translation>Tapez le ou les &amp;mots à rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;List Topics</source>
        <translation>&amp;Lister les rubriques</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>Aucune rubrique trouvée.</translation>
    </message>
    <message>
        <source>Found: 1 topic</source>
        <translation>1 rubrique trouvée</translation>
    </message>
    <message>
        <source>Found: %1 topics</source>
        <translation>%1 rubriques trouvées</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Type in the keyword to find</source>
        <translation>Tapez le mot-clé à rechercher</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
</TS>
