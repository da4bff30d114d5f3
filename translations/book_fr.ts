<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CalculatedQuote</name>
    <message>
        <source>This quote was made in %1. Its figures now show in the currency of your regional settings%2.</source>
        <translation>Ce devis a été établi en %1. Ses montants s&apos;affichent maintenant dans la devise de vos paramètres régionaux%2.</translation>
    </message>
    <message>
        <source>
%1: saved %2 %3, now %4 %5</source>
        <translation>
%1 : enregistré %2 %3, maintenant %4 %5</translation>
    </message>
    <message>
        <source>The figures calculated now differ from those saved with this quote:%1</source>
        <translation>Les montants calculés maintenant diffèrent de ceux enregistrés avec ce devis :%1</translation>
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
<context>
    <name>PostgresQuoteStore</name>
    <message>
        <source>the server&apos;s service %1</source>
        <translation>service %1 du serveur</translation>
    </message>
    <message>
        <source>the database %1 on %2, port %3</source>
        <translation>base de données %1 sur %2, port %3</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not verified: the connection is private, but nothing checks that it is the agency&apos;s own server. Name the certificate authority&apos;s file (CA file) and choose TLS verify-full in the quote book&apos;s location to have it checked.</source>
        <translation>L&apos;identité du serveur n&apos;est pas vérifiée : la connexion est privée, mais rien ne garantit qu&apos;il s&apos;agit bien du serveur de l&apos;agence. Indiquez le fichier de l&apos;autorité de certification (fichier AC) et choisissez TLS verify-full dans l&apos;emplacement du carnet de devis pour qu&apos;elle soit vérifiée.</translation>
    </message>
    <message>
        <source>(your login name)</source>
        <translation>(votre nom de connexion)</translation>
    </message>
    <message>
        <source>The server of %1 asks for the password of the user %2.</source>
        <translation>Le serveur (%1) demande le mot de passe de l&apos;utilisateur %2.</translation>
    </message>
    <message>
        <source>The server of %1 did not accept the user name %2 with that password.</source>
        <translation>Le serveur (%1) n&apos;a pas accepté le nom d&apos;utilisateur %2 avec ce mot de passe.</translation>
    </message>
    <message>
        <source>The server of %1 has no user %2.</source>
        <translation>Le serveur (%1) n&apos;a pas d&apos;utilisateur %2.</translation>
    </message>
    <message>
        <source>The server has no database named %1. Check the database&apos;s name in the quote book&apos;s location.</source>
        <translation>Le serveur n&apos;a pas de base de données nommée %1. Vérifiez le nom de la base de données dans l&apos;emplacement du carnet de devis.</translation>
    </message>
    <message>
        <source>The server does not let the user %1 into %2 (%3).</source>
        <translation>Le serveur refuse l&apos;accès de l&apos;utilisateur %1 (%2 ; %3).</translation>
    </message>
    <message>
        <source>The server of %1 offers no secure connection (TLS), and over a network the quote book never sends its quotes or your password in the clear. Whoever looks after the server turns its TLS on.</source>
        <translation>Le serveur (%1) n&apos;offre pas de connexion sécurisée (TLS), et sur un réseau le carnet de devis n&apos;envoie jamais ses devis ni votre mot de passe en clair. La personne qui gère le serveur doit y activer TLS.</translation>
    </message>
    <message>
        <source>The server of %1 could not be confirmed as the right one: its certificate is not signed by an authority this computer trusts. Name the authority that signed it (its file, from whoever looks after the server) as the CA file in the quote book&apos;s location; or choose TLS require, which keeps the connection private but leaves the server unchecked.</source>
        <translation>Le serveur (%1) n&apos;a pas pu être confirmé comme le bon : son certificat n&apos;est signé par aucune autorité à laquelle cet ordinateur fait confiance. Indiquez l&apos;autorité qui l&apos;a signé (son fichier, fourni par la personne qui gère le serveur) comme fichier AC dans l&apos;emplacement du carnet de devis, ou choisissez TLS require, qui garde la connexion privée mais ne vérifie pas le serveur.</translation>
    </message>
    <message>
        <source>The server of %1 could not be confirmed as the right one over a secure connection (%2).</source>
        <translation>Le serveur (%1) n&apos;a pas pu être confirmé comme le bon par une connexion sécurisée (%2).</translation>
    </message>
    <message>
        <source>The quote book&apos;s server can&apos;t be reached, so the book is offline; the calculator works as ever. (%1: %2)</source>
        <translation>Le serveur du carnet de devis est injoignable, le carnet est donc hors ligne ; la calculatrice fonctionne comme d&apos;habitude. (%1 : %2)</translation>
    </message>
    <message>
        <source>A quote book on a server needs Qt&apos;s PostgreSQL driver, which is not installed (Debian package %1).</source>
        <translation>Un carnet de devis sur un serveur nécessite le pilote PostgreSQL de Qt, qui n&apos;est pas installé (paquet Debian %1).</translation>
    </message>
    <message>
        <source>The quote book&apos;s location can&apos;t be used: &quot;%1&quot; holds a &apos;;&apos;, which the connection to the server can&apos;t pass on. Rename or move the file, or choose another name.</source>
        <translation>L&apos;emplacement du carnet de devis est inutilisable : « %1 » contient un « ; », que la connexion au serveur ne peut pas transmettre. Renommez ou déplacez le fichier, ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>open the book</source>
        <translation>accéder au carnet de devis</translation>
    </message>
    <message>
        <source>The user %1 has no rights to the quote book in %2: whoever looks after the server makes it a member of varnaby_agents (or varnaby_accounts, to read only).</source>
        <translation>L&apos;utilisateur %1 n&apos;a aucun droit sur le carnet de devis (%2) : la personne qui gère le serveur doit l&apos;ajouter à varnaby_agents (ou à varnaby_accounts, en lecture seule).</translation>
    </message>
    <message>
        <source>%1 holds no quote book yet: whoever looks after the server sets it up with Varnaby&apos;s server setup script.</source>
        <translation>Il n&apos;y a pas encore de carnet de devis ici (%1) : la personne qui gère le serveur le crée avec le script d&apos;installation serveur de Varnaby.</translation>
    </message>
    <message>
        <source>read the book&apos;s version</source>
        <translation>lire la version du carnet de devis</translation>
    </message>
    <message>
        <source>The quote book in %1 was set up for a newer version of Varnaby (its version %2; this program knows up to %3). It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>Le carnet de devis (%1) a été créé pour une version plus récente de Varnaby (sa version %2 ; ce programme connaît jusqu&apos;à %3). Il est ouvert en lecture seule : ses devis peuvent être retrouvés et rouverts, mais rien ne peut y être enregistré.</translation>
    </message>
    <message>
        <source>The quote book in %1 is of an older version (%2) than this program&apos;s (%3). It is open read-only until whoever looks after the server runs this version&apos;s server setup script, which brings it up to date.</source>
        <translation>Le carnet de devis (%1) est d&apos;une version plus ancienne (%2) que celle de ce programme (%3). Il est ouvert en lecture seule jusqu&apos;à ce que la personne qui gère le serveur exécute le script d&apos;installation serveur de cette version, qui le met à jour.</translation>
    </message>
    <message>
        <source>The user %1 may read the quote book in %2 but not change it: it is open read-only.</source>
        <translation>L&apos;utilisateur %1 peut lire le carnet de devis (%2) mais pas le modifier : il est ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost as the save finished: it may or may not have reached the book. Look for it in the book before saving it again.</source>
        <translation>La connexion (%1) a été perdue à la fin de l&apos;enregistrement : il a pu parvenir au carnet ou non. Cherchez-le dans le carnet avant de l&apos;enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: could not %2. Nothing was changed in the book. Try again to connect anew.</source>
        <translation>La connexion (%1) a été perdue : impossible de %2. Rien n&apos;a été modifié dans le carnet. Essayez de vous reconnecter.</translation>
    </message>
    <message>
        <source>The book already holds that quote.</source>
        <translation>Le carnet contient déjà ce devis.</translation>
    </message>
    <message>
        <source>The user %1 may not %2 in %3: that needs the agents&apos; rights on the server.</source>
        <translation>L&apos;utilisateur %1 n&apos;a pas le droit de %2 (%3) : il faut pour cela les droits des agents sur le serveur.</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full: could not %1 in %2. Nothing was changed.</source>
        <translation>Le disque du serveur est plein : impossible de %1 (%2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Another user&apos;s change was in the way: could not %1 in %2. Nothing was changed; try again.</source>
        <translation>La modification d&apos;un autre utilisateur a gêné : impossible de %1 (%2). Rien n&apos;a été modifié ; réessayez.</translation>
    </message>
    <message>
        <source>Could not %1 in %2: %3</source>
        <translation>Impossible de %1 (%2) : %3</translation>
    </message>
</context>
<context>
    <name>QuoteBookOutput</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>The quote could not be printed: %1</source>
        <translation>Le devis n&apos;a pas pu être imprimé : %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be saved as %1: %2</source>
        <translation>Le PDF n&apos;a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>Export Quotes</source>
        <translation>Exporter les devis</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The quotes could not be exported to %1: %2</source>
        <translation>Les devis n&apos;ont pas pu être exportés vers %1 : %2</translation>
    </message>
</context>
<context>
    <name>QuoteBookSession</name>
    <message>
        <source>%1

Move the damaged file aside under a new name and start a new quote book? Nothing in it is deleted.</source>
        <translation>%1

Mettre le fichier endommagé de côté sous un nouveau nom et commencer un nouveau carnet de devis ? Rien de ce qu&apos;il contient n&apos;est supprimé.</translation>
    </message>
    <message>
        <source>The damaged quote book is now %1.</source>
        <translation>Le carnet de devis endommagé est maintenant %1.</translation>
    </message>
    <message>
        <source>Quote Book</source>
        <translation>Carnet de devis</translation>
    </message>
    <message>
        <source>Connecting to the quote book on %1...</source>
        <translation>Connexion au carnet de devis (%1)...</translation>
    </message>
    <message>
        <source>Connecting to the quote book on %1 was cancelled.</source>
        <translation>La connexion au carnet de devis (%1) a été annulée.</translation>
    </message>
    <message>
        <source>%1

Password:</source>
        <translation>%1

Mot de passe :</translation>
    </message>
    <message>
        <source>%1

Choose another location for the quote book?</source>
        <translation>%1

Choisir un autre emplacement pour le carnet de devis ?</translation>
    </message>
    <message>
        <source>&amp;Choose Location...</source>
        <translation>&amp;Choisir l&apos;emplacement...</translation>
    </message>
    <message>
        <source>The quote book&apos;s location could not be kept for the next time Varnaby starts.</source>
        <translation>L&apos;emplacement du carnet de devis n&apos;a pas pu être conservé pour le prochain démarrage de Varnaby.</translation>
    </message>
    <message>
        <source>%1 quotes were copied; %2 already there were left as they are.</source>
        <translation>%1 devis ont été copiés ; %2 déjà présents ont été laissés tels quels.</translation>
    </message>
    <message>
        <source>%1

The copy stopped: %2</source>
        <translation>%1

La copie s&apos;est arrêtée : %2</translation>
    </message>
</context>
<context>
    <name>QuoteCsv</name>
    <message>
        <source>The quotes could not be written: %1</source>
        <translation>Les devis n&apos;ont pas pu être écrits : %1</translation>
    </message>
</context>
<context>
    <name>QuoteDealColumns</name>
    <message>
        <source>The deal&apos;s amounts can&apos;t be kept in %1, a currency this program doesn&apos;t know.</source>
        <translation>Les montants de l&apos;accord ne peuvent pas être conservés en %1, une devise que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <source>An amount or rate of the deal is too large to keep.</source>
        <translation>Un montant ou un taux de l&apos;accord est trop grand pour être conservé.</translation>
    </message>
    <message>
        <source>The deposit&apos;s due date &quot;%1&quot; is not a date.</source>
        <translation>La date d&apos;échéance de l&apos;acompte « %1 » n&apos;est pas une date.</translation>
    </message>
    <message>
        <source>The exchange rate&apos;s date &quot;%1&quot; is not a date.</source>
        <translation>La date du taux de change « %1 » n&apos;est pas une date.</translation>
    </message>
</context>
<context>
    <name>QuoteSaver</name>
    <message>
        <source>Calculate first: a quote keeps the figures of a calculation.</source>
        <translation>Calculez d&apos;abord : un devis conserve les montants d&apos;un calcul.</translation>
    </message>
    <message>
        <source>This calculation comes from a quote in the book. Update that quote? Choose No to save a new quote.</source>
        <translation>Ce calcul provient d&apos;un devis du carnet. Mettre ce devis à jour ? Choisissez Non pour enregistrer un nouveau devis.</translation>
    </message>
    <message>
        <source>%1

Reload Theirs puts their version in the calculator in place of yours; Save as New keeps both.</source>
        <translation>%1

« Recharger la leur » met leur version dans la calculatrice à la place de la vôtre ; « Enregistrer comme nouveau » garde les deux.</translation>
    </message>
    <message>
        <source>&amp;Reload Theirs</source>
        <translation>&amp;Recharger la leur</translation>
    </message>
    <message>
        <source>Save as &amp;New</source>
        <translation>Enregistrer comme &amp;nouveau</translation>
    </message>
    <message>
        <source>%1

Save this as a new quote instead?</source>
        <translation>%1

Enregistrer plutôt ceci comme nouveau devis ?</translation>
    </message>
</context>
<context>
    <name>QuoteStore</name>
    <message>
        <source>The quote book %1 is not a file that can be moved aside.</source>
        <translation>Le carnet de devis %1 n&apos;est pas un fichier qui peut être mis de côté.</translation>
    </message>
</context>
<context>
    <name>SqlQuoteStore</name>
    <message>
        <source>read the artistes&apos; terms</source>
        <translation>lire les conditions des artistes</translation>
    </message>
    <message>
        <source>An artiste&apos;s terms need the artiste&apos;s name.</source>
        <translation>Les conditions d&apos;un artiste nécessitent le nom de l&apos;artiste.</translation>
    </message>
    <message>
        <source>save the artiste&apos;s terms</source>
        <translation>enregistrer les conditions de l&apos;artiste</translation>
    </message>
    <message>
        <source>forget the artiste&apos;s terms</source>
        <translation>supprimer les conditions de l&apos;artiste</translation>
    </message>
    <message>
        <source>The calculation type %1 is neither gross nor nett.</source>
        <translation>Le type de calcul %1 n&apos;est ni brut ni net.</translation>
    </message>
    <message>
        <source>The fee and the rates must be ordinary numbers.</source>
        <translation>Le cachet et les taux doivent être des nombres ordinaires.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 4217 currency code.</source>
        <translation>« %1 » n&apos;est pas un code de devise ISO 4217.</translation>
    </message>
    <message>
        <source>The engagement date must lie in the years 1 to 9999.</source>
        <translation>La date de la prestation doit se situer entre les années 1 et 9999.</translation>
    </message>
    <message>
        <source>save the quote</source>
        <translation>enregistrer le devis</translation>
    </message>
    <message>
        <source>The book already holds a quote with the identifier %1.</source>
        <translation>Le carnet contient déjà un devis avec l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>Only a quote taken from a book can be put back.</source>
        <translation>Seul un devis pris dans un carnet peut y être remis.</translation>
    </message>
    <message>
        <source>The quote is no longer in the book.</source>
        <translation>Le devis n&apos;est plus dans le carnet.</translation>
    </message>
    <message>
        <source>The quote is no longer in the book: it was deleted, perhaps by another copy of Varnaby.</source>
        <translation>Le devis n&apos;est plus dans le carnet : il a été supprimé, peut-être par une autre copie de Varnaby.</translation>
    </message>
    <message>
        <source>The quote was changed, perhaps by another copy of Varnaby, after it was opened here. Reopen it to see the change, or save this one as new.</source>
        <translation>Le devis a été modifié, peut-être par une autre copie de Varnaby, après son ouverture ici. Rouvrez-le pour voir la modification, ou enregistrez celui-ci comme nouveau devis.</translation>
    </message>
    <message>
        <source>read the quote</source>
        <translation>lire le devis</translation>
    </message>
    <message>
        <source>The quote is not in the book.</source>
        <translation>Le devis n&apos;est pas dans le carnet.</translation>
    </message>
    <message>
        <source>delete the quote</source>
        <translation>supprimer le devis</translation>
    </message>
    <message>
        <source>list the quotes</source>
        <translation>lister les devis</translation>
    </message>
    <message>
        <source>count the quotes</source>
        <translation>compter les devis</translation>
    </message>
    <message>
        <source>read the quotes</source>
        <translation>lire les devis</translation>
    </message>
    <message>
        <source>read the names</source>
        <translation>lire les noms</translation>
    </message>
    <message>
        <source>read the agency&apos;s details</source>
        <translation>lire les coordonnées de l&apos;agence</translation>
    </message>
    <message>
        <source>save the agency&apos;s details</source>
        <translation>enregistrer les coordonnées de l&apos;agence</translation>
    </message>
    <message>
        <source>start a save</source>
        <translation>commencer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>finish the save</source>
        <translation>terminer l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>SqliteQuoteStore</name>
    <message>
        <source>search the quotes</source>
        <translation>rechercher dans les devis</translation>
    </message>
    <message>
        <source>The quote book %1 is in use by another program, which kept it locked for more than %2 seconds. Try again when that program has finished.</source>
        <translation>Le carnet de devis %1 est utilisé par un autre programme, qui l&apos;a verrouillé pendant plus de %2 secondes. Réessayez quand ce programme aura terminé.</translation>
    </message>
    <message>
        <source>The quote book %1 is damaged (%2). It is a link to %3, and a link is never moved aside.</source>
        <translation>Le carnet de devis %1 est endommagé (%2). C&apos;est un lien vers %3, et un lien n&apos;est jamais mis de côté.</translation>
    </message>
    <message>
        <source>The quote book %1 is damaged or is not a quote book (%2). It can be moved aside, keeping it as it is, to start a new book.</source>
        <translation>Le carnet de devis %1 est endommagé ou n&apos;est pas un carnet de devis (%2). Il peut être mis de côté, tel quel, pour commencer un nouveau carnet.</translation>
    </message>
    <message>
        <source>The disk is full: could not %1 in the quote book %2. Nothing was changed.</source>
        <translation>Le disque est plein : impossible de %1 (carnet de devis %2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The disk is full (%1): could not %2 in the quote book %3. Nothing was changed.</source>
        <translation>Le disque est plein (%1) : impossible de %2 (carnet de devis %3). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: could not %2.</source>
        <translation>Le carnet de devis %1 ne peut pas être modifié : impossible de %2.</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be opened (%2).</source>
        <translation>Le carnet de devis %1 ne peut pas être ouvert (%2).</translation>
    </message>
    <message>
        <source>Could not %1 in the quote book %2: %3</source>
        <translation>Impossible de %1 (carnet de devis %2) : %3</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: its file is read-only. It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>Le carnet de devis %1 ne peut pas être modifié : son fichier est en lecture seule. Il est ouvert en lecture seule : ses devis peuvent être retrouvés et rouverts, mais rien ne peut y être enregistré.</translation>
    </message>
    <message>
        <source>The quote book %1 was written by a newer version of Varnaby (its version %2; this program knows up to %3). It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>Le carnet de devis %1 a été écrit par une version plus récente de Varnaby (sa version %2 ; ce programme connaît jusqu&apos;à %3). Il est ouvert en lecture seule : ses devis peuvent être retrouvés et rouverts, mais rien ne peut y être enregistré.</translation>
    </message>
    <message>
        <source>The file %1 is not a quote book.</source>
        <translation>Le fichier %1 n&apos;est pas un carnet de devis.</translation>
    </message>
    <message>
        <source>The quote book needs Qt&apos;s SQLite driver, which is not installed (Debian package %1).</source>
        <translation>Le carnet de devis nécessite le pilote SQLite de Qt, qui n&apos;est pas installé (paquet Debian %1).</translation>
    </message>
    <message>
        <source>open the book</source>
        <translation>accéder au carnet de devis</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be opened: it is not a file.</source>
        <translation>Le carnet de devis %1 ne peut pas être ouvert : ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>read the book</source>
        <translation>lire le carnet de devis</translation>
    </message>
    <message>
        <source>check the book</source>
        <translation>vérifier le carnet de devis</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: could not bring the book up to date.</source>
        <translation>Le carnet de devis %1 ne peut pas être modifié : impossible de le mettre à jour.</translation>
    </message>
    <message>
        <source>prepare the book</source>
        <translation>préparer le carnet de devis</translation>
    </message>
    <message>
        <source>bring the book up to date</source>
        <translation>mettre le carnet de devis à jour</translation>
    </message>
    <message>
        <source>The quote book can&apos;t be made in the folder %1: %2</source>
        <translation>Le carnet de devis ne peut pas être créé dans le dossier %1 : %2</translation>
    </message>
    <message>
        <source>the folder can&apos;t be made.</source>
        <translation>le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>ce n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The quote book %1 holds no quotes yet.</source>
        <translation>Le carnet de devis %1 ne contient encore aucun devis.</translation>
    </message>
    <message>
        <source>The quote book %1 is a link to %2, and a link is never moved aside.</source>
        <translation>Le carnet de devis %1 est un lien vers %2, et un lien n&apos;est jamais mis de côté.</translation>
    </message>
    <message>
        <source>There is no quote book at %1 to move aside.</source>
        <translation>Il n&apos;y a pas de carnet de devis à %1 à mettre de côté.</translation>
    </message>
    <message>
        <source>The quote book %1 could not be moved aside to %2.</source>
        <translation>Le carnet de devis %1 n&apos;a pas pu être mis de côté sous %2.</translation>
    </message>
    <message>
        <source>The quote book was moved aside to %1, but its log file %2 could not be.</source>
        <translation>Le carnet de devis a été mis de côté sous %1, mais pas son fichier journal %2.</translation>
    </message>
</context>
<context>
    <name>TAgencyDetailsDialog</name>
    <message>
        <source>Agency Details</source>
        <translation>Coordonnées de l&apos;agence</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>&amp;Téléphone :</translation>
    </message>
    <message>
        <source>&amp;E-mail:</source>
        <translation>&amp;E-mail :</translation>
    </message>
    <message>
        <source>&amp;VAT number:</source>
        <translation>N° de T&amp;VA :</translation>
    </message>
</context>
<context>
    <name>TQuoteBookLocationDialog</name>
    <message>
        <source>This &amp;computer</source>
        <translation>Cet &amp;ordinateur</translation>
    </message>
    <message>
        <source>Agency &amp;server</source>
        <translation>&amp;Serveur de l&apos;agence</translation>
    </message>
    <message>
        <source>Copy this computer&apos;s quotes &amp;to the server</source>
        <translation>Copier les devis de cet ordinateur &amp;vers le serveur</translation>
    </message>
    <message>
        <source>Copy the server&apos;s quotes to this com&amp;puter</source>
        <translation>Copier les devis du serveur vers cet ordi&amp;nateur</translation>
    </message>
    <message>
        <source>Quote Book Location</source>
        <translation>Emplacement du carnet de devis</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(par défaut)</translation>
    </message>
    <message>
        <source>server name or address</source>
        <translation>nom ou adresse du serveur</translation>
    </message>
    <message>
        <source>the certificate authority&apos;s file, for TLS</source>
        <translation>le fichier de l&apos;autorité de certification, pour TLS</translation>
    </message>
    <message>
        <source>your login name when empty</source>
        <translation>votre nom de connexion si vide</translation>
    </message>
    <message>
        <source>a service of PostgreSQL&apos;s service file</source>
        <translation>un service du fichier de services de PostgreSQL</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données :</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d&apos;&amp;utilisateur :</translation>
    </message>
    <message>
        <source>Ser&amp;vice:</source>
        <translation>Servi&amp;ce :</translation>
    </message>
    <message>
        <source>T&amp;LS:</source>
        <translation>T&amp;LS :</translation>
    </message>
    <message>
        <source>C&amp;A file:</source>
        <translation>Fichier &amp;AC :</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not verified: the connection is private (TLS), but nothing checks that it is the agency&apos;s own server. Name the certificate authority&apos;s file (CA file) and choose TLS verify-full to have it checked.</source>
        <translation>L&apos;identité du serveur n&apos;est pas vérifiée : la connexion est privée (TLS), mais rien ne garantit qu&apos;il s&apos;agit bien du serveur de l&apos;agence. Indiquez le fichier de l&apos;autorité de certification (fichier AC) et choisissez TLS verify-full pour qu&apos;elle soit vérifiée.</translation>
    </message>
</context>
<context>
    <name>TQuoteBookWindow</name>
    <message>
        <source>Fro&amp;m:</source>
        <translation>D&amp;u :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>Jus&amp;qu&apos;au :</translation>
    </message>
    <message>
        <source>Reco&amp;nnect</source>
        <translation>Reco&amp;nnecter</translation>
    </message>
    <message>
        <source>Quote Book</source>
        <translation>Carnet de devis</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Artiste, client, venue, reference or notes</source>
        <translation>Artiste, client, lieu, référence ou notes</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>R&amp;ouvrir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>D&amp;ocument:</source>
        <translation>&amp;Document :</translation>
    </message>
    <message>
        <source>Quote sheet</source>
        <translation>Fiche de devis</translation>
    </message>
    <message>
        <source>Client quote</source>
        <translation>Devis client</translation>
    </message>
    <message>
        <source>Artiste statement</source>
        <translation>Décompte de l&apos;artiste</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Agency Details...</source>
        <translation>Coordonnées de l&apos;a&amp;gence...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>More than %1 quotes</source>
        <translation>Plus de %1 devis</translation>
    </message>
    <message>
        <source>1 quote</source>
        <translation>1 devis</translation>
    </message>
    <message>
        <source>%1 quotes</source>
        <translation>%1 devis</translation>
    </message>
    <message>
        <source>Offline: nothing listed</source>
        <translation>Hors ligne : rien dans la liste</translation>
    </message>
    <message>
        <source>%1 listed before the book went offline</source>
        <translation>%1 (listés avant que le carnet passe hors ligne)</translation>
    </message>
    <message>
        <source>%1 - read-only: %2</source>
        <translation>%1 – lecture seule : %2</translation>
    </message>
    <message>
        <source>Delete the quote for %1? Ctrl+Z brings them back while this window is open.</source>
        <translation>Supprimer le devis pour %1 ? Ctrl+Z le rétablit tant que cette fenêtre est ouverte.</translation>
    </message>
    <message>
        <source>no artiste</source>
        <translation>aucun artiste</translation>
    </message>
    <message>
        <source>Delete these %1 quotes? Ctrl+Z brings them back while this window is open.</source>
        <translation>Supprimer ces %1 devis ? Ctrl+Z les rétablit tant que cette fenêtre est ouverte.</translation>
    </message>
</context>
<context>
    <name>TQuoteListModel</name>
    <message>
        <source>Nett</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Date de la prestation</translation>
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
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gross fee</source>
        <translation>Cachet brut</translation>
    </message>
    <message>
        <source>Total fee</source>
        <translation>Cachet total</translation>
    </message>
    <message>
        <source>Nett fee</source>
        <translation>Cachet net</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>TSaveQuoteDialog</name>
    <message>
        <source>Engagement &amp;date:</source>
        <translation>Date de la &amp;prestation :</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Enregistrer le devis</translation>
    </message>
    <message>
        <source>&amp;Artiste:</source>
        <translation>&amp;Artiste :</translation>
    </message>
    <message>
        <source>&amp;Client:</source>
        <translation>&amp;Client :</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Lieu :</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Date de la prestation</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Référence :</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes :</translation>
    </message>
    <message>
        <source>The notes are too long: a quote keeps up to %1 characters of notes, and these have %2.</source>
        <translation>Les notes sont trop longues : un devis conserve au plus %1 caractères de notes, et celles-ci en ont %2.</translation>
    </message>
</context>
</TS>
