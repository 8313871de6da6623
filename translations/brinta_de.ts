<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Multiple-Choice-Tests für den Unterricht erstellen und durchführen.
Ohne Option öffnet sich das Hauptfenster.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Ask twice, without echo, for a new authoring password and store a salted hash of it in ~/.config/brinta/brinta.conf. The password itself is never stored.</source>
        <translation>Zweimal ohne Anzeige nach einem neuen Kennwort für das Erstellen von Tests fragen und einen gesalzenen Hash davon in ~/.config/brinta/brinta.conf speichern. Das Kennwort selbst wird nie gespeichert.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>keine Anzeige, auf der sich die Fenster öffnen lassen; setzen Sie DISPLAY oder WAYLAND_DISPLAY oder wählen Sie eine Plattform mit -platform oder QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>With --set-author-password, --results-store or --ask-student-name: store the setting for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then wins over each user&apos;s own.</source>
        <translation>Mit --set-author-password, --results-store oder --ask-student-name: die Einstellung für alle Benutzer dieses Rechners in /etc/xdg/brinta/brinta.conf speichern (erfordert Administratorrechte). Sie hat dann Vorrang vor der eigenen Einstellung jedes Benutzers.</translation>
    </message>
    <message>
        <source>--set-author-password goes alone.</source>
        <translation>--set-author-password steht allein.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system gibt es nur zusammen mit --set-author-password, --results-store oder --ask-student-name.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Type mismatch error</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad File Name or Number</source>
        <translation>Dateiname oder -nummer ungültig</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Falscher Dateimodus</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>Ein-/Ausgabefehler am Gerät</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Bad Record Length</source>
        <translation>Falsche Datensatzlänge</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input Past End</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Bad Record Number</source>
        <translation>Falsche Datensatznummer</translation>
    </message>
    <message>
        <source>Bad File Name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>That device appears unavailable</source>
        <translation>Das Gerät ist offenbar nicht verfügbar</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Disk is not ready.  Insert disk in the drive and close the door.</source>
        <translation>Der Datenträger ist nicht bereit.  Legen Sie ihn in das Laufwerk ein und schließen Sie die Klappe.</translation>
    </message>
    <message>
        <source>Can&apos;t Rename with Different Drive</source>
        <translation>Umbenennen auf ein anderes Laufwerk nicht möglich</translation>
    </message>
    <message>
        <source>Path/File Access Error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Undetermined error = %1</source>
        <translation>Unbestimmter Fehler = %1</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>The authoring password was not changed.</source>
        <translation>Das Kennwort für das Erstellen von Tests wurde nicht geändert.</translation>
    </message>
    <message>
        <source>A classroom-wide password in %1 alone unlocks authoring; an administrator changes it with --system.</source>
        <translation>Nur das für alle Benutzer geltende Kennwort in %1 gibt das Erstellen von Tests frei; ein Administrator ändert es mit --system.</translation>
    </message>
    <message>
        <source>Cannot write %1: the classroom-wide password needs an administrator (for example sudo).</source>
        <translation>%1 kann nicht geschrieben werden: Das Kennwort für alle Benutzer kann nur ein Administrator setzen (zum Beispiel mit sudo).</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>New authoring password: </source>
        <translation>Neues Kennwort für das Erstellen von Tests: </translation>
    </message>
    <message>
        <source>Repeat it: </source>
        <translation>Kennwort wiederholen: </translation>
    </message>
    <message>
        <source>No password was entered.</source>
        <translation>Es wurde kein Kennwort eingegeben.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Das Kennwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>Die beiden Eingaben stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The password is too long.</source>
        <translation>Das Kennwort ist zu lang.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The classroom-wide authoring password has been changed in %1.</source>
        <translation>Das für alle Benutzer geltende Kennwort für das Erstellen von Tests wurde in %1 geändert.</translation>
    </message>
    <message>
        <source>The authoring password has been changed.</source>
        <translation>Das Kennwort für das Erstellen von Tests wurde geändert.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number in the desktop&apos;s format.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Under way</source>
        <translation>Läuft noch</translation>
    </message>
    <message>
        <source>End reached</source>
        <translation>Ende erreicht</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Window closed</source>
        <translation>Fenster geschlossen</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A run&apos;s duration: minutes and seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schülerin/Schüler</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Benutzerkonto</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentsatz</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Wie beendet</translation>
    </message>
    <message>
        <source>In the statistics</source>
        <translation>In der Statistik</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <extracomment>The count of a response, marked as the right one.</extracomment>
        <translation>%1 (richtig)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Facility index</source>
        <translation>Leichtigkeitsindex</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Random guess score</source>
        <translation>Ratewahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Trennschärfeindex</translation>
    </message>
    <message>
        <source>Discriminative efficiency</source>
        <translation>Trenneffizienz</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Antwort 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Antwort 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Antwort 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Antwort 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Runs counted</source>
        <translation>Gezählte Durchgänge</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnittliches Ergebnis</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Median des Ergebnisses</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Schiefe</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Wölbung</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency</source>
        <translation>Koeffizient der internen Konsistenz</translation>
    </message>
    <message>
        <source>Error ratio</source>
        <translation>Fehlerquote</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Ergebnisse von %1</translation>
    </message>
    <message>
        <source>The statistics count each student&apos;s first finished run.</source>
        <translation>Die Statistik zählt den ersten beendeten Durchgang jeder Schülerin und jedes Schülers.</translation>
    </message>
    <message>
        <source>The statistics count every finished run.</source>
        <translation>Die Statistik zählt jeden beendeten Durchgang.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Facility index and discriminative efficiency</source>
        <translation>Leichtigkeitsindex und Trenneffizienz</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>brinta: cannot write %1</source>
        <translation>brinta: %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Results are now kept in %1.</source>
        <translation>Die Ergebnisse werden jetzt in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The computer&apos;s own setting names another store, and it wins over yours.</source>
        <translation>Die Einstellung dieses Rechners nennt einen anderen Ergebnisspeicher, und sie hat Vorrang vor Ihrer.</translation>
    </message>
    <message>
        <source>Begin now asks for the student&apos;s name.</source>
        <translation>„Starten“ fragt jetzt nach dem Namen der Schülerin oder des Schülers.</translation>
    </message>
    <message>
        <source>Begin no longer asks for the student&apos;s name.</source>
        <translation>„Starten“ fragt nicht mehr nach dem Namen der Schülerin oder des Schülers.</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <translation>brinta: %1</translation>
    </message>
    <message>
        <source>The results tables and the roles brinta_student and brinta_teacher are ready.</source>
        <translation>Die Ergebnistabellen und die Rollen brinta_student und brinta_teacher sind eingerichtet.</translation>
    </message>
    <message>
        <source>brinta: standard output: %1</source>
        <translation>brinta: Standardausgabe: %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1: größer als %2 MiB</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nichts importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s) added, %2 already recorded.</source>
        <translation>
            <numerusform>%1: %n Antwort hinzugefügt, %2 bereits erfasst.</numerusform>
            <numerusform>%1: %n Antworten hinzugefügt, %2 bereits erfasst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the results of every run in &lt;location&gt;: an SQLite file, a postgresql:// URI (credentials from ~/.pgpass or pg_service.conf, never in the URI), or default (a private file in your data folder). With --system, for every user of this computer.</source>
        <translation>Die Ergebnisse jedes Durchgangs in &lt;Ort&gt; speichern: eine SQLite-Datei, eine postgresql://-URI (Zugangsdaten aus ~/.pgpass oder pg_service.conf, nie in der URI) oder default (eine private Datei in Ihrem Datenordner). Mit --system für alle Benutzer dieses Rechners.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>on: Begin asks for the student&apos;s name (for shared accounts); off: the account&apos;s name is used. With --system, for every user.</source>
        <translation>on: „Starten“ fragt nach dem Namen der Schülerin oder des Schülers (für gemeinsame Benutzerkonten); off: der Name des Benutzerkontos wird verwendet. Mit --system für alle Benutzer.</translation>
    </message>
    <message>
        <source>As a database administrator: create the results tables and the roles brinta_student (adds runs, reads nothing) and brinta_teacher (reads and deletes) in the PostgreSQL database &lt;uri&gt;.</source>
        <translation>Als Datenbankadministrator: die Ergebnistabellen und die Rollen brinta_student (fügt Durchgänge hinzu, liest nichts) und brinta_teacher (liest und löscht) in der PostgreSQL-Datenbank &lt;URI&gt; anlegen.</translation>
    </message>
    <message>
        <source>uri</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>Print the recorded runs or answers of &lt;testfile&gt; as CSV.</source>
        <translation>Die erfassten Durchgänge oder Antworten von &lt;Testdatei&gt; als CSV ausgeben.</translation>
    </message>
    <message>
        <source>With --results-csv questions or summary: count every finished run, not only each student&apos;s first.</source>
        <translation>Mit --results-csv questions oder summary: jeden beendeten Durchgang zählen, nicht nur den ersten jeder Schülerin und jedes Schülers.</translation>
    </message>
    <message>
        <source>Add the answers of a CSV file in the answers format to the results (each run&apos;s answer counts once).</source>
        <translation>Die Antworten einer CSV-Datei im Format answers zu den Ergebnissen hinzufügen (die Antwort jedes Durchgangs zählt einmal).</translation>
    </message>
    <message>
        <source>file.csv</source>
        <translation>Datei.csv</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system gibt es nur zusammen mit --set-author-password, --results-store oder --ask-student-name.</translation>
    </message>
    <message>
        <source>--all-runs goes only with --results-csv questions or summary.</source>
        <translation>--all-runs gibt es nur zusammen mit --results-csv questions oder summary.</translation>
    </message>
    <message>
        <source>Unknown CSV format &apos;%1&apos;; use %2.</source>
        <translation>Unbekanntes CSV-Format „%1“; verwenden Sie %2.</translation>
    </message>
    <message>
        <source>Usage: brinta --results-csv %1 &lt;testfile&gt;</source>
        <translation>Aufruf: brinta --results-csv %1 &lt;Testdatei&gt;</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI.</source>
        <translation>--results-setup braucht eine postgresql://-URI.</translation>
    </message>
    <message>
        <source>--ask-student-name takes on or off.</source>
        <translation>--ask-student-name nimmt on oder off.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>text after a quoted field</source>
        <translation>Text nach einem Feld in Anführungszeichen</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>ein Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>ein Wagenrücklauf ohne Zeilenvorschub</translation>
    </message>
    <message>
        <source>the header is not: %1</source>
        <translation>die Kopfzeile ist nicht: %1</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 Felder, wo die Kopfzeile %2 hat</translation>
    </message>
    <message>
        <source>run_id is not 32 lower-case hexadecimal digits</source>
        <translation>run_id besteht nicht aus 32 kleingeschriebenen Hexadezimalziffern</translation>
    </message>
    <message>
        <source>test_file is empty</source>
        <translation>test_file ist leer</translation>
    </message>
    <message>
        <source>started is not an ISO 8601 time with a zone</source>
        <translation>started ist keine ISO-8601-Zeit mit Zeitzone</translation>
    </message>
    <message>
        <source>ended and ended_by must both be given or both be empty</source>
        <translation>ended und ended_by müssen beide angegeben oder beide leer sein</translation>
    </message>
    <message>
        <source>ended_by is not end, quit or closed</source>
        <translation>ended_by ist nicht end, quit oder closed</translation>
    </message>
    <message>
        <source>ended is not an ISO 8601 time with a zone</source>
        <translation>ended ist keine ISO-8601-Zeit mit Zeitzone</translation>
    </message>
    <message>
        <source>position is not a number from 1</source>
        <translation>position ist keine Zahl ab 1</translation>
    </message>
    <message>
        <source>right is not a response number 1 to 4 (or 0)</source>
        <translation>right ist keine Antwortnummer von 1 bis 4 (oder 0)</translation>
    </message>
    <message>
        <source>chosen is not a response number 1 to 4</source>
        <translation>chosen ist keine Antwortnummer von 1 bis 4</translation>
    </message>
    <message>
        <source>correct is not 1 or 0</source>
        <translation>correct ist nicht 1 oder 0</translation>
    </message>
    <message>
        <source>correct is %1 but right is %2 and chosen is %3</source>
        <translation>correct ist %1, aber right ist %2 und chosen ist %3</translation>
    </message>
    <message>
        <source>seconds is not a number of seconds</source>
        <translation>seconds ist keine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>question_hash does not match the question, its responses and right</source>
        <translation>question_hash passt nicht zur Frage, ihren Antworten und right</translation>
    </message>
    <message>
        <source>the run&apos;s fields differ from its line %1</source>
        <translation>die Felder des Durchgangs weichen von seiner Zeile %1 ab</translation>
    </message>
    <message>
        <source>position %1 of this run is also on line %2</source>
        <translation>Position %1 dieses Durchgangs steht auch in Zeile %2</translation>
    </message>
</context>
<context>
    <name>ResultsLoader</name>
    <message>
        <source>The results module cannot be loaded (%1).</source>
        <translation>Das Ergebnismodul kann nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>The results module lacks %1.</source>
        <translation>Dem Ergebnismodul fehlt %1.</translation>
    </message>
</context>
<context>
    <name>ResultsSettings</name>
    <message>
        <source>&quot;%1&quot; is not a PostgreSQL connection URI (postgresql://host/database).</source>
        <translation>„%1“ ist keine PostgreSQL-Verbindungs-URI (postgresql://Host/Datenbank).</translation>
    </message>
    <message>
        <source>The URI carries a password. Brinta keeps no database passwords: put it in the account&apos;s ~/.pgpass (mode 0600) or in a pg_service.conf entry, where only libpq reads it.</source>
        <translation>Die URI enthält ein Kennwort. Brinta speichert keine Datenbankkennwörter: Legen Sie es in ~/.pgpass des Benutzerkontos (Modus 0600) oder in einen Eintrag in pg_service.conf, wo nur libpq es liest.</translation>
    </message>
    <message>
        <source>The URI&apos;s parameter &quot;%1&quot; is not one Brinta can pass on.</source>
        <translation>Den Parameter „%1“ der URI kann Brinta nicht weitergeben.</translation>
    </message>
    <message>
        <source>Name a file, a postgresql:// URI or default.</source>
        <translation>Geben Sie eine Datei, eine postgresql://-URI oder default an.</translation>
    </message>
    <message>
        <source>The results store &quot;%1&quot; is not an absolute path.</source>
        <translation>Der Ergebnisspeicher „%1“ ist kein absoluter Pfad.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: Der Ordner kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: the Qt SQL driver %2 is not installed</source>
        <translation>%1: Der Qt-SQL-Treiber %2 ist nicht installiert</translation>
    </message>
    <message>
        <source>%1: cannot use a write-ahead log</source>
        <translation>%1: Ein Write-Ahead-Log ist nicht möglich</translation>
    </message>
    <message>
        <source>%1 holds results of a newer Brinta (schema %2; this one knows %3)</source>
        <translation>%1 enthält Ergebnisse eines neueren Brinta (Schema %2; dieses kennt %3)</translation>
    </message>
    <message>
        <source>%1 has no results schema of this version; an administrator runs brinta --results-setup</source>
        <translation>%1 hat kein Ergebnisschema dieser Version; eine Administratorin oder ein Administrator führt brinta --results-setup aus</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI</source>
        <translation>--results-setup braucht eine postgresql://-URI</translation>
    </message>
    <message>
        <source>%1: the answers of run %2 cannot be read</source>
        <translation>%1: Die Antworten des Durchgangs %2 können nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: stopped as the program ends</source>
        <translation>%1: angehalten, weil das Programm endet</translation>
    </message>
</context>
<context>
    <name>ResultsWindowLoader</name>
    <message>
        <source>Open the results window, after the authoring password: each student&apos;s score and how each question did, for the test file given after the option or one chosen in the window.</source>
        <translation>Das Ergebnisfenster öffnen, nach dem Kennwort für das Erstellen von Tests: das Ergebnis jeder Schülerin und jedes Schülers und wie jede Frage abgeschnitten hat, für die nach der Option angegebene Testdatei oder eine im Fenster gewählte.</translation>
    </message>
    <message>
        <source>--results takes one test file at most.</source>
        <translation>--results nimmt höchstens eine Testdatei.</translation>
    </message>
    <message>
        <source>%1 has no entry point</source>
        <translation>%1 hat keinen Einstiegspunkt</translation>
    </message>
    <message>
        <source>The results window cannot be loaded (%1).</source>
        <translation>Das Ergebnisfenster kann nicht geladen werden (%1).</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>is the test file itself; choose another output file</source>
        <translation>ist die Testdatei selbst; wählen Sie eine andere Ausgabedatei</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Nichts exportiert.</translation>
    </message>
    <message>
        <source>not exported: %1</source>
        <translation>nicht exportiert: %1</translation>
    </message>
    <message>
        <source>is the test file itself</source>
        <translation>ist die Testdatei selbst</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>enthält keine Fragen</translation>
    </message>
    <message>
        <source>Write the questions of &lt;testfile&gt; in the format gift, aiken or moodlexml.</source>
        <translation>Die Fragen von &lt;Testdatei&gt; im Format gift, aiken oder moodlexml ausgeben.</translation>
    </message>
    <message>
        <source>With --export: write to &lt;file&gt; instead of standard output.</source>
        <translation>Mit --export: in &lt;Datei&gt; statt in die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Append the multiple-choice questions of &lt;source&gt; (gift, aiken or kvtml) to &lt;testfile&gt;.</source>
        <translation>Die Multiple-Choice-Fragen aus &lt;Quelle&gt; (gift, aiken oder kvtml) an &lt;Testdatei&gt; anfügen.</translation>
    </message>
    <message>
        <source>its answer field names no response that holds text</source>
        <translation>ihr Antwortfeld verweist auf keine Antwort mit Text</translation>
    </message>
    <message>
        <source>fewer than two responses with text</source>
        <translation>weniger als zwei Antworten mit Text</translation>
    </message>
    <message>
        <source>a response holds &quot;-&gt;&quot;, which GIFT reads as a matching question</source>
        <translation>eine Antwort enthält „-&gt;“, was GIFT als Zuordnungsfrage liest</translation>
    </message>
    <message>
        <source>a response starts like %50%, which GIFT reads as a weight</source>
        <translation>eine Antwort beginnt wie %50%, was GIFT als Gewichtung liest</translation>
    </message>
    <message>
        <source>exported without a right answer: %1</source>
        <translation>ohne richtige Antwort exportiert: %1</translation>
    </message>
    <message>
        <source>Aiken needs a right answer, and %1</source>
        <translation>Aiken braucht eine richtige Antwort, aber %1</translation>
    </message>
    <message>
        <source>the question text is empty, which Aiken cannot hold</source>
        <translation>der Fragetext ist leer, was Aiken nicht darstellen kann</translation>
    </message>
    <message>
        <source>the question text starts like an Aiken choice or answer line</source>
        <translation>der Fragetext beginnt wie eine Auswahl- oder Antwortzeile in Aiken</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>no response holds text</source>
        <translation>keine Antwort enthält Text</translation>
    </message>
    <message>
        <source>more than four choices; a test question has four responses</source>
        <translation>mehr als vier Auswahlmöglichkeiten; eine Testfrage hat vier Antworten</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>weniger als zwei Auswahlmöglichkeiten</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>mehr als eine richtige Antwort</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>keine richtige Antwort</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>eine Freitextfrage</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>eine numerische Frage</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <translation>eine Wahr/Falsch-Frage</translation>
    </message>
    <message>
        <source>answers that do not start with ~ or =</source>
        <translation>Antworten, die nicht mit ~ oder = beginnen</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>eine Zuordnungsfrage</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>eine Kurzantwortfrage</translation>
    </message>
    <message>
        <source>a question title without its closing ::</source>
        <translation>ein Fragetitel ohne schließendes ::</translation>
    </message>
    <message>
        <source>a description, with no answers</source>
        <translation>eine Beschreibung ohne Antworten</translation>
    </message>
    <message>
        <source>answers opened with { but never closed with }</source>
        <translation>Antworten mit { geöffnet, aber nie mit } geschlossen</translation>
    </message>
    <message>
        <source>choices without a question</source>
        <translation>Auswahlmöglichkeiten ohne Frage</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>die ANSWER-Zeile nennt keine Auswahlmöglichkeit</translation>
    </message>
    <message>
        <source>no ANSWER line, so no right answer</source>
        <translation>keine ANSWER-Zeile, also keine richtige Antwort</translation>
    </message>
    <message>
        <source>not a KVTML version 2 file</source>
        <translation>keine KVTML-Datei der Version 2</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <source>an entry without a term</source>
        <translation>ein Eintrag ohne Begriff</translation>
    </message>
    <message>
        <source>an entry without a meaning</source>
        <translation>ein Eintrag ohne Bedeutung</translation>
    </message>
    <message>
        <source>fewer than three other meanings to serve as wrong responses</source>
        <translation>weniger als drei andere Bedeutungen, die als falsche Antworten dienen können</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <extracomment>A line the program writes to the terminal: its name, then the text.</extracomment>
        <translation>brinta: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A terminal line about a file: the file name, then the text.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A terminal line about a line of a file: file name, line number, text.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>exported, not exported</comment>
        <extracomment>The closing line of an export: the two counts that follow, each its own plural message.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) exported</source>
        <translation>
            <numerusform>%n Frage exportiert</numerusform>
            <numerusform>%n Fragen exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not exported</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n nicht exportiert</numerusform>
            <numerusform>%n nicht exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing appended.</source>
        <translation>nichts angefügt.</translation>
    </message>
    <message numerus="yes">
        <source>nothing appended, %n skipped.</source>
        <comment>questions</comment>
        <translation>
            <numerusform>nichts angefügt, %n übersprungen.</numerusform>
            <numerusform>nichts angefügt, %n übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>appended, skipped</comment>
        <extracomment>The closing line of an import: the two counts that follow, each its own plural message.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) appended</source>
        <translation>
            <numerusform>%n Frage angefügt</numerusform>
            <numerusform>%n Fragen angefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>--export and --import cannot be used together</source>
        <translation>--export und --import lassen sich nicht zusammen verwenden</translation>
    </message>
    <message>
        <source>unknown export format &quot;%1&quot;; use gift, aiken or moodlexml</source>
        <translation>unbekanntes Exportformat „%1“; verwenden Sie gift, aiken oder moodlexml</translation>
    </message>
    <message>
        <source>usage: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;file&gt;] &lt;testfile&gt;</source>
        <translation>Aufruf: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;Datei&gt;] &lt;Testdatei&gt;</translation>
    </message>
    <message>
        <source>unknown import format &quot;%1&quot;; use gift, aiken or kvtml</source>
        <translation>unbekanntes Importformat „%1“; verwenden Sie gift, aiken oder kvtml</translation>
    </message>
    <message>
        <source>usage: brinta --import &lt;gift|aiken|kvtml&gt; &lt;source&gt; &lt;testfile&gt;</source>
        <translation>Aufruf: brinta --import &lt;gift|aiken|kvtml&gt; &lt;Quelle&gt; &lt;Testdatei&gt;</translation>
    </message>
    <message numerus="yes">
        <source>the question is longer than %n characters</source>
        <translation>
            <numerusform>die Frage ist länger als %n Zeichen</numerusform>
            <numerusform>die Frage ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a choice is longer than %n characters</source>
        <translation>
            <numerusform>eine Auswahlmöglichkeit ist länger als %n Zeichen</numerusform>
            <numerusform>eine Auswahlmöglichkeit ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a block device or socket, which export does not write to)</source>
        <translation>%1 (ein Block-Gerät oder Socket, in das der Export nicht schreibt)</translation>
    </message>
    <message>
        <source>holds %1 questions to append; a test file holds at most %2</source>
        <translation>enthält %1 anzufügende Fragen; eine Testdatei fasst höchstens %2</translation>
    </message>
    <message numerus="yes">
        <source>holds %1 questions; %n more would take it past the %2 a test file can hold</source>
        <translation>
            <numerusform>enthält %1 Fragen; %n weitere würde die %2 überschreiten, die eine Testdatei fasst</numerusform>
            <numerusform>enthält %1 Fragen; %n weitere würden die %2 überschreiten, die eine Testdatei fasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now holds %n questions; the test window takes only the first %1</source>
        <translation>
            <numerusform>enthält jetzt %n Frage; das Testfenster nimmt nur die ersten %1</numerusform>
            <numerusform>enthält jetzt %n Fragen; das Testfenster nimmt nur die ersten %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a right answer is empty</source>
        <translation>eine richtige Antwort ist leer</translation>
    </message>
    <message>
        <source>an empty choice was left out</source>
        <translation>eine leere Antwort wurde weggelassen</translation>
    </message>
    <message>
        <source>an answer gives partial credit (%1%); a test question has one right answer and no partial credit</source>
        <translation>eine Antwort gibt Teilpunkte (%1&#xa0;%); eine Testfrage hat genau eine richtige Antwort und keine Teilpunkte</translation>
    </message>
    <message>
        <source>a line longer than %1 bytes</source>
        <translation>eine Zeile länger als %1 Byte</translation>
    </message>
    <message>
        <source>the choices are lettered %1, not %2; ANSWER: %3 was taken by position, so &quot;%4&quot; is the right one</source>
        <translation>die Antworten sind mit %1 statt %2 bezeichnet; ANSWER: %3 wurde nach der Stellung genommen, richtig ist also „%4“</translation>
    </message>
    <message>
        <source>%1 (a folder, not a file)</source>
        <translation>%1 (ein Ordner, keine Datei)</translation>
    </message>
    <message>
        <source>%1 (a device or FIFO, not a file)</source>
        <translation>%1 (ein Gerät oder FIFO, keine Datei)</translation>
    </message>
    <message>
        <source>%1 (larger than %2 MiB)</source>
        <translation>%1 (größer als %2 MiB)</translation>
    </message>
    <message>
        <source>the question and its answers take more than %1 bytes</source>
        <translation>die Frage und ihre Antworten belegen mehr als %1 Byte</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>Elemente tiefer als %1 Ebenen verschachtelt</translation>
    </message>
</context>
<context>
    <name>frmBrinta</name>
    <message>
        <source>Brinta Testing Program</source>
        <translation>Brinta – Testprogramm</translation>
    </message>
    <message>
        <source>Brinta</source>
        <translation>Brinta</translation>
    </message>
    <message>
        <source>A schoolboy thinking at his desk</source>
        <translation>Ein Schüler sitzt nachdenklich an seinem Tisch</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation>&amp;Test machen</translation>
    </message>
    <message>
        <source>Create Tests</source>
        <translation>Tests erstellen</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>Programm &amp;beenden</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Open file before taking a test.</source>
        <translation>Öffnen Sie eine Datei, bevor Sie einen Test machen.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Öffnen Sie eine Datei, bevor Sie einen Test erstellen.</translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Test Creator</source>
        <translation>Tests erstellen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>&amp;Save Question</source>
        <translation>Frage &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Neue Frage</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Antwort 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Antwort 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Antwort 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Antwort 4</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Response 1 is correct</source>
        <translation>Antwort 1 ist richtig</translation>
    </message>
    <message>
        <source>Response 2 is correct</source>
        <translation>Antwort 2 ist richtig</translation>
    </message>
    <message>
        <source>Response 3 is correct</source>
        <translation>Antwort 3 ist richtig</translation>
    </message>
    <message>
        <source>Response 4 is correct</source>
        <translation>Antwort 4 ist richtig</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Bestehende Datei</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Frage </translation>
    </message>
    <message>
        <source>Number of questions currently in the file is %1 You are on Question %2</source>
        <translation>Fragen in der Datei: %1   Sie sind bei Frage %2</translation>
    </message>
    <message>
        <source>You must supply an answer for the question.</source>
        <translation>Markieren Sie bitte die richtige Antwort auf die Frage.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>yes</comment>
        <extracomment>The letter typed for &quot;yes&quot; to the question whether the file exists: the first letter of this language&apos;s yes.</extracomment>
        <translation>j</translation>
    </message>
    <message>
        <source>n</source>
        <comment>no</comment>
        <extracomment>The letter typed for &quot;no&quot; to the question whether the file exists: the first letter of this language&apos;s no.</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>Is this an existing file (%1/%2)?</source>
        <translation>Ist das eine bestehende Datei? (%1 = ja, %2 = nein)</translation>
    </message>
    <message>
        <source>You must enter either a &apos;%1&apos; or &apos;%2&apos; answer</source>
        <translation>Antworten Sie bitte mit „%1“ (ja) oder „%2“ (nein).</translation>
    </message>
</context>
<context>
    <name>frmTest</name>
    <message>
        <source>Brinta Testing</source>
        <translation>Brinta – Test</translation>
    </message>
    <message>
        <source>Leaves the test</source>
        <translation>Verlässt den Test</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentsatz</translation>
    </message>
    <message>
        <source>Share of the answers given so far that were correct</source>
        <translation>Anteil der bisher richtig gegebenen Antworten</translation>
    </message>
    <message>
        <source>Correct response number</source>
        <translation>Nummer der richtigen Antwort</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Verdict on the last answer</source>
        <translation>Bewertung der letzten Antwort</translation>
    </message>
    <message>
        <source>Shows the next question</source>
        <translation>Zeigt die nächste Frage</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Antwort 4</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Antwort 3</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Antwort 2</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Antwort 1</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Pick the correct response</source>
        <translation>Wählen Sie die richtige Antwort</translation>
    </message>
    <message>
        <source>Pick response 4</source>
        <translation>Antwort 4 wählen</translation>
    </message>
    <message>
        <source>Pick response 3</source>
        <translation>Antwort 3 wählen</translation>
    </message>
    <message>
        <source>Pick response 2</source>
        <translation>Antwort 2 wählen</translation>
    </message>
    <message>
        <source>Pick response 1</source>
        <translation>Antwort 1 wählen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>End of file has been reached.  Call instructor to see your score.</source>
        <translation>Das Ende der Datei ist erreicht.  Rufen Sie Ihre Lehrkraft, um Ihr Ergebnis zu sehen.</translation>
    </message>
    <message>
        <source>Select file first</source>
        <translation>Wählen Sie zuerst eine Datei aus</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Frage </translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Please type your name.</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>reports::ResultsWindow</name>
    <message>
        <source>Brinta Results</source>
        <translation>Brinta-Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Test:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Count &amp;every run</source>
        <translation>&amp;Jeden Durchgang zählen</translation>
    </message>
    <message>
        <source>Count every run, not only each student&apos;s first</source>
        <translation>Jeden Durchgang zählen, nicht nur den ersten jeder Schülerin und jedes Schülers</translation>
    </message>
    <message>
        <source>Moodle counts only each student&apos;s first finished run by default: later runs may not meet the assumptions of the item analysis.</source>
        <translation>Moodle zählt standardmäßig nur den ersten beendeten Durchgang jeder Schülerin und jedes Schülers: Spätere Durchgänge erfüllen die Annahmen der Aufgabenanalyse womöglich nicht.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>Durchgang &amp;löschen...</translation>
    </message>
    <message>
        <source>Delete the selected run</source>
        <translation>Den gewählten Durchgang löschen</translation>
    </message>
    <message>
        <source>Export Students as &amp;CSV...</source>
        <translation>Schüler als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export the students table as CSV</source>
        <translation>Die Schülertabelle als CSV exportieren</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Bar chart of the facility index and the discriminative efficiency of each question</source>
        <translation>Balkendiagramm des Leichtigkeitsindex und der Trenneffizienz jeder Frage</translation>
    </message>
    <message>
        <source>Export Questions as CS&amp;V...</source>
        <translation>Fragen als CS&amp;V exportieren...</translation>
    </message>
    <message>
        <source>Export the questions table as CSV</source>
        <translation>Die Fragentabelle als CSV exportieren</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Export Summary as CS&amp;V...</source>
        <translation>Zusammenfassung als CS&amp;V exportieren...</translation>
    </message>
    <message>
        <source>Export the summary as CSV</source>
        <translation>Die Zusammenfassung als CSV exportieren</translation>
    </message>
    <message>
        <source>S&amp;ummary</source>
        <translation>&amp;Zusammenfassung</translation>
    </message>
    <message>
        <source>Delete &amp;All Results of This Test...</source>
        <translation>&amp;Alle Ergebnisse dieses Tests löschen...</translation>
    </message>
    <message>
        <source>Delete all results of this test</source>
        <translation>Alle Ergebnisse dieses Tests löschen</translation>
    </message>
    <message>
        <source>Export Report as PD&amp;F...</source>
        <translation>Bericht als P&amp;DF exportieren...</translation>
    </message>
    <message>
        <source>Export the report as PDF</source>
        <translation>Den Bericht als PDF exportieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Den Bericht drucken</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Type the authoring password to see the results.</source>
        <translation>Geben Sie das Kennwort für das Erstellen von Tests ein, um die Ergebnisse zu sehen.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>The results cannot be read: %1</source>
        <translation>Die Ergebnisse können nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n run(s), the last on %2)</source>
        <extracomment>A test in the list: its file, how many runs it has and when the last one started.</extracomment>
        <translation>
            <numerusform>%1 (%n Durchgang, der letzte am %2)</numerusform>
            <numerusform>%1 (%n Durchgänge, der letzte am %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results have been recorded for %1.</source>
        <translation>Für %1 sind keine Ergebnisse erfasst.</translation>
    </message>
    <message>
        <source>No results have been recorded yet.</source>
        <translation>Es sind noch keine Ergebnisse erfasst.</translation>
    </message>
    <message>
        <source>This test has no results.</source>
        <translation>Dieser Test hat keine Ergebnisse.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: each student&apos;s first finished run.</source>
        <translation>%1 von %2 Durchgängen gezählt: der erste beendete Durchgang jeder Schülerin und jedes Schülers.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: every finished run.</source>
        <translation>%1 von %2 Durchgängen gezählt: jeder beendete Durchgang.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Export Students as CSV</source>
        <translation>Schüler als CSV exportieren</translation>
    </message>
    <message>
        <source>students.csv</source>
        <translation>schueler.csv</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Fragen als CSV exportieren</translation>
    </message>
    <message>
        <source>questions.csv</source>
        <translation>fragen.csv</translation>
    </message>
    <message>
        <source>Export Summary as CSV</source>
        <translation>Zusammenfassung als CSV exportieren</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <translation>zusammenfassung.csv</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Bericht als PDF exportieren</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <translation>bericht.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Ergebnisse von %1</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Choose a run in the students table first.</source>
        <translation>Wählen Sie zuerst einen Durchgang in der Schülertabelle.</translation>
    </message>
    <message>
        <source>Delete the run of %1 that started %2? This cannot be undone.</source>
        <translation>Den Durchgang von %1, begonnen am %2, löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The run could not be deleted: %1</source>
        <translation>Der Durchgang konnte nicht gelöscht werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n run(s) of %1? This cannot be undone.</source>
        <translation>
            <numerusform>%n Durchgang von %1 löschen? Das kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Alle %n Durchgänge von %1 löschen? Das kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be deleted: %1</source>
        <translation>Die Ergebnisse konnten nicht gelöscht werden: %1</translation>
    </message>
</context>
</TS>
