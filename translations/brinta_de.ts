<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Multiple-Choice-Tests für den Unterricht schreiben und durchführen.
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
        <translation>Fragt zweimal ohne Anzeige nach einem neuen Kennwort für das Erstellen von Tests und speichert einen gesalzenen Hash davon in ~/.config/brinta/brinta.conf. Das Kennwort selbst wird nie gespeichert.</translation>
    </message>
    <message>
        <source>With --set-author-password: store the password for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then replaces each user&apos;s own password.</source>
        <translation>Mit --set-author-password: das Kennwort für alle Benutzer dieses Rechners in /etc/xdg/brinta/brinta.conf speichern (erfordert Administratorrechte). Es ersetzt dann das eigene Kennwort jedes Benutzers.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password.</source>
        <translation>--system gibt es nur zusammen mit --set-author-password.</translation>
    </message>
    <message>
        <source>brinta: no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>brinta: keine Anzeige, auf der sich die Fenster öffnen lassen; setzen Sie DISPLAY oder WAYLAND_DISPLAY oder wählen Sie eine Plattform mit -platform oder QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>brinta: this build cannot store a password for every user.
</source>
        <translation>brinta: diese Ausgabe des Programms kann kein Kennwort für alle Benutzer speichern.
</translation>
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
        <translation>Ein Schüler denkt an seinem Pult nach</translation>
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
        <translation>&amp;Test schreiben</translation>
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
        <translation>Öffnen Sie zuerst eine Datei, bevor Sie einen Test schreiben.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Öffnen Sie zuerst eine Datei, bevor Sie einen Test erstellen.</translation>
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
        <source>Is this an existing file (y/n)?</source>
        <translation>Ist das eine bestehende Datei? (y = ja, n = nein)</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Bestehende Datei</translation>
    </message>
    <message>
        <source>You must enter either a &apos;Y&apos; or &apos;N&apos; answer</source>
        <translation>Antworten Sie bitte mit „Y“ (ja) oder „N“ (nein).</translation>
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
</context>
</TS>
