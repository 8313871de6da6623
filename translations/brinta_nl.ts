<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Stelt meerkeuzetoetsen voor de klas op en neemt ze af.
Zonder optie opent het hoofdvenster.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Voorbeelden:</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Toont de versie.</translation>
    </message>
    <message>
        <source>Ask twice, without echo, for a new authoring password and store a salted hash of it in ~/.config/brinta/brinta.conf. The password itself is never stored.</source>
        <translation>Vraagt tweemaal, zonder weergave, om een nieuw wachtwoord voor het opstellen van toetsen en slaat daarvan een gezouten hash op in ~/.config/brinta/brinta.conf. Het wachtwoord zelf wordt nooit opgeslagen.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Onbekend argument ‘%1’.</translation>
    </message>
    <message>
        <source>no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>geen beeldscherm om de vensters op te openen; stel DISPLAY of WAYLAND_DISPLAY in, of kies een platform met -platform of QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>With --set-author-password, --results-store or --ask-student-name: store the setting for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then wins over each user&apos;s own.</source>
        <translation>Met --set-author-password, --results-store of --ask-student-name: slaat de instelling voor alle gebruikers van deze computer op in /etc/xdg/brinta/brinta.conf (vereist beheerdersrechten). Die gaat dan voor de eigen instelling van elke gebruiker.</translation>
    </message>
    <message>
        <source>--set-author-password goes alone.</source>
        <translation>--set-author-password staat alleen.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system kan alleen samen met --set-author-password, --results-store of --ask-student-name.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Type mismatch error</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <source>Bad File Name or Number</source>
        <translation>Ongeldige bestandsnaam of ongeldig bestandsnummer</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Ongeldige bestandsmodus</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Bestand is al geopend</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>In-/uitvoerfout op het apparaat</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Bad Record Length</source>
        <translation>Ongeldige recordlengte</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Input Past End</source>
        <translation>Lezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Bad Record Number</source>
        <translation>Ongeldig recordnummer</translation>
    </message>
    <message>
        <source>Bad File Name</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>That device appears unavailable</source>
        <translation>Het apparaat lijkt niet beschikbaar</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Disk is not ready.  Insert disk in the drive and close the door.</source>
        <translation>De schijf is niet gereed.  Plaats de schijf in het station en sluit het klepje.</translation>
    </message>
    <message>
        <source>Can&apos;t Rename with Different Drive</source>
        <translation>Hernoemen naar een ander station is niet mogelijk</translation>
    </message>
    <message>
        <source>Path/File Access Error</source>
        <translation>Fout bij toegang tot pad of bestand</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Printerfout</translation>
    </message>
    <message>
        <source>Undetermined error = %1</source>
        <translation>Onbepaalde fout = %1</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>The authoring password was not changed.</source>
        <translation>Het wachtwoord voor het opstellen van toetsen is niet gewijzigd.</translation>
    </message>
    <message>
        <source>A classroom-wide password in %1 alone unlocks authoring; an administrator changes it with --system.</source>
        <translation>Alleen het gemeenschappelijke wachtwoord voor alle gebruikers in %1 geeft toegang tot het opstellen van toetsen; een beheerder wijzigt het met --system.</translation>
    </message>
    <message>
        <source>Cannot write %1: the classroom-wide password needs an administrator (for example sudo).</source>
        <translation>Kan %1 niet schrijven: voor het gemeenschappelijke wachtwoord zijn beheerdersrechten nodig (bijvoorbeeld met sudo).</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Kan %1 niet schrijven.</translation>
    </message>
    <message>
        <source>New authoring password: </source>
        <translation>Nieuw wachtwoord voor het opstellen van toetsen: </translation>
    </message>
    <message>
        <source>Repeat it: </source>
        <translation>Herhaal het wachtwoord: </translation>
    </message>
    <message>
        <source>No password was entered.</source>
        <translation>Er is geen wachtwoord ingevoerd.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>De twee wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>The password is too long.</source>
        <translation>Het wachtwoord is te lang.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The classroom-wide authoring password has been changed in %1.</source>
        <translation>Het gemeenschappelijke wachtwoord voor het opstellen van toetsen is gewijzigd in %1.</translation>
    </message>
    <message>
        <source>The authoring password has been changed.</source>
        <translation>Het wachtwoord voor het opstellen van toetsen is gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number in the desktop&apos;s format.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Under way</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>End reached</source>
        <translation>Einde bereikt</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afgesloten</translation>
    </message>
    <message>
        <source>Window closed</source>
        <translation>Venster gesloten</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwoord</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juist</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Hoe beëindigd</translation>
    </message>
    <message>
        <source>In the statistics</source>
        <translation>In de statistiek</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <extracomment>The count of a response, marked as the right one.</extracomment>
        <translation>%1 (juist)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Facility index</source>
        <translation>Gemakkelijkheidsindex</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Random guess score</source>
        <translation>Gokscore</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Discriminatie-index</translation>
    </message>
    <message>
        <source>Discriminative efficiency</source>
        <translation>Discriminerende efficiëntie</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Keuze 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Keuze 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Keuze 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Keuze 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kengetal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Runs counted</source>
        <translation>Getelde afnames</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Gemiddelde score</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Mediane score</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Scheefheid</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Kurtosis</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency</source>
        <translation>Coëfficiënt van interne consistentie</translation>
    </message>
    <message>
        <source>Error ratio</source>
        <translation>Foutratio</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standaardfout</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultaten van %1</translation>
    </message>
    <message>
        <source>The statistics count each student&apos;s first finished run.</source>
        <translation>De statistiek telt de eerste voltooide afname van elke leerling.</translation>
    </message>
    <message>
        <source>The statistics count every finished run.</source>
        <translation>De statistiek telt elke voltooide afname.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Facility index and discriminative efficiency</source>
        <translation>Gemakkelijkheidsindex en discriminerende efficiëntie</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>brinta: cannot write %1</source>
        <translation>brinta: kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Results are now kept in %1.</source>
        <translation>Resultaten worden nu bewaard in %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s own setting names another store, and it wins over yours.</source>
        <translation>De eigen instelling van deze computer noemt een andere resultatenopslag, en die gaat voor de uwe.</translation>
    </message>
    <message>
        <source>Begin now asks for the student&apos;s name.</source>
        <translation>‘Beginnen’ vraagt nu om de naam van de leerling.</translation>
    </message>
    <message>
        <source>Begin no longer asks for the student&apos;s name.</source>
        <translation>‘Beginnen’ vraagt niet meer om de naam van de leerling.</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <translation>brinta: %1</translation>
    </message>
    <message>
        <source>The results tables and the roles brinta_student and brinta_teacher are ready.</source>
        <translation>De resultatentabellen en de rollen brinta_student en brinta_teacher zijn klaar.</translation>
    </message>
    <message>
        <source>brinta: standard output: %1</source>
        <translation>brinta: standaarduitvoer: %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1: groter dan %2 MiB</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Niets geïmporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s) added, %2 already recorded.</source>
        <translation>
            <numerusform>%1: %n antwoord toegevoegd, %2 al vastgelegd.</numerusform>
            <numerusform>%1: %n antwoorden toegevoegd, %2 al vastgelegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the results of every run in &lt;location&gt;: an SQLite file, a postgresql:// URI (credentials from ~/.pgpass or pg_service.conf, never in the URI), or default (a private file in your data folder). With --system, for every user of this computer.</source>
        <translation>Bewaart de resultaten van elke afname in &lt;locatie&gt;: een SQLite-bestand, een postgresql://-URI (inloggegevens uit ~/.pgpass of pg_service.conf, nooit in de URI) of default (een privébestand in uw gegevensmap). Met --system voor alle gebruikers van deze computer.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>locatie</translation>
    </message>
    <message>
        <source>on: Begin asks for the student&apos;s name (for shared accounts); off: the account&apos;s name is used. With --system, for every user.</source>
        <translation>on: ‘Beginnen’ vraagt om de naam van de leerling (voor gedeelde accounts); off: de naam van het account wordt gebruikt. Met --system voor alle gebruikers.</translation>
    </message>
    <message>
        <source>As a database administrator: create the results tables and the roles brinta_student (adds runs, reads nothing) and brinta_teacher (reads and deletes) in the PostgreSQL database &lt;uri&gt;.</source>
        <translation>Als databasebeheerder: maakt de resultatentabellen en de rollen brinta_student (voegt afnames toe, leest niets) en brinta_teacher (leest en verwijdert) aan in de PostgreSQL-database &lt;uri&gt;.</translation>
    </message>
    <message>
        <source>uri</source>
        <translation>uri</translation>
    </message>
    <message>
        <source>Print the recorded runs or answers of &lt;testfile&gt; as CSV.</source>
        <translation>Schrijft de vastgelegde afnames of antwoorden van &lt;toetsbestand&gt; als CSV.</translation>
    </message>
    <message>
        <source>With --results-csv questions or summary: count every finished run, not only each student&apos;s first.</source>
        <translation>Met --results-csv questions of summary: telt elke voltooide afname, niet alleen de eerste van elke leerling.</translation>
    </message>
    <message>
        <source>Add the answers of a CSV file in the answers format to the results (each run&apos;s answer counts once).</source>
        <translation>Voegt de antwoorden uit een CSV-bestand in de indeling answers aan de resultaten toe (het antwoord van elke afname telt één keer).</translation>
    </message>
    <message>
        <source>file.csv</source>
        <translation>bestand.csv</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 kunnen niet samen worden gebruikt.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system kan alleen samen met --set-author-password, --results-store of --ask-student-name.</translation>
    </message>
    <message>
        <source>--all-runs goes only with --results-csv questions or summary.</source>
        <translation>--all-runs kan alleen samen met --results-csv questions of summary.</translation>
    </message>
    <message>
        <source>Unknown CSV format &apos;%1&apos;; use %2.</source>
        <translation>Onbekende CSV-indeling ‘%1’; gebruik %2.</translation>
    </message>
    <message>
        <source>Usage: brinta --results-csv %1 &lt;testfile&gt;</source>
        <translation>gebruik: brinta --results-csv %1 &lt;toetsbestand&gt;</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Onbekend argument ‘%1’.</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI.</source>
        <translation>--results-setup vereist een postgresql://-URI.</translation>
    </message>
    <message>
        <source>--ask-student-name takes on or off.</source>
        <translation>--ask-student-name neemt on of off.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>een veld tussen aanhalingstekens is niet gesloten</translation>
    </message>
    <message>
        <source>text after a quoted field</source>
        <translation>tekst na een veld tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>een aanhalingsteken in een veld dat niet tussen aanhalingstekens staat</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>een regelterugloop zonder regelopvoer</translation>
    </message>
    <message>
        <source>the header is not: %1</source>
        <translation>de kopregel is niet: %1</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 velden waar de kopregel er %2 heeft</translation>
    </message>
    <message>
        <source>run_id is not 32 lower-case hexadecimal digits</source>
        <translation>run_id bestaat niet uit 32 hexadecimale cijfers in kleine letters</translation>
    </message>
    <message>
        <source>test_file is empty</source>
        <translation>test_file is leeg</translation>
    </message>
    <message>
        <source>started is not an ISO 8601 time with a zone</source>
        <translation>started is geen ISO 8601-tijd met tijdzone</translation>
    </message>
    <message>
        <source>ended and ended_by must both be given or both be empty</source>
        <translation>ended en ended_by moeten allebei gegeven of allebei leeg zijn</translation>
    </message>
    <message>
        <source>ended_by is not end, quit or closed</source>
        <translation>ended_by is niet end, quit of closed</translation>
    </message>
    <message>
        <source>ended is not an ISO 8601 time with a zone</source>
        <translation>ended is geen ISO 8601-tijd met tijdzone</translation>
    </message>
    <message>
        <source>position is not a number from 1</source>
        <translation>position is geen getal vanaf 1</translation>
    </message>
    <message>
        <source>right is not a response number 1 to 4 (or 0)</source>
        <translation>right is geen keuzenummer van 1 tot en met 4 (of 0)</translation>
    </message>
    <message>
        <source>chosen is not a response number 1 to 4</source>
        <translation>chosen is geen keuzenummer van 1 tot en met 4</translation>
    </message>
    <message>
        <source>correct is not 1 or 0</source>
        <translation>correct is niet 1 of 0</translation>
    </message>
    <message>
        <source>correct is %1 but right is %2 and chosen is %3</source>
        <translation>correct is %1 maar right is %2 en chosen is %3</translation>
    </message>
    <message>
        <source>seconds is not a number of seconds</source>
        <translation>seconds is geen aantal seconden</translation>
    </message>
    <message>
        <source>question_hash does not match the question, its responses and right</source>
        <translation>question_hash past niet bij de vraag, de keuzes en right</translation>
    </message>
    <message>
        <source>the run&apos;s fields differ from its line %1</source>
        <translation>de velden van de afname wijken af van die op regel %1</translation>
    </message>
    <message>
        <source>position %1 of this run is also on line %2</source>
        <translation>positie %1 van deze afname staat ook op regel %2</translation>
    </message>
</context>
<context>
    <name>ResultsLoader</name>
    <message>
        <source>The results module cannot be loaded (%1).</source>
        <translation>De resultatenmodule kan niet worden geladen (%1).</translation>
    </message>
    <message>
        <source>The results module lacks %1.</source>
        <translation>De resultatenmodule mist %1.</translation>
    </message>
</context>
<context>
    <name>ResultsSettings</name>
    <message>
        <source>&quot;%1&quot; is not a PostgreSQL connection URI (postgresql://host/database).</source>
        <translation>‘%1’ is geen PostgreSQL-verbindings-URI (postgresql://host/database).</translation>
    </message>
    <message>
        <source>The URI carries a password. Brinta keeps no database passwords: put it in the account&apos;s ~/.pgpass (mode 0600) or in a pg_service.conf entry, where only libpq reads it.</source>
        <translation>De URI bevat een wachtwoord. Brinta bewaart geen databasewachtwoorden: zet het in ~/.pgpass van het account (modus 0600) of in een item van pg_service.conf, waar alleen libpq het leest.</translation>
    </message>
    <message>
        <source>The URI&apos;s parameter &quot;%1&quot; is not one Brinta can pass on.</source>
        <translation>De parameter ‘%1’ van de URI kan Brinta niet doorgeven.</translation>
    </message>
    <message>
        <source>Name a file, a postgresql:// URI or default.</source>
        <translation>Geef een bestand, een postgresql://-URI of default op.</translation>
    </message>
    <message>
        <source>The results store &quot;%1&quot; is not an absolute path.</source>
        <translation>De resultatenopslag ‘%1’ is geen absoluut pad.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: kan de map niet maken: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1: the Qt SQL driver %2 is not installed</source>
        <translation>%1: het Qt SQL-stuurprogramma %2 is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>%1: cannot use a write-ahead log</source>
        <translation>%1: kan geen write-ahead-log gebruiken</translation>
    </message>
    <message>
        <source>%1 holds results of a newer Brinta (schema %2; this one knows %3)</source>
        <translation>%1 bevat resultaten van een nieuwere Brinta (schema %2; deze kent %3)</translation>
    </message>
    <message>
        <source>%1 has no results schema of this version; an administrator runs brinta --results-setup</source>
        <translation>%1 heeft geen resultatenschema van deze versie; een beheerder voert brinta --results-setup uit</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI</source>
        <translation>--results-setup vereist een postgresql://-URI</translation>
    </message>
    <message>
        <source>%1: the answers of run %2 cannot be read</source>
        <translation>%1: de antwoorden van afname %2 kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>%1: stopped as the program ends</source>
        <translation>%1: gestopt omdat het programma afsluit</translation>
    </message>
</context>
<context>
    <name>ResultsWindowLoader</name>
    <message>
        <source>Open the results window, after the authoring password: each student&apos;s score and how each question did, for the test file given after the option or one chosen in the window.</source>
        <translation>Opent het resultatenvenster, na het wachtwoord voor het opstellen van toetsen: de score van elke leerling en hoe elke vraag het deed, voor het toetsbestand na de optie of een dat in het venster wordt gekozen.</translation>
    </message>
    <message>
        <source>--results takes one test file at most.</source>
        <translation>--results neemt hoogstens één toetsbestand.</translation>
    </message>
    <message>
        <source>%1 has no entry point</source>
        <translation>%1 heeft geen ingangspunt</translation>
    </message>
    <message>
        <source>The results window cannot be loaded (%1).</source>
        <translation>Het resultatenvenster kan niet worden geladen (%1).</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>standard output</source>
        <translation>standaarduitvoer</translation>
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
        <source>is the test file itself; choose another output file</source>
        <translation>is het toetsbestand zelf; kies een ander uitvoerbestand</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Niets geëxporteerd.</translation>
    </message>
    <message>
        <source>not exported: %1</source>
        <translation>niet geëxporteerd: %1</translation>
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
            <numerusform>%n vraag geëxporteerd</numerusform>
            <numerusform>%n vragen geëxporteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not exported</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n niet geëxporteerd</numerusform>
            <numerusform>%n niet geëxporteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing appended.</source>
        <translation>niets toegevoegd.</translation>
    </message>
    <message>
        <source>is the test file itself</source>
        <translation>is het toetsbestand zelf</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>overgeslagen: %1</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>bevat geen vragen</translation>
    </message>
    <message numerus="yes">
        <source>nothing appended, %n skipped.</source>
        <comment>questions</comment>
        <translation>
            <numerusform>niets toegevoegd, %n overgeslagen.</numerusform>
            <numerusform>niets toegevoegd, %n overgeslagen.</numerusform>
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
            <numerusform>%n vraag toegevoegd</numerusform>
            <numerusform>%n vragen toegevoegd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the questions of &lt;testfile&gt; in the format gift, aiken or moodlexml.</source>
        <translation>Schrijft de vragen van &lt;toetsbestand&gt; in de indeling gift, aiken of moodlexml.</translation>
    </message>
    <message>
        <source>With --export: write to &lt;file&gt; instead of standard output.</source>
        <translation>Met --export: schrijft naar &lt;bestand&gt; in plaats van naar de standaarduitvoer.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Append the multiple-choice questions of &lt;source&gt; (gift, aiken or kvtml) to &lt;testfile&gt;.</source>
        <translation>Voegt de meerkeuzevragen uit &lt;bron&gt; (gift, aiken of kvtml) toe aan het eind van &lt;toetsbestand&gt;.</translation>
    </message>
    <message>
        <source>--export and --import cannot be used together</source>
        <translation>--export en --import kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>unknown export format &quot;%1&quot;; use gift, aiken or moodlexml</source>
        <translation>onbekende exportindeling ‘%1’; gebruik gift, aiken of moodlexml</translation>
    </message>
    <message>
        <source>usage: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;file&gt;] &lt;testfile&gt;</source>
        <translation>gebruik: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;bestand&gt;] &lt;toetsbestand&gt;</translation>
    </message>
    <message>
        <source>unknown import format &quot;%1&quot;; use gift, aiken or kvtml</source>
        <translation>onbekende importindeling ‘%1’; gebruik gift, aiken of kvtml</translation>
    </message>
    <message>
        <source>usage: brinta --import &lt;gift|aiken|kvtml&gt; &lt;source&gt; &lt;testfile&gt;</source>
        <translation>gebruik: brinta --import &lt;gift|aiken|kvtml&gt; &lt;bron&gt; &lt;toetsbestand&gt;</translation>
    </message>
    <message>
        <source>its answer field names no response that holds text</source>
        <translation>het antwoordveld wijst geen keuze met tekst aan</translation>
    </message>
    <message>
        <source>fewer than two responses with text</source>
        <translation>minder dan twee keuzes met tekst</translation>
    </message>
    <message>
        <source>a response holds &quot;-&gt;&quot;, which GIFT reads as a matching question</source>
        <translation>een keuze bevat ‘-&gt;’, wat GIFT leest als een koppelvraag</translation>
    </message>
    <message>
        <source>a response starts like %50%, which GIFT reads as a weight</source>
        <translation>een keuze begint als %50%, wat GIFT leest als een weging</translation>
    </message>
    <message>
        <source>exported without a right answer: %1</source>
        <translation>geëxporteerd zonder juist antwoord: %1</translation>
    </message>
    <message>
        <source>Aiken needs a right answer, and %1</source>
        <translation>Aiken vereist een juist antwoord, maar %1</translation>
    </message>
    <message>
        <source>the question text is empty, which Aiken cannot hold</source>
        <translation>de vraagtekst is leeg, wat Aiken niet toestaat</translation>
    </message>
    <message>
        <source>the question text starts like an Aiken choice or answer line</source>
        <translation>de vraagtekst begint als een keuze- of antwoordregel van Aiken</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Vraag %1</translation>
    </message>
    <message>
        <source>no response holds text</source>
        <translation>geen enkele keuze bevat tekst</translation>
    </message>
    <message>
        <source>more than four choices; a test question has four responses</source>
        <translation>meer dan vier keuzes; een toetsvraag heeft er vier</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>minder dan twee keuzes</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>meer dan één juist antwoord</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>geen juist antwoord</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>een open vraag</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>een numerieke vraag</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <translation>een juist/onjuist-vraag</translation>
    </message>
    <message>
        <source>answers that do not start with ~ or =</source>
        <translation>antwoorden die niet met ~ of = beginnen</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>een koppelvraag</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>een vraag met een kort antwoord</translation>
    </message>
    <message>
        <source>a question title without its closing ::</source>
        <translation>een vraagtitel zonder afsluitende ::</translation>
    </message>
    <message>
        <source>a description, with no answers</source>
        <translation>een beschrijving, zonder antwoorden</translation>
    </message>
    <message>
        <source>answers opened with { but never closed with }</source>
        <translation>antwoorden geopend met { maar nooit gesloten met }</translation>
    </message>
    <message>
        <source>choices without a question</source>
        <translation>keuzes zonder vraag</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>de ANSWER-regel wijst geen keuze aan</translation>
    </message>
    <message>
        <source>no ANSWER line, so no right answer</source>
        <translation>geen ANSWER-regel, dus geen juist antwoord</translation>
    </message>
    <message>
        <source>not a KVTML version 2 file</source>
        <translation>geen KVTML-bestand van versie 2</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>geen geldige XML: %1</translation>
    </message>
    <message>
        <source>an entry without a term</source>
        <translation>een item zonder term</translation>
    </message>
    <message>
        <source>an entry without a meaning</source>
        <translation>een item zonder betekenis</translation>
    </message>
    <message>
        <source>fewer than three other meanings to serve as wrong responses</source>
        <translation>minder dan drie andere betekenissen om als foute keuzes te dienen</translation>
    </message>
    <message numerus="yes">
        <source>the question is longer than %n characters</source>
        <translation>
            <numerusform>de vraag is langer dan %n teken</numerusform>
            <numerusform>de vraag is langer dan %n tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a choice is longer than %n characters</source>
        <translation>
            <numerusform>een keuze is langer dan %n teken</numerusform>
            <numerusform>een keuze is langer dan %n tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a block device or socket, which export does not write to)</source>
        <translation>%1 (een blokapparaat of socket, waarnaar de export niet schrijft)</translation>
    </message>
    <message>
        <source>holds %1 questions to append; a test file holds at most %2</source>
        <translation>bevat %1 vragen om toe te voegen; een toetsbestand bevat er hoogstens %2</translation>
    </message>
    <message numerus="yes">
        <source>holds %1 questions; %n more would take it past the %2 a test file can hold</source>
        <translation>
            <numerusform>bevat %1 vragen; nog %n zou boven de %2 uitkomen die een toetsbestand kan bevatten</numerusform>
            <numerusform>bevat %1 vragen; nog %n zouden boven de %2 uitkomen die een toetsbestand kan bevatten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now holds %n questions; the test window takes only the first %1</source>
        <translation>
            <numerusform>bevat nu %n vraag; het toetsvenster neemt alleen de eerste %1</numerusform>
            <numerusform>bevat nu %n vragen; het toetsvenster neemt alleen de eerste %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a right answer is empty</source>
        <translation>een juist antwoord is leeg</translation>
    </message>
    <message>
        <source>an empty choice was left out</source>
        <translation>een lege keuze is weggelaten</translation>
    </message>
    <message>
        <source>an answer gives partial credit (%1%); a test question has one right answer and no partial credit</source>
        <translation>een antwoord geeft deelpunten (%1%); een toetsvraag heeft één juist antwoord en geen deelpunten</translation>
    </message>
    <message>
        <source>a line longer than %1 bytes</source>
        <translation>een regel langer dan %1 bytes</translation>
    </message>
    <message>
        <source>the choices are lettered %1, not %2; ANSWER: %3 was taken by position, so &quot;%4&quot; is the right one</source>
        <translation>de keuzes zijn gemerkt met %1, niet met %2; ANSWER: %3 is op positie genomen, dus ‘%4’ is het juiste antwoord</translation>
    </message>
    <message>
        <source>%1 (a folder, not a file)</source>
        <translation>%1 (een map, geen bestand)</translation>
    </message>
    <message>
        <source>%1 (a device or FIFO, not a file)</source>
        <translation>%1 (een apparaat of FIFO, geen bestand)</translation>
    </message>
    <message>
        <source>%1 (larger than %2 MiB)</source>
        <translation>%1 (groter dan %2 MiB)</translation>
    </message>
    <message>
        <source>the question and its answers take more than %1 bytes</source>
        <translation>de vraag en haar keuzes nemen meer dan %1 bytes in beslag</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementen dieper genest dan %1 niveaus</translation>
    </message>
</context>
<context>
    <name>frmBrinta</name>
    <message>
        <source>Brinta Testing Program</source>
        <translation>Brinta – Toetsprogramma</translation>
    </message>
    <message>
        <source>Brinta</source>
        <translation>Brinta</translation>
    </message>
    <message>
        <source>A schoolboy thinking at his desk</source>
        <translation>Een leerling zit na te denken aan zijn tafel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Bestand &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation>&amp;Toets maken</translation>
    </message>
    <message>
        <source>Create Tests</source>
        <translation>Toetsen opstellen</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>Programma &amp;afsluiten</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Tekstbestanden</translation>
    </message>
    <message>
        <source>Open file before taking a test.</source>
        <translation>Open een bestand voordat u een toets maakt.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Open een bestand voordat u een toets opstelt.</translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Test Creator</source>
        <translation>Toetsen opstellen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Juiste antwoord</translation>
    </message>
    <message>
        <source>&amp;Save Question</source>
        <translation>Vraag &amp;opslaan</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nieuwe vraag</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Keuze 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Keuze 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Keuze 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Keuze 4</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Keuzes</translation>
    </message>
    <message>
        <source>Response 1 is correct</source>
        <translation>Keuze 1 is juist</translation>
    </message>
    <message>
        <source>Response 2 is correct</source>
        <translation>Keuze 2 is juist</translation>
    </message>
    <message>
        <source>Response 3 is correct</source>
        <translation>Keuze 3 is juist</translation>
    </message>
    <message>
        <source>Response 4 is correct</source>
        <translation>Keuze 4 is juist</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Juist antwoord</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Onjuist wachtwoord</translation>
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
        <translation>Is dit een bestaand bestand? (%1 = ja, %2 = nee)</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Bestaand bestand</translation>
    </message>
    <message>
        <source>You must enter either a &apos;%1&apos; or &apos;%2&apos; answer</source>
        <translation>Antwoord met ‘%1’ (ja) of ‘%2’ (nee).</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Vraag </translation>
    </message>
    <message>
        <source>Number of questions currently in the file is %1 You are on Question %2</source>
        <translation>Vragen in het bestand: %1   U bent bij vraag %2</translation>
    </message>
    <message>
        <source>You must supply an answer for the question.</source>
        <translation>Selecteer de juiste keuze bij de vraag.</translation>
    </message>
</context>
<context>
    <name>frmTest</name>
    <message>
        <source>Brinta Testing</source>
        <translation>Brinta – Toets</translation>
    </message>
    <message>
        <source>Leaves the test</source>
        <translation>Verlaat de toets</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Share of the answers given so far that were correct</source>
        <translation>Percentage juiste antwoorden tot nu toe</translation>
    </message>
    <message>
        <source>Correct response number</source>
        <translation>Nummer van de juiste keuze</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Terugkoppeling</translation>
    </message>
    <message>
        <source>Verdict on the last answer</source>
        <translation>Oordeel over het laatste antwoord</translation>
    </message>
    <message>
        <source>Shows the next question</source>
        <translation>Toont de volgende vraag</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Keuze 4</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Keuze 3</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Keuze 2</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Keuze 1</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Keuzes</translation>
    </message>
    <message>
        <source>Pick the correct response</source>
        <translation>Selecteer de juiste keuze</translation>
    </message>
    <message>
        <source>Pick response 4</source>
        <translation>Keuze 4 selecteren</translation>
    </message>
    <message>
        <source>Pick response 3</source>
        <translation>Keuze 3 selecteren</translation>
    </message>
    <message>
        <source>Pick response 2</source>
        <translation>Keuze 2 selecteren</translation>
    </message>
    <message>
        <source>Pick response 1</source>
        <translation>Keuze 1 selecteren</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Volgende vraag</translation>
    </message>
    <message>
        <source>End of file has been reached.  Call instructor to see your score.</source>
        <translation>Het einde van het bestand is bereikt.  Roep uw docent om uw score te zien.</translation>
    </message>
    <message>
        <source>Select file first</source>
        <translation>Kies eerst een bestand</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Keuze %1</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Vraag </translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Juist antwoord</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Onjuist antwoord</translation>
    </message>
    <message>
        <source>Please type your name.</source>
        <translation>Typ uw naam.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Naam van de leerling</translation>
    </message>
</context>
<context>
    <name>reports::ResultsWindow</name>
    <message>
        <source>Brinta Results</source>
        <translation>Brinta-resultaten</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Toets:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Count &amp;every run</source>
        <translation>&amp;Elke afname tellen</translation>
    </message>
    <message>
        <source>Count every run, not only each student&apos;s first</source>
        <translation>Elke afname tellen, niet alleen de eerste van elke leerling</translation>
    </message>
    <message>
        <source>Moodle counts only each student&apos;s first finished run by default: later runs may not meet the assumptions of the item analysis.</source>
        <translation>Moodle telt standaard alleen de eerste voltooide afname van elke leerling: latere afnames voldoen misschien niet aan de aannames van de itemanalyse.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ver&amp;nieuwen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>Afname verwij&amp;deren...</translation>
    </message>
    <message>
        <source>Delete the selected run</source>
        <translation>De gekozen afname verwijderen</translation>
    </message>
    <message>
        <source>Export Students as &amp;CSV...</source>
        <translation>Leerlingen exporteren als &amp;CSV...</translation>
    </message>
    <message>
        <source>Export the students table as CSV</source>
        <translation>De leerlingentabel als CSV exporteren</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Leerlingen</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Bar chart of the facility index and the discriminative efficiency of each question</source>
        <translation>Staafdiagram van de gemakkelijkheidsindex en de discriminerende efficiëntie van elke vraag</translation>
    </message>
    <message>
        <source>Export Questions as CS&amp;V...</source>
        <translation>Vragen exporteren als CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the questions table as CSV</source>
        <translation>De vragentabel als CSV exporteren</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>V&amp;ragen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Export Summary as CS&amp;V...</source>
        <translation>Samenvatting exporteren als CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the summary as CSV</source>
        <translation>De samenvatting als CSV exporteren</translation>
    </message>
    <message>
        <source>S&amp;ummary</source>
        <translation>&amp;Samenvatting</translation>
    </message>
    <message>
        <source>Delete &amp;All Results of This Test...</source>
        <translation>&amp;Alle resultaten van deze toets verwijderen...</translation>
    </message>
    <message>
        <source>Delete all results of this test</source>
        <translation>Alle resultaten van deze toets verwijderen</translation>
    </message>
    <message>
        <source>Export Report as PD&amp;F...</source>
        <translation>Rapport exporteren als PD&amp;F...</translation>
    </message>
    <message>
        <source>Export the report as PDF</source>
        <translation>Het rapport als PDF exporteren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Afdr&amp;ukken...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Het rapport afdrukken</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Slu&amp;iten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Type the authoring password to see the results.</source>
        <translation>Typ het wachtwoord voor het opstellen van toetsen om de resultaten te zien.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Onjuist wachtwoord</translation>
    </message>
    <message>
        <source>The results cannot be read: %1</source>
        <translation>De resultaten kunnen niet worden gelezen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n run(s), the last on %2)</source>
        <extracomment>A test in the list: its file, how many runs it has and when the last one started.</extracomment>
        <translation>
            <numerusform>%1 (%n afname, op %2)</numerusform>
            <numerusform>%1 (%n afnames, de laatste op %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results have been recorded for %1.</source>
        <translation>Voor %1 zijn geen resultaten vastgelegd.</translation>
    </message>
    <message>
        <source>No results have been recorded yet.</source>
        <translation>Er zijn nog geen resultaten vastgelegd.</translation>
    </message>
    <message>
        <source>This test has no results.</source>
        <translation>Deze toets heeft geen resultaten.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: each student&apos;s first finished run.</source>
        <translation>%1 van %2 afnames geteld: de eerste voltooide afname van elke leerling.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: every finished run.</source>
        <translation>%1 van %2 afnames geteld: elke voltooide afname.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Kan bestand %1 niet schrijven:
%2.</translation>
    </message>
    <message>
        <source>Export Students as CSV</source>
        <translation>Leerlingen exporteren als CSV</translation>
    </message>
    <message>
        <source>students.csv</source>
        <translation>leerlingen.csv</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Vragen exporteren als CSV</translation>
    </message>
    <message>
        <source>questions.csv</source>
        <translation>vragen.csv</translation>
    </message>
    <message>
        <source>Export Summary as CSV</source>
        <translation>Samenvatting exporteren als CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <translation>samenvatting.csv</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Rapport exporteren als PDF</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <translation>rapport.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultaten van %1</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Kan bestand %1 niet schrijven.</translation>
    </message>
    <message>
        <source>Choose a run in the students table first.</source>
        <translation>Kies eerst een afname in de leerlingentabel.</translation>
    </message>
    <message>
        <source>Delete the run of %1 that started %2? This cannot be undone.</source>
        <translation>De afname van %1, begonnen op %2, verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The run could not be deleted: %1</source>
        <translation>De afname kon niet worden verwijderd: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n run(s) of %1? This cannot be undone.</source>
        <translation>
            <numerusform>%n afname van %1 verwijderen? Dit kan niet ongedaan worden gemaakt.</numerusform>
            <numerusform>Alle %n afnames van %1 verwijderen? Dit kan niet ongedaan worden gemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be deleted: %1</source>
        <translation>De resultaten konden niet worden verwijderd: %1</translation>
    </message>
</context>
</TS>
