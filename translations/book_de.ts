<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CalculatedQuote</name>
    <message>
        <source>This quote was made in %1. Its figures now show in the currency of your regional settings%2.</source>
        <translation>Dieses Angebot wurde in %1 erstellt. Seine Beträge erscheinen jetzt in der Währung Ihrer Regionaleinstellungen%2.</translation>
    </message>
    <message>
        <source>
%1: saved %2 %3, now %4 %5</source>
        <translation>
%1: gespeichert %2 %3, jetzt %4 %5</translation>
    </message>
    <message>
        <source>The figures calculated now differ from those saved with this quote:%1</source>
        <translation>Die jetzt berechneten Beträge weichen von den mit diesem Angebot gespeicherten ab:%1</translation>
    </message>
    <message>
        <source>Gross Fee</source>
        <translation>Bruttogage</translation>
    </message>
    <message>
        <source>Gross Fee VAT</source>
        <translation>USt auf die Bruttogage</translation>
    </message>
    <message>
        <source>Total Fee</source>
        <translation>Gesamtgage</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Provision</translation>
    </message>
    <message>
        <source>Commission VAT</source>
        <translation>USt auf die Provision</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Gesamtprovision</translation>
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
        <translation>Dienst %1 des Servers</translation>
    </message>
    <message>
        <source>the database %1 on %2, port %3</source>
        <translation>Datenbank %1 auf %2, Port %3</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>diesem Computer</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not verified: the connection is private, but nothing checks that it is the agency&apos;s own server. Name the certificate authority&apos;s file (CA file) and choose TLS verify-full in the quote book&apos;s location to have it checked.</source>
        <translation>Die Identität des Servers ist nicht geprüft: Die Verbindung ist vertraulich, aber nichts stellt sicher, dass es der eigene Server der Agentur ist. Geben Sie im Speicherort des Angebotsbuchs die Datei der Zertifizierungsstelle (CA-Datei) an und wählen Sie TLS verify-full, damit sie geprüft wird.</translation>
    </message>
    <message>
        <source>(your login name)</source>
        <translation>(Ihr Anmeldename)</translation>
    </message>
    <message>
        <source>The server of %1 asks for the password of the user %2.</source>
        <translation>Der Server (%1) verlangt das Passwort des Benutzers %2.</translation>
    </message>
    <message>
        <source>The server of %1 did not accept the user name %2 with that password.</source>
        <translation>Der Server (%1) hat den Benutzernamen %2 mit diesem Passwort nicht angenommen.</translation>
    </message>
    <message>
        <source>The server of %1 has no user %2.</source>
        <translation>Der Server (%1) kennt keinen Benutzer %2.</translation>
    </message>
    <message>
        <source>The server has no database named %1. Check the database&apos;s name in the quote book&apos;s location.</source>
        <translation>Der Server hat keine Datenbank namens %1. Prüfen Sie den Namen der Datenbank im Speicherort des Angebotsbuchs.</translation>
    </message>
    <message>
        <source>The server does not let the user %1 into %2 (%3).</source>
        <translation>Der Server lässt den Benutzer %1 nicht zu (%2; %3).</translation>
    </message>
    <message>
        <source>The server of %1 offers no secure connection (TLS), and over a network the quote book never sends its quotes or your password in the clear. Whoever looks after the server turns its TLS on.</source>
        <translation>Der Server (%1) bietet keine sichere Verbindung (TLS) an, und über ein Netzwerk sendet das Angebotsbuch seine Angebote oder Ihr Passwort nie unverschlüsselt. Wer den Server betreut, schaltet dort TLS ein.</translation>
    </message>
    <message>
        <source>The server of %1 could not be confirmed as the right one: its certificate is not signed by an authority this computer trusts. Name the authority that signed it (its file, from whoever looks after the server) as the CA file in the quote book&apos;s location; or choose TLS require, which keeps the connection private but leaves the server unchecked.</source>
        <translation>Der Server (%1) konnte nicht als der richtige bestätigt werden: Sein Zertifikat ist von keiner Stelle signiert, der dieser Computer vertraut. Geben Sie die Stelle, die es signiert hat (ihre Datei erhalten Sie von dem, der den Server betreut), im Speicherort des Angebotsbuchs als CA-Datei an, oder wählen Sie TLS require: Die Verbindung bleibt dann vertraulich, der Server aber ungeprüft.</translation>
    </message>
    <message>
        <source>The server of %1 could not be confirmed as the right one over a secure connection (%2).</source>
        <translation>Der Server (%1) konnte über eine sichere Verbindung nicht als der richtige bestätigt werden (%2).</translation>
    </message>
    <message>
        <source>The quote book&apos;s server can&apos;t be reached, so the book is offline; the calculator works as ever. (%1: %2)</source>
        <translation>Der Server des Angebotsbuchs ist nicht erreichbar, daher ist das Buch offline; der Rechner arbeitet wie immer. (%1: %2)</translation>
    </message>
    <message>
        <source>A quote book on a server needs Qt&apos;s PostgreSQL driver, which is not installed (Debian package %1).</source>
        <translation>Ein Angebotsbuch auf einem Server braucht den PostgreSQL-Treiber von Qt, der nicht installiert ist (Debian-Paket %1).</translation>
    </message>
    <message>
        <source>The quote book&apos;s location can&apos;t be used: &quot;%1&quot; holds a &apos;;&apos;, which the connection to the server can&apos;t pass on. Rename or move the file, or choose another name.</source>
        <translation>Der Speicherort des Angebotsbuchs kann nicht verwendet werden: „%1“ enthält ein „;“, das die Verbindung zum Server nicht weitergeben kann. Benennen Sie die Datei um, verschieben Sie sie oder wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>open the book</source>
        <translation>das Angebotsbuch zu öffnen</translation>
    </message>
    <message>
        <source>The user %1 has no rights to the quote book in %2: whoever looks after the server makes it a member of varnaby_agents (or varnaby_accounts, to read only).</source>
        <translation>Der Benutzer %1 hat keine Rechte am Angebotsbuch (%2): Wer den Server betreut, nimmt ihn in varnaby_agents auf (oder in varnaby_accounts, nur zum Lesen).</translation>
    </message>
    <message>
        <source>%1 holds no quote book yet: whoever looks after the server sets it up with Varnaby&apos;s server setup script.</source>
        <translation>Hier gibt es noch kein Angebotsbuch (%1): Wer den Server betreut, richtet es mit dem Server-Einrichtungsskript von Varnaby ein.</translation>
    </message>
    <message>
        <source>read the book&apos;s version</source>
        <translation>die Version des Angebotsbuchs zu lesen</translation>
    </message>
    <message>
        <source>The quote book in %1 was set up for a newer version of Varnaby (its version %2; this program knows up to %3). It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>Das Angebotsbuch (%1) wurde für eine neuere Version von Varnaby eingerichtet (seine Version %2; dieses Programm kennt bis %3). Es ist schreibgeschützt geöffnet: Seine Angebote lassen sich finden und wieder öffnen, aber nichts darin speichern.</translation>
    </message>
    <message>
        <source>The quote book in %1 is of an older version (%2) than this program&apos;s (%3). It is open read-only until whoever looks after the server runs this version&apos;s server setup script, which brings it up to date.</source>
        <translation>Das Angebotsbuch (%1) hat eine ältere Version (%2) als dieses Programm (%3). Es ist schreibgeschützt geöffnet, bis derjenige, der den Server betreut, das Server-Einrichtungsskript dieser Version ausführt, das es auf den neuesten Stand bringt.</translation>
    </message>
    <message>
        <source>The user %1 may read the quote book in %2 but not change it: it is open read-only.</source>
        <translation>Der Benutzer %1 darf das Angebotsbuch (%2) lesen, aber nicht ändern: Es ist schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost as the save finished: it may or may not have reached the book. Look for it in the book before saving it again.</source>
        <translation>Die Verbindung (%1) ist abgebrochen, als das Speichern endete: Es ist ungewiss, ob es das Buch erreicht hat. Suchen Sie es im Buch, bevor Sie es erneut speichern.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: could not %2. Nothing was changed in the book. Try again to connect anew.</source>
        <translation>Die Verbindung (%1) ist abgebrochen: Es war nicht möglich, %2. Im Buch wurde nichts geändert. Versuchen Sie erneut, eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>The book already holds that quote.</source>
        <translation>Das Buch enthält dieses Angebot bereits.</translation>
    </message>
    <message>
        <source>The user %1 may not %2 in %3: that needs the agents&apos; rights on the server.</source>
        <translation>Der Benutzer %1 hat nicht das Recht, %2 (%3): Dafür braucht er die Rechte der Agenten auf dem Server.</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full: could not %1 in %2. Nothing was changed.</source>
        <translation>Die Festplatte des Servers ist voll: Es war nicht möglich, %1 (%2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another user&apos;s change was in the way: could not %1 in %2. Nothing was changed; try again.</source>
        <translation>Die Änderung eines anderen Benutzers war im Weg: Es war nicht möglich, %1 (%2). Es wurde nichts geändert; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not %1 in %2: %3</source>
        <translation>Es war nicht möglich, %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>QuoteBookOutput</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The quote could not be printed: %1</source>
        <translation>Das Angebot konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be saved as %1: %2</source>
        <translation>Das PDF konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export Quotes</source>
        <translation>Angebote exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The quotes could not be exported to %1: %2</source>
        <translation>Die Angebote konnten nicht nach %1 exportiert werden: %2</translation>
    </message>
</context>
<context>
    <name>QuoteBookSession</name>
    <message>
        <source>%1

Move the damaged file aside under a new name and start a new quote book? Nothing in it is deleted.</source>
        <translation>%1

Die beschädigte Datei unter einem neuen Namen beiseitelegen und ein neues Angebotsbuch beginnen? Darin wird nichts gelöscht.</translation>
    </message>
    <message>
        <source>The damaged quote book is now %1.</source>
        <translation>Das beschädigte Angebotsbuch heißt jetzt %1.</translation>
    </message>
    <message>
        <source>Quote Book</source>
        <translation>Angebotsbuch</translation>
    </message>
    <message>
        <source>Connecting to the quote book on %1...</source>
        <translation>Verbindung zum Angebotsbuch wird hergestellt (%1)...</translation>
    </message>
    <message>
        <source>Connecting to the quote book on %1 was cancelled.</source>
        <translation>Die Verbindung zum Angebotsbuch (%1) wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1

Password:</source>
        <translation>%1

Passwort:</translation>
    </message>
    <message>
        <source>%1

Choose another location for the quote book?</source>
        <translation>%1

Einen anderen Speicherort für das Angebotsbuch wählen?</translation>
    </message>
    <message>
        <source>&amp;Choose Location...</source>
        <translation>Speicherort &amp;wählen...</translation>
    </message>
    <message>
        <source>The quote book&apos;s location could not be kept for the next time Varnaby starts.</source>
        <translation>Der Speicherort des Angebotsbuchs konnte für den nächsten Start von Varnaby nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 quotes were copied; %2 already there were left as they are.</source>
        <translation>%1 Angebote wurden kopiert; %2 bereits vorhandene blieben unverändert.</translation>
    </message>
    <message>
        <source>%1

The copy stopped: %2</source>
        <translation>%1

Das Kopieren wurde abgebrochen: %2</translation>
    </message>
</context>
<context>
    <name>QuoteCsv</name>
    <message>
        <source>The quotes could not be written: %1</source>
        <translation>Die Angebote konnten nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>QuoteDealColumns</name>
    <message>
        <source>The deal&apos;s amounts can&apos;t be kept in %1, a currency this program doesn&apos;t know.</source>
        <translation>Die Beträge der Vereinbarung können nicht in %1 gespeichert werden, einer Währung, die dieses Programm nicht kennt.</translation>
    </message>
    <message>
        <source>An amount or rate of the deal is too large to keep.</source>
        <translation>Ein Betrag oder Satz der Vereinbarung ist zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>The deposit&apos;s due date &quot;%1&quot; is not a date.</source>
        <translation>Das Fälligkeitsdatum der Anzahlung „%1“ ist kein Datum.</translation>
    </message>
    <message>
        <source>The exchange rate&apos;s date &quot;%1&quot; is not a date.</source>
        <translation>Das Datum des Wechselkurses „%1“ ist kein Datum.</translation>
    </message>
</context>
<context>
    <name>QuoteSaver</name>
    <message>
        <source>Calculate first: a quote keeps the figures of a calculation.</source>
        <translation>Berechnen Sie zuerst: Ein Angebot speichert die Beträge einer Berechnung.</translation>
    </message>
    <message>
        <source>This calculation comes from a quote in the book. Update that quote? Choose No to save a new quote.</source>
        <translation>Diese Berechnung stammt aus einem Angebot im Buch. Dieses Angebot aktualisieren? Wählen Sie Nein, um ein neues Angebot zu speichern.</translation>
    </message>
    <message>
        <source>%1

Reload Theirs puts their version in the calculator in place of yours; Save as New keeps both.</source>
        <translation>%1

„Deren laden“ übernimmt die andere Fassung anstelle Ihrer in den Rechner; „Als neu speichern“ behält beide.</translation>
    </message>
    <message>
        <source>&amp;Reload Theirs</source>
        <translation>Deren &amp;laden</translation>
    </message>
    <message>
        <source>Save as &amp;New</source>
        <translation>Als &amp;neu speichern</translation>
    </message>
    <message>
        <source>%1

Save this as a new quote instead?</source>
        <translation>%1

Dies stattdessen als neues Angebot speichern?</translation>
    </message>
</context>
<context>
    <name>QuoteStore</name>
    <message>
        <source>The quote book %1 is not a file that can be moved aside.</source>
        <translation>Das Angebotsbuch %1 ist keine Datei, die beiseitegelegt werden kann.</translation>
    </message>
</context>
<context>
    <name>SqlQuoteStore</name>
    <message>
        <source>read the artistes&apos; terms</source>
        <translation>die Konditionen der Künstler zu lesen</translation>
    </message>
    <message>
        <source>An artiste&apos;s terms need the artiste&apos;s name.</source>
        <translation>Die Konditionen eines Künstlers brauchen den Namen des Künstlers.</translation>
    </message>
    <message>
        <source>save the artiste&apos;s terms</source>
        <translation>die Konditionen des Künstlers zu speichern</translation>
    </message>
    <message>
        <source>forget the artiste&apos;s terms</source>
        <translation>die Konditionen des Künstlers zu entfernen</translation>
    </message>
    <message>
        <source>The calculation type %1 is neither gross nor nett.</source>
        <translation>Die Berechnungsart %1 ist weder brutto noch netto.</translation>
    </message>
    <message>
        <source>The fee and the rates must be ordinary numbers.</source>
        <translation>Die Gage und die Sätze müssen gewöhnliche Zahlen sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 4217 currency code.</source>
        <translation>„%1“ ist kein Währungscode nach ISO 4217.</translation>
    </message>
    <message>
        <source>The engagement date must lie in the years 1 to 9999.</source>
        <translation>Das Auftrittsdatum muss in den Jahren 1 bis 9999 liegen.</translation>
    </message>
    <message>
        <source>save the quote</source>
        <translation>das Angebot zu speichern</translation>
    </message>
    <message>
        <source>The book already holds a quote with the identifier %1.</source>
        <translation>Das Buch enthält bereits ein Angebot mit der Kennung %1.</translation>
    </message>
    <message>
        <source>Only a quote taken from a book can be put back.</source>
        <translation>Nur ein Angebot, das aus einem Buch stammt, kann zurückgelegt werden.</translation>
    </message>
    <message>
        <source>The quote is no longer in the book.</source>
        <translation>Das Angebot ist nicht mehr im Buch.</translation>
    </message>
    <message>
        <source>The quote is no longer in the book: it was deleted, perhaps by another copy of Varnaby.</source>
        <translation>Das Angebot ist nicht mehr im Buch: Es wurde gelöscht, vielleicht von einer anderen Varnaby-Instanz.</translation>
    </message>
    <message>
        <source>The quote was changed, perhaps by another copy of Varnaby, after it was opened here. Reopen it to see the change, or save this one as new.</source>
        <translation>Das Angebot wurde geändert, vielleicht von einer anderen Varnaby-Instanz, nachdem es hier geöffnet wurde. Öffnen Sie es erneut, um die Änderung zu sehen, oder speichern Sie dieses als neues Angebot.</translation>
    </message>
    <message>
        <source>read the quote</source>
        <translation>das Angebot zu lesen</translation>
    </message>
    <message>
        <source>The quote is not in the book.</source>
        <translation>Das Angebot ist nicht im Buch.</translation>
    </message>
    <message>
        <source>delete the quote</source>
        <translation>das Angebot zu löschen</translation>
    </message>
    <message>
        <source>list the quotes</source>
        <translation>die Angebote aufzulisten</translation>
    </message>
    <message>
        <source>count the quotes</source>
        <translation>die Angebote zu zählen</translation>
    </message>
    <message>
        <source>read the quotes</source>
        <translation>die Angebote zu lesen</translation>
    </message>
    <message>
        <source>read the names</source>
        <translation>die Namen zu lesen</translation>
    </message>
    <message>
        <source>read the agency&apos;s details</source>
        <translation>die Agenturdaten zu lesen</translation>
    </message>
    <message>
        <source>save the agency&apos;s details</source>
        <translation>die Agenturdaten zu speichern</translation>
    </message>
    <message>
        <source>start a save</source>
        <translation>das Speichern zu beginnen</translation>
    </message>
    <message>
        <source>finish the save</source>
        <translation>das Speichern abzuschließen</translation>
    </message>
</context>
<context>
    <name>SqliteQuoteStore</name>
    <message>
        <source>search the quotes</source>
        <translation>die Angebote zu durchsuchen</translation>
    </message>
    <message>
        <source>The quote book %1 is in use by another program, which kept it locked for more than %2 seconds. Try again when that program has finished.</source>
        <translation>Das Angebotsbuch %1 wird von einem anderen Programm verwendet, das es länger als %2 Sekunden gesperrt hat. Versuchen Sie es erneut, wenn dieses Programm fertig ist.</translation>
    </message>
    <message>
        <source>The quote book %1 is damaged (%2). It is a link to %3, and a link is never moved aside.</source>
        <translation>Das Angebotsbuch %1 ist beschädigt (%2). Es ist eine Verknüpfung auf %3, und eine Verknüpfung wird nie beiseitegelegt.</translation>
    </message>
    <message>
        <source>The quote book %1 is damaged or is not a quote book (%2). It can be moved aside, keeping it as it is, to start a new book.</source>
        <translation>Das Angebotsbuch %1 ist beschädigt oder kein Angebotsbuch (%2). Es kann unverändert beiseitegelegt werden, um ein neues Buch zu beginnen.</translation>
    </message>
    <message>
        <source>The disk is full: could not %1 in the quote book %2. Nothing was changed.</source>
        <translation>Die Festplatte ist voll: Es war nicht möglich, %1 (Angebotsbuch %2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The disk is full (%1): could not %2 in the quote book %3. Nothing was changed.</source>
        <translation>Die Festplatte ist voll (%1): Es war nicht möglich, %2 (Angebotsbuch %3). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: could not %2.</source>
        <translation>In das Angebotsbuch %1 kann nicht geschrieben werden: Es war nicht möglich, %2.</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be opened (%2).</source>
        <translation>Das Angebotsbuch %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Could not %1 in the quote book %2: %3</source>
        <translation>Es war nicht möglich, %1 (Angebotsbuch %2): %3</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: its file is read-only. It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>In das Angebotsbuch %1 kann nicht geschrieben werden: Seine Datei ist schreibgeschützt. Es ist schreibgeschützt geöffnet: Seine Angebote lassen sich finden und wieder öffnen, aber nichts darin speichern.</translation>
    </message>
    <message>
        <source>The quote book %1 was written by a newer version of Varnaby (its version %2; this program knows up to %3). It is open read-only: its quotes can be found and reopened, but nothing can be saved in it.</source>
        <translation>Das Angebotsbuch %1 wurde von einer neueren Version von Varnaby geschrieben (seine Version %2; dieses Programm kennt bis %3). Es ist schreibgeschützt geöffnet: Seine Angebote lassen sich finden und wieder öffnen, aber nichts darin speichern.</translation>
    </message>
    <message>
        <source>The file %1 is not a quote book.</source>
        <translation>Die Datei %1 ist kein Angebotsbuch.</translation>
    </message>
    <message>
        <source>The quote book needs Qt&apos;s SQLite driver, which is not installed (Debian package %1).</source>
        <translation>Das Angebotsbuch braucht den SQLite-Treiber von Qt, der nicht installiert ist (Debian-Paket %1).</translation>
    </message>
    <message>
        <source>open the book</source>
        <translation>das Angebotsbuch zu öffnen</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be opened: it is not a file.</source>
        <translation>Das Angebotsbuch %1 kann nicht geöffnet werden: Es ist keine Datei.</translation>
    </message>
    <message>
        <source>read the book</source>
        <translation>das Angebotsbuch zu lesen</translation>
    </message>
    <message>
        <source>check the book</source>
        <translation>das Angebotsbuch zu prüfen</translation>
    </message>
    <message>
        <source>The quote book %1 can&apos;t be written: could not bring the book up to date.</source>
        <translation>In das Angebotsbuch %1 kann nicht geschrieben werden: Es konnte nicht auf den neuesten Stand gebracht werden.</translation>
    </message>
    <message>
        <source>prepare the book</source>
        <translation>das Angebotsbuch vorzubereiten</translation>
    </message>
    <message>
        <source>bring the book up to date</source>
        <translation>das Angebotsbuch zu aktualisieren</translation>
    </message>
    <message>
        <source>The quote book can&apos;t be made in the folder %1: %2</source>
        <translation>Das Angebotsbuch kann im Ordner %1 nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the folder can&apos;t be made.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>Es ist kein Ordner.</translation>
    </message>
    <message>
        <source>The quote book %1 holds no quotes yet.</source>
        <translation>Das Angebotsbuch %1 enthält noch keine Angebote.</translation>
    </message>
    <message>
        <source>The quote book %1 is a link to %2, and a link is never moved aside.</source>
        <translation>Das Angebotsbuch %1 ist eine Verknüpfung auf %2, und eine Verknüpfung wird nie beiseitegelegt.</translation>
    </message>
    <message>
        <source>There is no quote book at %1 to move aside.</source>
        <translation>Unter %1 gibt es kein Angebotsbuch, das beiseitegelegt werden könnte.</translation>
    </message>
    <message>
        <source>The quote book %1 could not be moved aside to %2.</source>
        <translation>Das Angebotsbuch %1 konnte nicht nach %2 beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The quote book was moved aside to %1, but its log file %2 could not be.</source>
        <translation>Das Angebotsbuch wurde nach %1 beiseitegelegt, seine Protokolldatei %2 aber nicht.</translation>
    </message>
</context>
<context>
    <name>TAgencyDetailsDialog</name>
    <message>
        <source>Agency Details</source>
        <translation>Agenturdaten</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Anschrift:</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>&amp;Telefon:</translation>
    </message>
    <message>
        <source>&amp;E-mail:</source>
        <translation>&amp;E-Mail:</translation>
    </message>
    <message>
        <source>&amp;VAT number:</source>
        <translation>&amp;USt-IdNr.:</translation>
    </message>
</context>
<context>
    <name>TQuoteBookLocationDialog</name>
    <message>
        <source>This &amp;computer</source>
        <translation>Dieser &amp;Computer</translation>
    </message>
    <message>
        <source>Agency &amp;server</source>
        <translation>&amp;Server der Agentur</translation>
    </message>
    <message>
        <source>Copy this computer&apos;s quotes &amp;to the server</source>
        <translation>Angebote dieses Computers auf den Server &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the server&apos;s quotes to this com&amp;puter</source>
        <translation>Angebote des Servers auf diesen Computer k&amp;opieren</translation>
    </message>
    <message>
        <source>Quote Book Location</source>
        <translation>Speicherort des Angebotsbuchs</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>server name or address</source>
        <translation>Servername oder -adresse</translation>
    </message>
    <message>
        <source>the certificate authority&apos;s file, for TLS</source>
        <translation>die Datei der Zertifizierungsstelle, für TLS</translation>
    </message>
    <message>
        <source>your login name when empty</source>
        <translation>Ihr Anmeldename, wenn leer</translation>
    </message>
    <message>
        <source>a service of PostgreSQL&apos;s service file</source>
        <translation>ein Dienst aus der Dienstdatei von PostgreSQL</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Ser&amp;vice:</source>
        <translation>D&amp;ienst:</translation>
    </message>
    <message>
        <source>T&amp;LS:</source>
        <translation>&amp;TLS:</translation>
    </message>
    <message>
        <source>C&amp;A file:</source>
        <translation>CA-Dat&amp;ei:</translation>
    </message>
    <message>
        <source>The server&apos;s identity is not verified: the connection is private (TLS), but nothing checks that it is the agency&apos;s own server. Name the certificate authority&apos;s file (CA file) and choose TLS verify-full to have it checked.</source>
        <translation>Die Identität des Servers ist nicht geprüft: Die Verbindung ist vertraulich (TLS), aber nichts stellt sicher, dass es der eigene Server der Agentur ist. Geben Sie die Datei der Zertifizierungsstelle (CA-Datei) an und wählen Sie TLS verify-full, damit sie geprüft wird.</translation>
    </message>
</context>
<context>
    <name>TQuoteBookWindow</name>
    <message>
        <source>Fro&amp;m:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Reco&amp;nnect</source>
        <translation>&amp;Neu verbinden</translation>
    </message>
    <message>
        <source>Quote Book</source>
        <translation>Angebotsbuch</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Artiste, client, venue, reference or notes</source>
        <translation>Künstler, Veranstalter, Spielort, Referenz oder Notizen</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Von-Datum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Bis-Datum</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>D&amp;ocument:</source>
        <translation>&amp;Dokument:</translation>
    </message>
    <message>
        <source>Quote sheet</source>
        <translation>Angebotsblatt</translation>
    </message>
    <message>
        <source>Client quote</source>
        <translation>Angebot für den Veranstalter</translation>
    </message>
    <message>
        <source>Artiste statement</source>
        <translation>Künstlerabrechnung</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Agency Details...</source>
        <translation>&amp;Agenturdaten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>More than %1 quotes</source>
        <translation>Mehr als %1 Angebote</translation>
    </message>
    <message>
        <source>1 quote</source>
        <translation>1 Angebot</translation>
    </message>
    <message>
        <source>%1 quotes</source>
        <translation>%1 Angebote</translation>
    </message>
    <message>
        <source>Offline: nothing listed</source>
        <translation>Offline: nichts aufgelistet</translation>
    </message>
    <message>
        <source>%1 listed before the book went offline</source>
        <translation>%1 (aufgelistet, bevor das Buch offline ging)</translation>
    </message>
    <message>
        <source>%1 - read-only: %2</source>
        <translation>%1 – schreibgeschützt: %2</translation>
    </message>
    <message>
        <source>Delete the quote for %1? Ctrl+Z brings them back while this window is open.</source>
        <translation>Das Angebot für %1 löschen? Strg+Z holt es zurück, solange dieses Fenster offen ist.</translation>
    </message>
    <message>
        <source>no artiste</source>
        <translation>keinen Künstler</translation>
    </message>
    <message>
        <source>Delete these %1 quotes? Ctrl+Z brings them back while this window is open.</source>
        <translation>Diese %1 Angebote löschen? Strg+Z holt sie zurück, solange dieses Fenster offen ist.</translation>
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
        <translation>Brutto</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Auftrittsdatum</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Veranstalter</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Gross fee</source>
        <translation>Bruttogage</translation>
    </message>
    <message>
        <source>Total fee</source>
        <translation>Gesamtgage</translation>
    </message>
    <message>
        <source>Nett fee</source>
        <translation>Nettogage</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>TSaveQuoteDialog</name>
    <message>
        <source>Engagement &amp;date:</source>
        <translation>Auftritts&amp;datum:</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Angebot speichern</translation>
    </message>
    <message>
        <source>&amp;Artiste:</source>
        <translation>&amp;Künstler:</translation>
    </message>
    <message>
        <source>&amp;Client:</source>
        <translation>&amp;Veranstalter:</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Spielort:</translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation>Auftrittsdatum</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Referenz:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>The notes are too long: a quote keeps up to %1 characters of notes, and these have %2.</source>
        <translation>Die Notizen sind zu lang: Ein Angebot speichert bis zu %1 Zeichen Notizen, diese haben %2.</translation>
    </message>
</context>
</TS>
