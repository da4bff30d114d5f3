<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CalculatedQuote</name>
    <message>
        <source>This quote was made in %1. Its figures now show in the currency of your regional settings%2.</source>
        <translation>Deze offerte is opgesteld in %1. De bedragen staan nu in de valuta van uw landinstellingen%2.</translation>
    </message>
    <message>
        <source>
%1: saved %2 %3, now %4 %5</source>
        <translation>
%1: opgeslagen %2 %3, nu %4 %5</translation>
    </message>
    <message>
        <source>The figures calculated now differ from those saved with this quote:%1</source>
        <translation>De nu berekende bedragen wijken af van die welke met deze offerte zijn opgeslagen:%1</translation>
    </message>
    <message>
        <source>Gross Fee</source>
        <translation>Brutogage</translation>
    </message>
    <message>
        <source>Gross Fee VAT</source>
        <translation>Btw over de brutogage</translation>
    </message>
    <message>
        <source>Total Fee</source>
        <translation>Totale gage</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Commissie</translation>
    </message>
    <message>
        <source>Commission VAT</source>
        <translation>Btw over de commissie</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Totale commissie</translation>
    </message>
    <message>
        <source>Nett Fee</source>
        <translation>Nettogage</translation>
    </message>
</context>
<context>
    <name>PostgresQuoteStore</name>
    <message>
        <source>the server&apos;s service %1</source>
        <translation>de service %1 van de server</translation>
    </message>
    <message>
        <source>the database %1 on %2, port %3</source>
        <translation>de database %1 op %2, poort %3</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>deze computer</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not verified: the connection is private, but nothing checks that it is the agency&apos;s own server. Name the certificate authority&apos;s file (CA file) and choose TLS verify-full in the quote book&apos;s location to have it checked.</source>
        <translation>De identiteit van de server is niet gecontroleerd: de verbinding is privé, maar niets controleert of het de eigen server van het bureau is. Geef bij de locatie van het offerteboek het bestand van de certificeringsinstantie (CA-bestand) op en kies TLS verify-full om die te laten controleren.</translation>
    </message>
    <message>
        <source>(your login name)</source>
        <translation>(uw aanmeldnaam)</translation>
    </message>
    <message>
        <source>The server of %1 asks for the password of the user %2.</source>
        <translation>De server van %1 vraagt om het wachtwoord van gebruiker %2.</translation>
    </message>
    <message>
        <source>The server of %1 did not accept the user name %2 with that password.</source>
        <translation>De server van %1 heeft gebruikersnaam %2 met dit wachtwoord niet aanvaard.</translation>
    </message>
    <message>
        <source>The server of %1 has no user %2.</source>
        <translation>De server van %1 heeft geen gebruiker %2.</translation>
    </message>
    <message>
        <source>The server has no database named %1. Check the database&apos;s name in the quote book&apos;s location.</source>
        <translation>De server heeft geen database met de naam %1. Controleer de naam van de database bij de locatie van het offerteboek.</translation>
    </message>
    <message>
        <source>The server does not let the user %1 into %2 (%3).</source>
        <translation>De server laat gebruiker %1 niet toe tot %2 (%3).</translation>
    </message>
    <message>
        <source>The server of %1 offers no secure connection (TLS), and over a network the quote book never sends its quotes or your password in the clear. Whoever looks after the server turns its TLS on.</source>
        <translation>De server van %1 biedt geen beveiligde verbinding (TLS), en over een netwerk verstuurt het offerteboek zijn offertes of uw wachtwoord nooit onversleuteld. Wie de server beheert, zet er TLS aan.</translation>
    </message>
    <message>
        <source>The server of %1 could not be confirmed as the right one: its certificate is not signed by an authority this computer trusts. Name the authority that signed it (its file, from whoever looks after the server) as the CA file in the quote book&apos;s location; or choose TLS require, which keeps the connection private but leaves the server unchecked.</source>
        <translation>De server van %1 kon niet als de juiste worden bevestigd: zijn certificaat is niet ondertekend door een instantie die deze computer vertrouwt. Geef de instantie die het ondertekende (haar bestand, van wie de server beheert) op als CA-bestand bij de locatie van het offerteboek, of kies TLS require: de verbinding blijft dan privé, maar de server wordt niet gecontroleerd.</translation>
    </message>
    <message>
        <source>The server of %1 could not be confirmed as the right one over a secure connection (%2).</source>
        <translation>De server van %1 kon via een beveiligde verbinding niet als de juiste worden bevestigd (%2).</translation>
    </message>
    <message>
        <source>The quote book&apos;s server can&apos;t be reached, so the book is offline; the calculator works as ever. (%1: %2)</source>
        <translation>De server van het offerteboek is niet bereikbaar, dus het boek is offline; de rekenmachine werkt zoals altijd. (%1: %2)</translation>
    </message>
    <message>
        <source>A quote book on a server needs Qt&apos;s PostgreSQL driver, which is not installed (Debian package %1).</source>
        <translation>Een offerteboek op een server heeft het PostgreSQL-stuurprogramma van Qt nodig, dat niet is geïnstalleerd (Debian-pakket %1).</translation>
    </message>
    <message>
        <source>The quote book&apos;s location can&apos;t be used: &quot;%1&quot; holds a &apos;;&apos;, which the connection to the server can&apos;t pass on. Rename or move the file, or choose another name.</source>
        <translation>De locatie van het offerteboek is niet bruikbaar: &quot;%1&quot; bevat een &apos;;&apos;, dat de verbinding met de server niet kan doorgeven. Geef het bestand een andere naam of verplaats het, of kies een andere naam.</translation>
    </message>
    <message>
        <source>open the book</source>
        <translation>het offerteboek te openen</translation>
    </message>
    <message>
        <source>The user %1 has no rights to the quote book in %2: whoever looks after the server makes it a member of varnaby_agents (or varnaby_accounts, to read only).</source>
        <translation>Gebruiker %1 heeft geen rechten op het offerteboek in %2: wie de server beheert, maakt hem lid van varnaby_agents (of varnaby_accounts, om alleen te lezen).</translation>
    </message>
    <message>
        <source>%1 holds no quote book yet: whoever looks after the server sets it up with Varnaby&apos;s server setup script.</source>
        <translation>Er staat nog geen offerteboek in %1: wie de server beheert, richt het in met het serverinstallatiescript van Varnaby.</translation>
    </message>
    <message>
        <source>read the book&apos;s version</source>
        <translation>de versie van het offerteboek te lezen</translation>
    </message>
    <message>
        <source>The quote book in %1 was set up for a newer version of Varnaby (its version %2; this program knows up to %3). It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>Het offerteboek in %1 is ingericht voor een nieuwere versie van Varnaby (zijn versie %2; dit programma kent tot %3). Het is alleen-lezen geopend: de offertes zijn te vinden en te heropenen, maar er kan niets in worden opgeslagen.</translation>
    </message>
    <message>
        <source>The quote book in %1 is of an older version (%2) than this program&apos;s (%3). It is open read-only until whoever looks after the server runs this version&apos;s server setup script, which brings it up to date.</source>
        <translation>Het offerteboek in %1 heeft een oudere versie (%2) dan dit programma (%3). Het is alleen-lezen geopend totdat wie de server beheert het serverinstallatiescript van deze versie uitvoert, dat het bijwerkt.</translation>
    </message>
    <message>
        <source>The user %1 may read the quote book in %2 but not change it: it is open read-only.</source>
        <translation>Gebruiker %1 mag het offerteboek in %2 lezen maar niet wijzigen: het is alleen-lezen geopend.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost as the save finished: it may or may not have reached the book. Look for it in the book before saving it again.</source>
        <translation>De verbinding met %1 is verbroken toen het opslaan klaar was: het kan het boek wel of niet hebben bereikt. Zoek het in het boek voordat u het opnieuw opslaat.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: could not %2. Nothing was changed in the book. Try again to connect anew.</source>
        <translation>De verbinding met %1 is verbroken: het lukte niet om %2. Er is niets in het boek gewijzigd. Probeer opnieuw verbinding te maken.</translation>
    </message>
    <message>
        <source>The book already holds that quote.</source>
        <translation>Het boek bevat deze offerte al.</translation>
    </message>
    <message>
        <source>The user %1 may not %2 in %3: that needs the agents&apos; rights on the server.</source>
        <translation>Gebruiker %1 heeft niet het recht om %2 in %3: daarvoor zijn de rechten van de agenten op de server nodig.</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full: could not %1 in %2. Nothing was changed.</source>
        <translation>De schijf van de server is vol: het lukte niet om %1 in %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Another user&apos;s change was in the way: could not %1 in %2. Nothing was changed; try again.</source>
        <translation>De wijziging van een andere gebruiker zat in de weg: het lukte niet om %1 in %2. Er is niets gewijzigd; probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Could not %1 in %2: %3</source>
        <translation>Het lukte niet om %1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>QuoteBookOutput</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>The quote could not be printed: %1</source>
        <translation>De offerte kon niet worden afgedrukt: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be saved as %1: %2</source>
        <translation>De PDF kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>Export Quotes</source>
        <translation>Offertes exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The quotes could not be exported to %1: %2</source>
        <translation>De offertes konden niet worden geëxporteerd naar %1: %2</translation>
    </message>
</context>
<context>
    <name>QuoteBookSession</name>
    <message>
        <source>%1

Move the damaged file aside under a new name and start a new quote book? Nothing in it is deleted.</source>
        <translation>%1

Het beschadigde bestand onder een nieuwe naam opzijzetten en een nieuw offerteboek beginnen? Er wordt niets uit verwijderd.</translation>
    </message>
    <message>
        <source>The damaged quote book is now %1.</source>
        <translation>Het beschadigde offerteboek is nu %1.</translation>
    </message>
    <message>
        <source>Quote Book</source>
        <translation>Offerteboek</translation>
    </message>
    <message>
        <source>Connecting to the quote book on %1...</source>
        <translation>Verbinding maken met het offerteboek op %1...</translation>
    </message>
    <message>
        <source>Connecting to the quote book on %1 was cancelled.</source>
        <translation>Het verbinden met het offerteboek op %1 is geannuleerd.</translation>
    </message>
    <message>
        <source>%1

Password:</source>
        <translation>%1

Wachtwoord:</translation>
    </message>
    <message>
        <source>%1

Choose another location for the quote book?</source>
        <translation>%1

Een andere locatie voor het offerteboek kiezen?</translation>
    </message>
    <message>
        <source>&amp;Choose Location...</source>
        <translation>Locatie &amp;kiezen...</translation>
    </message>
    <message>
        <source>The quote book&apos;s location could not be kept for the next time Varnaby starts.</source>
        <translation>De locatie van het offerteboek kon niet worden bewaard voor de volgende keer dat Varnaby start.</translation>
    </message>
    <message>
        <source>%1 quotes were copied; %2 already there were left as they are.</source>
        <translation>%1 offertes zijn gekopieerd; %2 die er al waren, zijn ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>%1

The copy stopped: %2</source>
        <translation>%1

Het kopiëren is gestopt: %2</translation>
    </message>
</context>
<context>
    <name>QuoteCsv</name>
    <message>
        <source>The quotes could not be written: %1</source>
        <translation>De offertes konden niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>QuoteDealColumns</name>
    <message>
        <source>The deal&apos;s amounts can&apos;t be kept in %1, a currency this program doesn&apos;t know.</source>
        <translation>De bedragen van de afspraak kunnen niet worden bewaard in %1, een valuta die dit programma niet kent.</translation>
    </message>
    <message>
        <source>An amount or rate of the deal is too large to keep.</source>
        <translation>Een bedrag of percentage van de afspraak is te groot om te bewaren.</translation>
    </message>
    <message>
        <source>The deposit&apos;s due date &quot;%1&quot; is not a date.</source>
        <translation>De vervaldatum van de aanbetaling &quot;%1&quot; is geen datum.</translation>
    </message>
    <message>
        <source>The exchange rate&apos;s date &quot;%1&quot; is not a date.</source>
        <translation>De datum van de wisselkoers &quot;%1&quot; is geen datum.</translation>
    </message>
</context>
<context>
    <name>QuoteSaver</name>
    <message>
        <source>Calculate first: a quote keeps the figures of a calculation.</source>
        <translation>Bereken eerst: een offerte bewaart de bedragen van een berekening.</translation>
    </message>
    <message>
        <source>This calculation comes from a quote in the book. Update that quote? Choose No to save a new quote.</source>
        <translation>Deze berekening komt uit een offerte in het boek. Die offerte bijwerken? Kies Nee om een nieuwe offerte op te slaan.</translation>
    </message>
    <message>
        <source>%1

Reload Theirs puts their version in the calculator in place of yours; Save as New keeps both.</source>
        <translation>%1

&quot;Die van hen laden&quot; zet hun versie in de rekenmachine in plaats van de uwe; &quot;Opslaan als nieuw&quot; bewaart beide.</translation>
    </message>
    <message>
        <source>&amp;Reload Theirs</source>
        <translation>Die van hen &amp;laden</translation>
    </message>
    <message>
        <source>Save as &amp;New</source>
        <translation>Opslaan als &amp;nieuw</translation>
    </message>
    <message>
        <source>%1

Save this as a new quote instead?</source>
        <translation>%1

Dit in plaats daarvan als nieuwe offerte opslaan?</translation>
    </message>
</context>
<context>
    <name>QuoteStore</name>
    <message>
        <source>The quote book %1 is not a file that can be moved aside.</source>
        <translation>Het offerteboek %1 is geen bestand dat opzijgezet kan worden.</translation>
    </message>
</context>
<context>
    <name>SqlQuoteStore</name>
    <message>
        <source>read the artistes&apos; terms</source>
        <translation>de voorwaarden van de artiesten te lezen</translation>
    </message>
    <message>
        <source>An artiste&apos;s terms need the artiste&apos;s name.</source>
        <translation>De voorwaarden van een artiest hebben de naam van de artiest nodig.</translation>
    </message>
    <message>
        <source>save the artiste&apos;s terms</source>
        <translation>de voorwaarden van de artiest op te slaan</translation>
    </message>
    <message>
        <source>forget the artiste&apos;s terms</source>
        <translation>de voorwaarden van de artiest te verwijderen</translation>
    </message>
    <message>
        <source>The calculation type %1 is neither gross nor nett.</source>
        <translation>De berekeningswijze %1 is noch bruto noch netto.</translation>
    </message>
    <message>
        <source>The fee and the rates must be ordinary numbers.</source>
        <translation>De gage en de percentages moeten gewone getallen zijn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 4217 currency code.</source>
        <translation>&quot;%1&quot; is geen valutacode volgens ISO 4217.</translation>
    </message>
    <message>
        <source>The engagement date must lie in the years 1 to 9999.</source>
        <translation>De datum van het optreden moet in de jaren 1 tot 9999 liggen.</translation>
    </message>
    <message>
        <source>save the quote</source>
        <translation>de offerte op te slaan</translation>
    </message>
    <message>
        <source>The book already holds a quote with the identifier %1.</source>
        <translation>Het boek bevat al een offerte met de code %1.</translation>
    </message>
    <message>
        <source>Only a quote taken from a book can be put back.</source>
        <translation>Alleen een offerte uit een boek kan worden teruggezet.</translation>
    </message>
    <message>
        <source>The quote is no longer in the book.</source>
        <translation>De offerte staat niet meer in het boek.</translation>
    </message>
    <message>
        <source>The quote is no longer in the book: it was deleted, perhaps by another copy of Varnaby.</source>
        <translation>De offerte staat niet meer in het boek: ze is verwijderd, misschien door een ander exemplaar van Varnaby.</translation>
    </message>
    <message>
        <source>The quote was changed, perhaps by another copy of Varnaby, after it was opened here. Reopen it to see the change, or save this one as new.</source>
        <translation>De offerte is gewijzigd, misschien door een ander exemplaar van Varnaby, nadat ze hier is geopend. Open ze opnieuw om de wijziging te zien, of sla deze op als nieuwe offerte.</translation>
    </message>
    <message>
        <source>read the quote</source>
        <translation>de offerte te lezen</translation>
    </message>
    <message>
        <source>The quote is not in the book.</source>
        <translation>De offerte staat niet in het boek.</translation>
    </message>
    <message>
        <source>delete the quote</source>
        <translation>de offerte te verwijderen</translation>
    </message>
    <message>
        <source>list the quotes</source>
        <translation>de offertes op te sommen</translation>
    </message>
    <message>
        <source>count the quotes</source>
        <translation>de offertes te tellen</translation>
    </message>
    <message>
        <source>read the quotes</source>
        <translation>de offertes te lezen</translation>
    </message>
    <message>
        <source>read the names</source>
        <translation>de namen te lezen</translation>
    </message>
    <message>
        <source>read the agency&apos;s details</source>
        <translation>de bureaugegevens te lezen</translation>
    </message>
    <message>
        <source>save the agency&apos;s details</source>
        <translation>de bureaugegevens op te slaan</translation>
    </message>
    <message>
        <source>start a save</source>
        <translation>het opslaan te beginnen</translation>
    </message>
    <message>
        <source>finish the save</source>
        <translation>het opslaan af te ronden</translation>
    </message>
</context>
<context>
    <name>SqliteQuoteStore</name>
    <message>
        <source>search the quotes</source>
        <translation>de offertes te doorzoeken</translation>
    </message>
    <message>
        <source>The quote book %1 is in use by another program, which kept it locked for more than %2 seconds. Try again when that program has finished.</source>
        <translation>Het offerteboek %1 is in gebruik door een ander programma, dat het langer dan %2 seconden vergrendeld hield. Probeer het opnieuw wanneer dat programma klaar is.</translation>
    </message>
    <message>
        <source>The quote book %1 is damaged (%2). It is a link to %3, and a link is never moved aside.</source>
        <translation>Het offerteboek %1 is beschadigd (%2). Het is een koppeling naar %3, en een koppeling wordt nooit opzijgezet.</translation>
    </message>
    <message>
        <source>The quote book %1 is damaged or is not a quote book (%2). It can be moved aside, keeping it as it is, to start a new book.</source>
        <translation>Het offerteboek %1 is beschadigd of is geen offerteboek (%2). Het kan ongewijzigd opzijgezet worden om een nieuw boek te beginnen.</translation>
    </message>
    <message>
        <source>The disk is full: could not %1 in the quote book %2. Nothing was changed.</source>
        <translation>De schijf is vol: het lukte niet om %1 in het offerteboek %2. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The disk is full (%1): could not %2 in the quote book %3. Nothing was changed.</source>
        <translation>De schijf is vol (%1): het lukte niet om %2 in het offerteboek %3. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: could not %2.</source>
        <translation>Het offerteboek %1 kan niet worden beschreven: het lukte niet om %2.</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be opened (%2).</source>
        <translation>Het offerteboek %1 kan niet worden geopend (%2).</translation>
    </message>
    <message>
        <source>Could not %1 in the quote book %2: %3</source>
        <translation>Het lukte niet om %1 in het offerteboek %2: %3</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: its file is read-only. It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>Het offerteboek %1 kan niet worden beschreven: het bestand is alleen-lezen. Het is alleen-lezen geopend: de offertes zijn te vinden en te heropenen, maar er kan niets in worden opgeslagen.</translation>
    </message>
    <message>
        <source>The quote book %1 was written by a newer version of Varnaby (its version %2; this program knows up to %3). It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>Het offerteboek %1 is geschreven door een nieuwere versie van Varnaby (zijn versie %2; dit programma kent tot %3). Het is alleen-lezen geopend: de offertes zijn te vinden en te heropenen, maar er kan niets in worden opgeslagen.</translation>
    </message>
    <message>
        <source>The file %1 is not a quote book.</source>
        <translation>Het bestand %1 is geen offerteboek.</translation>
    </message>
    <message>
        <source>The quote book needs Qt&apos;s SQLite driver, which is not installed (Debian package %1).</source>
        <translation>Het offerteboek heeft het SQLite-stuurprogramma van Qt nodig, dat niet is geïnstalleerd (Debian-pakket %1).</translation>
    </message>
    <message>
        <source>open the book</source>
        <translation>het offerteboek te openen</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be opened: it is not a file.</source>
        <translation>Het offerteboek %1 kan niet worden geopend: het is geen bestand.</translation>
    </message>
    <message>
        <source>read the book</source>
        <translation>het offerteboek te lezen</translation>
    </message>
    <message>
        <source>check the book</source>
        <translation>het offerteboek te controleren</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: could not bring the book up to date.</source>
        <translation>Het offerteboek %1 kan niet worden beschreven: het kon niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>prepare the book</source>
        <translation>het offerteboek voor te bereiden</translation>
    </message>
    <message>
        <source>bring the book up to date</source>
        <translation>het offerteboek bij te werken</translation>
    </message>
    <message>
        <source>The quote book can&apos;t be made in the folder %1: %2</source>
        <translation>Het offerteboek kan niet worden aangemaakt in de map %1: %2</translation>
    </message>
    <message>
        <source>the folder can&apos;t be made.</source>
        <translation>de map kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>het is geen map.</translation>
    </message>
    <message>
        <source>The quote book %1 holds no quotes yet.</source>
        <translation>Het offerteboek %1 bevat nog geen offertes.</translation>
    </message>
    <message>
        <source>The quote book %1 is a link to %2, and a link is never moved aside.</source>
        <translation>Het offerteboek %1 is een koppeling naar %2, en een koppeling wordt nooit opzijgezet.</translation>
    </message>
    <message>
        <source>There is no quote book at %1 to move aside.</source>
        <translation>Er staat geen offerteboek op %1 om opzij te zetten.</translation>
    </message>
    <message>
        <source>The quote book %1 could not be moved aside to %2.</source>
        <translation>Het offerteboek %1 kon niet worden opzijgezet als %2.</translation>
    </message>
    <message>
        <source>The quote book was moved aside to %1, but its log file %2 could not be.</source>
        <translation>Het offerteboek is opzijgezet als %1, maar het logbestand %2 niet.</translation>
    </message>
</context>
<context>
    <name>TAgencyDetailsDialog</name>
    <message>
        <source>Agency Details</source>
        <translation>Bureaugegevens</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>&amp;Telefoon:</translation>
    </message>
    <message>
        <source>&amp;E-mail:</source>
        <translation>&amp;E-mail:</translation>
    </message>
    <message>
        <source>&amp;VAT number:</source>
        <translation>&amp;Btw-nummer:</translation>
    </message>
</context>
<context>
    <name>TQuoteBookLocationDialog</name>
    <message>
        <source>This &amp;computer</source>
        <translation>Deze &amp;computer</translation>
    </message>
    <message>
        <source>Agency &amp;server</source>
        <translation>&amp;Server van het bureau</translation>
    </message>
    <message>
        <source>Copy this computer&apos;s quotes &amp;to the server</source>
        <translation>Offertes van deze computer naar de server &amp;kopiëren</translation>
    </message>
    <message>
        <source>Copy the server&apos;s quotes to this com&amp;puter</source>
        <translation>Offertes van de server naar deze computer k&amp;opiëren</translation>
    </message>
    <message>
        <source>Quote Book Location</source>
        <translation>Locatie van het offerteboek</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(standaard)</translation>
    </message>
    <message>
        <source>server name or address</source>
        <translation>servernaam of -adres</translation>
    </message>
    <message>
        <source>the certificate authority&apos;s file, for TLS</source>
        <translation>het bestand van de certificeringsinstantie, voor TLS</translation>
    </message>
    <message>
        <source>your login name when empty</source>
        <translation>uw aanmeldnaam indien leeg</translation>
    </message>
    <message>
        <source>a service of PostgreSQL&apos;s service file</source>
        <translation>een service uit het servicebestand van PostgreSQL</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Ser&amp;vice:</source>
        <translation>Ser&amp;vice:</translation>
    </message>
    <message>
        <source>T&amp;LS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>C&amp;A file:</source>
        <translation>C&amp;A-bestand:</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not verified: the connection is private (TLS), but nothing checks that it is the agency&apos;s own server. Name the certificate authority&apos;s file (CA file) and choose TLS verify-full to have it checked.</source>
        <translation>De identiteit van de server is niet gecontroleerd: de verbinding is privé (TLS), maar niets controleert of het de eigen server van het bureau is. Geef het bestand van de certificeringsinstantie (CA-bestand) op en kies TLS verify-full om die te laten controleren.</translation>
    </message>
</context>
<context>
    <name>TQuoteBookWindow</name>
    <message>
        <source>Fro&amp;m:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <source>Reco&amp;nnect</source>
        <translation>Opnieuw ver&amp;binden</translation>
    </message>
    <message>
        <source>Quote Book</source>
        <translation>Offerteboek</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Artiste, client, venue, reference or notes</source>
        <translation>Artiest, opdrachtgever, locatie, referentie of notities</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Vanaf-datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Tot-datum</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Offertes</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>Her&amp;openen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>D&amp;ocument:</source>
        <translation>&amp;Document:</translation>
    </message>
    <message>
        <source>Quote sheet</source>
        <translation>Offerteblad</translation>
    </message>
    <message>
        <source>Client quote</source>
        <translation>Offerte voor de opdrachtgever</translation>
    </message>
    <message>
        <source>Artiste statement</source>
        <translation>Afrekening voor de artiest</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Afd&amp;rukken...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>Opslaan als &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Agency Details...</source>
        <translation>Bureau&amp;gegevens...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>More than %1 quotes</source>
        <translation>Meer dan %1 offertes</translation>
    </message>
    <message>
        <source>1 quote</source>
        <translation>1 offerte</translation>
    </message>
    <message>
        <source>%1 quotes</source>
        <translation>%1 offertes</translation>
    </message>
    <message>
        <source>Offline: nothing listed</source>
        <translation>Offline: niets weergegeven</translation>
    </message>
    <message>
        <source>%1 listed before the book went offline</source>
        <translation>%1 (weergegeven voordat het boek offline ging)</translation>
    </message>
    <message>
        <source>%1 - read-only: %2</source>
        <translation>%1 – alleen-lezen: %2</translation>
    </message>
    <message>
        <source>Delete the quote for %1? Ctrl+Z brings them back while this window is open.</source>
        <translation>De offerte voor %1 verwijderen? Ctrl+Z haalt ze terug zolang dit venster open is.</translation>
    </message>
    <message>
        <source>no artiste</source>
        <translation>geen artiest</translation>
    </message>
    <message>
        <source>Delete these %1 quotes? Ctrl+Z brings them back while this window is open.</source>
        <translation>Deze %1 offertes verwijderen? Ctrl+Z haalt ze terug zolang dit venster open is.</translation>
    </message>
</context>
<context>
    <name>TQuoteListModel</name>
    <message>
        <source>Nett</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Datum van het optreden</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Opdrachtgever</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Gross fee</source>
        <translation>Brutogage</translation>
    </message>
    <message>
        <source>Total fee</source>
        <translation>Totale gage</translation>
    </message>
    <message>
        <source>Nett fee</source>
        <translation>Nettogage</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
</context>
<context>
    <name>TSaveQuoteDialog</name>
    <message>
        <source>Engagement &amp;date:</source>
        <translation>&amp;Datum van het optreden:</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Offerte opslaan</translation>
    </message>
    <message>
        <source>&amp;Artiste:</source>
        <translation>&amp;Artiest:</translation>
    </message>
    <message>
        <source>&amp;Client:</source>
        <translation>&amp;Opdrachtgever:</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Locatie:</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Datum van het optreden</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Referentie:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notities:</translation>
    </message>
    <message>
        <source>The notes are too long: a quote keeps up to %1 characters of notes, and these have %2.</source>
        <translation>De notities zijn te lang: een offerte bewaart tot %1 tekens aan notities, en deze hebben er %2.</translation>
    </message>
</context>
</TS>
