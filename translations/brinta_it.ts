<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Crea test a scelta multipla per la classe e li fa svolgere.
Senza opzioni, apre la finestra principale.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Ask twice, without echo, for a new authoring password and store a salted hash of it in ~/.config/brinta/brinta.conf. The password itself is never stored.</source>
        <translation>Chiede due volte, senza mostrarla, una nuova password per la creazione di test e ne salva un hash con sale in ~/.config/brinta/brinta.conf. La password stessa non viene mai salvata.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argomento sconosciuto «%1».</translation>
    </message>
    <message>
        <source>no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>nessuno schermo su cui aprire le finestre; imposta DISPLAY o WAYLAND_DISPLAY, oppure scegli una piattaforma con -platform o QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>With --set-author-password, --results-store or --ask-student-name: store the setting for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then wins over each user&apos;s own.</source>
        <translation>Con --set-author-password, --results-store o --ask-student-name: salva l’impostazione per tutti gli utenti di questo computer in /etc/xdg/brinta/brinta.conf (servono i diritti di amministratore). Prevale poi sull’impostazione propria di ciascun utente.</translation>
    </message>
    <message>
        <source>--set-author-password goes alone.</source>
        <translation>--set-author-password si usa da solo.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system si usa solo insieme a --set-author-password, --results-store o --ask-student-name.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Type mismatch error</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Bad File Name or Number</source>
        <translation>Nome o numero di file non valido</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Modalità del file non valida</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>File già aperto</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>Errore di I/O sul dispositivo</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>Bad Record Length</source>
        <translation>Lunghezza del record non valida</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Input Past End</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Bad Record Number</source>
        <translation>Numero di record non valido</translation>
    </message>
    <message>
        <source>Bad File Name</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>That device appears unavailable</source>
        <translation>Il dispositivo non sembra disponibile</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Disk is not ready.  Insert disk in the drive and close the door.</source>
        <translation>Il disco non è pronto.  Inserisci il disco nell’unità e chiudi lo sportello.</translation>
    </message>
    <message>
        <source>Can&apos;t Rename with Different Drive</source>
        <translation>Impossibile rinominare su un’altra unità</translation>
    </message>
    <message>
        <source>Path/File Access Error</source>
        <translation>Errore di accesso al percorso o al file</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Errore della stampante</translation>
    </message>
    <message>
        <source>Undetermined error = %1</source>
        <translation>Errore indeterminato = %1</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>The authoring password was not changed.</source>
        <translation>La password per la creazione di test non è stata cambiata.</translation>
    </message>
    <message>
        <source>A classroom-wide password in %1 alone unlocks authoring; an administrator changes it with --system.</source>
        <translation>Solo la password comune a tutti gli utenti, in %1, sblocca la creazione di test; un amministratore la cambia con --system.</translation>
    </message>
    <message>
        <source>Cannot write %1: the classroom-wide password needs an administrator (for example sudo).</source>
        <translation>Impossibile scrivere %1: la password comune a tutti gli utenti richiede un amministratore (per esempio con sudo).</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>New authoring password: </source>
        <translation>Nuova password per la creazione di test: </translation>
    </message>
    <message>
        <source>Repeat it: </source>
        <translation>Ripetila: </translation>
    </message>
    <message>
        <source>No password was entered.</source>
        <translation>Non è stata inserita nessuna password.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>Le due password inserite non coincidono.</translation>
    </message>
    <message>
        <source>The password is too long.</source>
        <translation>La password è troppo lunga.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Non è stato possibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>The classroom-wide authoring password has been changed in %1.</source>
        <translation>La password per la creazione di test comune a tutti gli utenti è stata cambiata in %1.</translation>
    </message>
    <message>
        <source>The authoring password has been changed.</source>
        <translation>La password per la creazione di test è stata cambiata.</translation>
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
        <translation>In corso</translation>
    </message>
    <message>
        <source>End reached</source>
        <translation>Fine raggiunta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Uscito</translation>
    </message>
    <message>
        <source>Window closed</source>
        <translation>Finestra chiusa</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A run&apos;s duration: minutes and seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Studente</translation>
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
        <translation>Iniziato</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Risposte date</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corrette</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Come è finito</translation>
    </message>
    <message>
        <source>In the statistics</source>
        <translation>Nelle statistiche</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <extracomment>The count of a response, marked as the right one.</extracomment>
        <translation>%1 (corretta)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Facility index</source>
        <translation>Indice di facilità</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Random guess score</source>
        <translation>Punteggio casuale stimato</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Indice di discriminazione</translation>
    </message>
    <message>
        <source>Discriminative efficiency</source>
        <translation>Efficienza discriminativa</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Risposta 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Risposta 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Risposta 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Risposta 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Runs counted</source>
        <translation>Svolgimenti contati</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Punteggio medio</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Punteggio mediano</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asimmetria</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtosi</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency</source>
        <translation>Coefficiente di consistenza interna</translation>
    </message>
    <message>
        <source>Error ratio</source>
        <translation>Rapporto di errore</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Errore standard</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Risultati di %1</translation>
    </message>
    <message>
        <source>The statistics count each student&apos;s first finished run.</source>
        <translation>Le statistiche contano il primo svolgimento concluso di ogni studente.</translation>
    </message>
    <message>
        <source>The statistics count every finished run.</source>
        <translation>Le statistiche contano ogni svolgimento concluso.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Facility index and discriminative efficiency</source>
        <translation>Indice di facilità ed efficienza discriminativa</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Studenti</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>brinta: cannot write %1</source>
        <translation>brinta: impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Results are now kept in %1.</source>
        <translation>Ora i risultati sono conservati in %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s own setting names another store, and it wins over yours.</source>
        <translation>L’impostazione propria di questo computer indica un altro archivio dei risultati, e prevale sulla tua.</translation>
    </message>
    <message>
        <source>Begin now asks for the student&apos;s name.</source>
        <translation>«Inizia» ora chiede il nome dello studente.</translation>
    </message>
    <message>
        <source>Begin no longer asks for the student&apos;s name.</source>
        <translation>«Inizia» non chiede più il nome dello studente.</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <translation>brinta: %1</translation>
    </message>
    <message>
        <source>The results tables and the roles brinta_student and brinta_teacher are ready.</source>
        <translation>Le tabelle dei risultati e i ruoli brinta_student e brinta_teacher sono pronti.</translation>
    </message>
    <message>
        <source>brinta: standard output: %1</source>
        <translation>brinta: standard output: %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1: più grande di %2 MiB</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nulla importato.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s) added, %2 already recorded.</source>
        <translation>
            <numerusform>%1: %n risposta aggiunta, %2 già registrate.</numerusform>
            <numerusform>%1: %n risposte aggiunte, %2 già registrate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the results of every run in &lt;location&gt;: an SQLite file, a postgresql:// URI (credentials from ~/.pgpass or pg_service.conf, never in the URI), or default (a private file in your data folder). With --system, for every user of this computer.</source>
        <translation>Conserva i risultati di ogni svolgimento in &lt;posizione&gt;: un file SQLite, un URI postgresql:// (credenziali da ~/.pgpass o pg_service.conf, mai nell’URI) o default (un file privato nella tua cartella dei dati). Con --system, per tutti gli utenti di questo computer.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>posizione</translation>
    </message>
    <message>
        <source>on: Begin asks for the student&apos;s name (for shared accounts); off: the account&apos;s name is used. With --system, for every user.</source>
        <translation>on: «Inizia» chiede il nome dello studente (per account condivisi); off: si usa il nome dell’account. Con --system, per tutti gli utenti.</translation>
    </message>
    <message>
        <source>As a database administrator: create the results tables and the roles brinta_student (adds runs, reads nothing) and brinta_teacher (reads and deletes) in the PostgreSQL database &lt;uri&gt;.</source>
        <translation>Come amministratore del database: crea le tabelle dei risultati e i ruoli brinta_student (aggiunge svolgimenti, non legge nulla) e brinta_teacher (legge ed elimina) nel database PostgreSQL &lt;uri&gt;.</translation>
    </message>
    <message>
        <source>uri</source>
        <translation>uri</translation>
    </message>
    <message>
        <source>Print the recorded runs or answers of &lt;testfile&gt; as CSV.</source>
        <translation>Scrive in CSV gli svolgimenti o le risposte registrati di &lt;file-test&gt;.</translation>
    </message>
    <message>
        <source>With --results-csv questions or summary: count every finished run, not only each student&apos;s first.</source>
        <translation>Con --results-csv questions o summary: conta ogni svolgimento concluso, non solo il primo di ogni studente.</translation>
    </message>
    <message>
        <source>Add the answers of a CSV file in the answers format to the results (each run&apos;s answer counts once).</source>
        <translation>Aggiunge ai risultati le risposte di un file CSV nel formato answers (la risposta di ogni svolgimento conta una volta sola).</translation>
    </message>
    <message>
        <source>file.csv</source>
        <translation>file.csv</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 non si possono usare insieme.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system si usa solo insieme a --set-author-password, --results-store o --ask-student-name.</translation>
    </message>
    <message>
        <source>--all-runs goes only with --results-csv questions or summary.</source>
        <translation>--all-runs si usa solo insieme a --results-csv questions o summary.</translation>
    </message>
    <message>
        <source>Unknown CSV format &apos;%1&apos;; use %2.</source>
        <translation>Formato CSV sconosciuto «%1»; usa %2.</translation>
    </message>
    <message>
        <source>Usage: brinta --results-csv %1 &lt;testfile&gt;</source>
        <translation>uso: brinta --results-csv %1 &lt;file-test&gt;</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argomento sconosciuto «%1».</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI.</source>
        <translation>--results-setup richiede un URI postgresql://.</translation>
    </message>
    <message>
        <source>--ask-student-name takes on or off.</source>
        <translation>--ask-student-name accetta on oppure off.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>text after a quoted field</source>
        <translation>testo dopo un campo tra virgolette</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>virgolette dentro un campo che non è tra virgolette</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>un ritorno a capo senza avanzamento di riga</translation>
    </message>
    <message>
        <source>the header is not: %1</source>
        <translation>l’intestazione non è: %1</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 campi dove l’intestazione ne ha %2</translation>
    </message>
    <message>
        <source>run_id is not 32 lower-case hexadecimal digits</source>
        <translation>run_id non è di 32 cifre esadecimali minuscole</translation>
    </message>
    <message>
        <source>test_file is empty</source>
        <translation>test_file è vuoto</translation>
    </message>
    <message>
        <source>started is not an ISO 8601 time with a zone</source>
        <translation>started non è un’ora ISO 8601 con fuso orario</translation>
    </message>
    <message>
        <source>ended and ended_by must both be given or both be empty</source>
        <translation>ended ed ended_by vanno indicati entrambi o lasciati entrambi vuoti</translation>
    </message>
    <message>
        <source>ended_by is not end, quit or closed</source>
        <translation>ended_by non è end, quit o closed</translation>
    </message>
    <message>
        <source>ended is not an ISO 8601 time with a zone</source>
        <translation>ended non è un’ora ISO 8601 con fuso orario</translation>
    </message>
    <message>
        <source>position is not a number from 1</source>
        <translation>position non è un numero da 1 in su</translation>
    </message>
    <message>
        <source>right is not a response number 1 to 4 (or 0)</source>
        <translation>right non è un numero di risposta da 1 a 4 (o 0)</translation>
    </message>
    <message>
        <source>chosen is not a response number 1 to 4</source>
        <translation>chosen non è un numero di risposta da 1 a 4</translation>
    </message>
    <message>
        <source>correct is not 1 or 0</source>
        <translation>correct non è 1 o 0</translation>
    </message>
    <message>
        <source>correct is %1 but right is %2 and chosen is %3</source>
        <translation>correct è %1 ma right è %2 e chosen è %3</translation>
    </message>
    <message>
        <source>seconds is not a number of seconds</source>
        <translation>seconds non è un numero di secondi</translation>
    </message>
    <message>
        <source>question_hash does not match the question, its responses and right</source>
        <translation>question_hash non corrisponde alla domanda, alle sue risposte e a right</translation>
    </message>
    <message>
        <source>the run&apos;s fields differ from its line %1</source>
        <translation>i campi dello svolgimento differiscono da quelli della sua riga %1</translation>
    </message>
    <message>
        <source>position %1 of this run is also on line %2</source>
        <translation>la posizione %1 di questo svolgimento è anche alla riga %2</translation>
    </message>
</context>
<context>
    <name>ResultsLoader</name>
    <message>
        <source>The results module cannot be loaded (%1).</source>
        <translation>Impossibile caricare il modulo dei risultati (%1).</translation>
    </message>
    <message>
        <source>The results module lacks %1.</source>
        <translation>Al modulo dei risultati manca %1.</translation>
    </message>
</context>
<context>
    <name>ResultsSettings</name>
    <message>
        <source>&quot;%1&quot; is not a PostgreSQL connection URI (postgresql://host/database).</source>
        <translation>«%1» non è un URI di connessione PostgreSQL (postgresql://host/database).</translation>
    </message>
    <message>
        <source>The URI carries a password. Brinta keeps no database passwords: put it in the account&apos;s ~/.pgpass (mode 0600) or in a pg_service.conf entry, where only libpq reads it.</source>
        <translation>L’URI contiene una password. Brinta non conserva password di database: mettila nel file ~/.pgpass dell’account (modo 0600) o in una voce di pg_service.conf, che legge solo libpq.</translation>
    </message>
    <message>
        <source>The URI&apos;s parameter &quot;%1&quot; is not one Brinta can pass on.</source>
        <translation>Brinta non può passare il parametro «%1» dell’URI.</translation>
    </message>
    <message>
        <source>Name a file, a postgresql:// URI or default.</source>
        <translation>Indica un file, un URI postgresql:// o default.</translation>
    </message>
    <message>
        <source>The results store &quot;%1&quot; is not an absolute path.</source>
        <translation>L’archivio dei risultati «%1» non è un percorso assoluto.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: impossibile creare la cartella: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: non è un file regolare</translation>
    </message>
    <message>
        <source>%1: the Qt SQL driver %2 is not installed</source>
        <translation>%1: il driver Qt SQL %2 non è installato</translation>
    </message>
    <message>
        <source>%1: cannot use a write-ahead log</source>
        <translation>%1: impossibile usare un registro write-ahead</translation>
    </message>
    <message>
        <source>%1 holds results of a newer Brinta (schema %2; this one knows %3)</source>
        <translation>%1 contiene risultati di un Brinta più recente (schema %2; questo conosce il %3)</translation>
    </message>
    <message>
        <source>%1 has no results schema of this version; an administrator runs brinta --results-setup</source>
        <translation>%1 non ha uno schema dei risultati di questa versione; un amministratore esegue brinta --results-setup</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI</source>
        <translation>--results-setup richiede un URI postgresql://</translation>
    </message>
    <message>
        <source>%1: the answers of run %2 cannot be read</source>
        <translation>%1: impossibile leggere le risposte dello svolgimento %2</translation>
    </message>
    <message>
        <source>%1: stopped as the program ends</source>
        <translation>%1: interrotto alla chiusura del programma</translation>
    </message>
</context>
<context>
    <name>ResultsWindowLoader</name>
    <message>
        <source>Open the results window, after the authoring password: each student&apos;s score and how each question did, for the test file given after the option or one chosen in the window.</source>
        <translation>Apre la finestra dei risultati, dopo la password per la creazione di test: il punteggio di ogni studente e l’andamento di ogni domanda, per il file del test indicato dopo l’opzione o scelto nella finestra.</translation>
    </message>
    <message>
        <source>--results takes one test file at most.</source>
        <translation>--results accetta al massimo un file del test.</translation>
    </message>
    <message>
        <source>%1 has no entry point</source>
        <translation>%1 non ha un punto d’ingresso</translation>
    </message>
    <message>
        <source>The results window cannot be loaded (%1).</source>
        <translation>Impossibile caricare la finestra dei risultati (%1).</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>standard output</source>
        <translation>output standard</translation>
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
        <translation>è il file del test stesso; scegli un altro file di output</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Non è stato esportato nulla.</translation>
    </message>
    <message>
        <source>not exported: %1</source>
        <translation>non esportata: %1</translation>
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
            <numerusform>%n domanda esportata</numerusform>
            <numerusform>%n domande esportate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not exported</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n non esportata</numerusform>
            <numerusform>%n non esportate</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing appended.</source>
        <translation>non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>is the test file itself</source>
        <translation>è il file del test stesso</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>saltata: %1</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>non contiene domande</translation>
    </message>
    <message numerus="yes">
        <source>nothing appended, %n skipped.</source>
        <comment>questions</comment>
        <translation>
            <numerusform>non è stato aggiunto nulla, %n saltata.</numerusform>
            <numerusform>non è stato aggiunto nulla, %n saltate.</numerusform>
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
            <numerusform>%n domanda aggiunta</numerusform>
            <numerusform>%n domande aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n saltata</numerusform>
            <numerusform>%n saltate</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the questions of &lt;testfile&gt; in the format gift, aiken or moodlexml.</source>
        <translation>Scrive le domande di &lt;file-test&gt; nel formato gift, aiken o moodlexml.</translation>
    </message>
    <message>
        <source>With --export: write to &lt;file&gt; instead of standard output.</source>
        <translation>Con --export: scrive in &lt;file&gt; invece che nell’output standard.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Append the multiple-choice questions of &lt;source&gt; (gift, aiken or kvtml) to &lt;testfile&gt;.</source>
        <translation>Aggiunge in fondo a &lt;file-test&gt; le domande a scelta multipla di &lt;origine&gt; (gift, aiken o kvtml).</translation>
    </message>
    <message>
        <source>--export and --import cannot be used together</source>
        <translation>--export e --import non si possono usare insieme</translation>
    </message>
    <message>
        <source>unknown export format &quot;%1&quot;; use gift, aiken or moodlexml</source>
        <translation>formato di esportazione «%1» sconosciuto; usa gift, aiken o moodlexml</translation>
    </message>
    <message>
        <source>usage: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;file&gt;] &lt;testfile&gt;</source>
        <translation>uso: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;file&gt;] &lt;file-test&gt;</translation>
    </message>
    <message>
        <source>unknown import format &quot;%1&quot;; use gift, aiken or kvtml</source>
        <translation>formato di importazione «%1» sconosciuto; usa gift, aiken o kvtml</translation>
    </message>
    <message>
        <source>usage: brinta --import &lt;gift|aiken|kvtml&gt; &lt;source&gt; &lt;testfile&gt;</source>
        <translation>uso: brinta --import &lt;gift|aiken|kvtml&gt; &lt;origine&gt; &lt;file-test&gt;</translation>
    </message>
    <message>
        <source>its answer field names no response that holds text</source>
        <translation>il suo campo della risposta non indica nessuna risposta con del testo</translation>
    </message>
    <message>
        <source>fewer than two responses with text</source>
        <translation>meno di due risposte con del testo</translation>
    </message>
    <message>
        <source>a response holds &quot;-&gt;&quot;, which GIFT reads as a matching question</source>
        <translation>una risposta contiene «-&gt;», che GIFT interpreta come una domanda di abbinamento</translation>
    </message>
    <message>
        <source>a response starts like %50%, which GIFT reads as a weight</source>
        <translation>una risposta inizia come %50%, che GIFT interpreta come un peso</translation>
    </message>
    <message>
        <source>exported without a right answer: %1</source>
        <translation>esportata senza risposta corretta: %1</translation>
    </message>
    <message>
        <source>Aiken needs a right answer, and %1</source>
        <translation>Aiken richiede una risposta corretta, ma %1</translation>
    </message>
    <message>
        <source>the question text is empty, which Aiken cannot hold</source>
        <translation>il testo della domanda è vuoto, cosa che Aiken non ammette</translation>
    </message>
    <message>
        <source>the question text starts like an Aiken choice or answer line</source>
        <translation>il testo della domanda inizia come una riga di scelta o di risposta di Aiken</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Domanda %1</translation>
    </message>
    <message>
        <source>no response holds text</source>
        <translation>nessuna risposta contiene del testo</translation>
    </message>
    <message>
        <source>more than four choices; a test question has four responses</source>
        <translation>più di quattro scelte; una domanda del test ha quattro risposte</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>meno di due scelte</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>più di una risposta corretta</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>nessuna risposta corretta</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una domanda aperta</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una domanda numerica</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <translation>una domanda vero/falso</translation>
    </message>
    <message>
        <source>answers that do not start with ~ or =</source>
        <translation>risposte che non iniziano con ~ o =</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una domanda di abbinamento</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>una domanda a risposta breve</translation>
    </message>
    <message>
        <source>a question title without its closing ::</source>
        <translation>un titolo di domanda senza i :: di chiusura</translation>
    </message>
    <message>
        <source>a description, with no answers</source>
        <translation>una descrizione, senza risposte</translation>
    </message>
    <message>
        <source>answers opened with { but never closed with }</source>
        <translation>risposte aperte con { ma mai chiuse con }</translation>
    </message>
    <message>
        <source>choices without a question</source>
        <translation>scelte senza domanda</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>la riga ANSWER non indica nessuna scelta</translation>
    </message>
    <message>
        <source>no ANSWER line, so no right answer</source>
        <translation>nessuna riga ANSWER, quindi nessuna risposta corretta</translation>
    </message>
    <message>
        <source>not a KVTML version 2 file</source>
        <translation>non è un file KVTML versione 2</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML non ben formato: %1</translation>
    </message>
    <message>
        <source>an entry without a term</source>
        <translation>una voce senza termine</translation>
    </message>
    <message>
        <source>an entry without a meaning</source>
        <translation>una voce senza significato</translation>
    </message>
    <message>
        <source>fewer than three other meanings to serve as wrong responses</source>
        <translation>meno di tre altri significati da usare come risposte sbagliate</translation>
    </message>
    <message numerus="yes">
        <source>the question is longer than %n characters</source>
        <translation>
            <numerusform>la domanda supera %n carattere</numerusform>
            <numerusform>la domanda supera %n caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a choice is longer than %n characters</source>
        <translation>
            <numerusform>una scelta supera %n carattere</numerusform>
            <numerusform>una scelta supera %n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a block device or socket, which export does not write to)</source>
        <translation>%1 (un dispositivo a blocchi o un socket, su cui l’esportazione non scrive)</translation>
    </message>
    <message>
        <source>holds %1 questions to append; a test file holds at most %2</source>
        <translation>contiene %1 domande da aggiungere; un file del test ne contiene al massimo %2</translation>
    </message>
    <message numerus="yes">
        <source>holds %1 questions; %n more would take it past the %2 a test file can hold</source>
        <translation>
            <numerusform>contiene %1 domande; %n in più supererebbe le %2 che un file del test può contenere</numerusform>
            <numerusform>contiene %1 domande; altre %n supererebbero le %2 che un file del test può contenere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now holds %n questions; the test window takes only the first %1</source>
        <translation>
            <numerusform>ora contiene %n domanda; la finestra del test prende solo le prime %1</numerusform>
            <numerusform>ora contiene %n domande; la finestra del test prende solo le prime %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a right answer is empty</source>
        <translation>una risposta corretta è vuota</translation>
    </message>
    <message>
        <source>an empty choice was left out</source>
        <translation>una scelta vuota è stata tralasciata</translation>
    </message>
    <message>
        <source>an answer gives partial credit (%1%); a test question has one right answer and no partial credit</source>
        <translation>una risposta dà un punteggio parziale (%1%); una domanda del test ha una sola risposta corretta e nessun punteggio parziale</translation>
    </message>
    <message>
        <source>a line longer than %1 bytes</source>
        <translation>una riga più lunga di %1 byte</translation>
    </message>
    <message>
        <source>the choices are lettered %1, not %2; ANSWER: %3 was taken by position, so &quot;%4&quot; is the right one</source>
        <translation>le scelte sono indicate con %1, non con %2; ANSWER: %3 è stato preso per posizione, quindi quella corretta è «%4»</translation>
    </message>
    <message>
        <source>%1 (a folder, not a file)</source>
        <translation>%1 (una cartella, non un file)</translation>
    </message>
    <message>
        <source>%1 (a device or FIFO, not a file)</source>
        <translation>%1 (un dispositivo o una FIFO, non un file)</translation>
    </message>
    <message>
        <source>%1 (larger than %2 MiB)</source>
        <translation>%1 (più grande di %2 MiB)</translation>
    </message>
    <message>
        <source>the question and its answers take more than %1 bytes</source>
        <translation>la domanda e le sue risposte occupano più di %1 byte</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementi annidati per più di %1 livelli</translation>
    </message>
</context>
<context>
    <name>frmBrinta</name>
    <message>
        <source>Brinta Testing Program</source>
        <translation>Brinta – Programma di test</translation>
    </message>
    <message>
        <source>Brinta</source>
        <translation>Brinta</translation>
    </message>
    <message>
        <source>A schoolboy thinking at his desk</source>
        <translation>Uno scolaro pensieroso al suo banco</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Apri file</translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation>&amp;Svolgi test</translation>
    </message>
    <message>
        <source>Create Tests</source>
        <translation>Crea test</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Esci dal programma</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>Open file before taking a test.</source>
        <translation>Apri un file prima di svolgere un test.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Apri un file prima di creare un test.</translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Test Creator</source>
        <translation>Creazione di test</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Risposta corretta</translation>
    </message>
    <message>
        <source>&amp;Save Question</source>
        <translation>&amp;Salva domanda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nuova domanda</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Risposta 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Risposta 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Risposta 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Risposta 4</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Response 1 is correct</source>
        <translation>La risposta 1 è corretta</translation>
    </message>
    <message>
        <source>Response 2 is correct</source>
        <translation>La risposta 2 è corretta</translation>
    </message>
    <message>
        <source>Response 3 is correct</source>
        <translation>La risposta 3 è corretta</translation>
    </message>
    <message>
        <source>Response 4 is correct</source>
        <translation>La risposta 4 è corretta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Soluzione</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>y</source>
        <comment>yes</comment>
        <extracomment>The letter typed for &quot;yes&quot; to the question whether the file exists: the first letter of this language&apos;s yes.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>n</source>
        <comment>no</comment>
        <extracomment>The letter typed for &quot;no&quot; to the question whether the file exists: the first letter of this language&apos;s no.</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>Is this an existing file (%1/%2)?</source>
        <translation>È un file esistente? (%1 = sì, %2 = no)</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>File esistente</translation>
    </message>
    <message>
        <source>You must enter either a &apos;%1&apos; or &apos;%2&apos; answer</source>
        <translation>Rispondi «%1» (sì) oppure «%2» (no).</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Domanda </translation>
    </message>
    <message>
        <source>Number of questions currently in the file is %1 You are on Question %2</source>
        <translation>Domande nel file: %1   Sei alla domanda %2</translation>
    </message>
    <message>
        <source>You must supply an answer for the question.</source>
        <translation>Seleziona la risposta corretta alla domanda.</translation>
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
        <translation>Esce dal test</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Share of the answers given so far that were correct</source>
        <translation>Percentuale di risposte corrette finora</translation>
    </message>
    <message>
        <source>Correct response number</source>
        <translation>Numero della risposta corretta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Verdict on the last answer</source>
        <translation>Esito dell’ultima risposta</translation>
    </message>
    <message>
        <source>Shows the next question</source>
        <translation>Mostra la domanda successiva</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Risposta 4</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Risposta 3</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Risposta 2</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Risposta 1</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Pick the correct response</source>
        <translation>Scegli la risposta corretta</translation>
    </message>
    <message>
        <source>Pick response 4</source>
        <translation>Scegli la risposta 4</translation>
    </message>
    <message>
        <source>Pick response 3</source>
        <translation>Scegli la risposta 3</translation>
    </message>
    <message>
        <source>Pick response 2</source>
        <translation>Scegli la risposta 2</translation>
    </message>
    <message>
        <source>Pick response 1</source>
        <translation>Scegli la risposta 1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>End of file has been reached.  Call instructor to see your score.</source>
        <translation>Hai raggiunto la fine del file.  Chiama l’insegnante per conoscere il tuo punteggio.</translation>
    </message>
    <message>
        <source>Select file first</source>
        <translation>Seleziona prima un file</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Risposta %1</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Domanda </translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Risposta corretta</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Risposta sbagliata</translation>
    </message>
    <message>
        <source>Please type your name.</source>
        <translation>Scrivi il tuo nome.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nome dello studente</translation>
    </message>
</context>
<context>
    <name>reports::ResultsWindow</name>
    <message>
        <source>Brinta Results</source>
        <translation>Risultati di Brinta</translation>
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
        <translation>Conta &amp;ogni svolgimento</translation>
    </message>
    <message>
        <source>Count every run, not only each student&apos;s first</source>
        <translation>Conta ogni svolgimento, non solo il primo di ogni studente</translation>
    </message>
    <message>
        <source>Moodle counts only each student&apos;s first finished run by default: later runs may not meet the assumptions of the item analysis.</source>
        <translation>Moodle conta per impostazione predefinita solo il primo svolgimento concluso di ogni studente: gli svolgimenti successivi potrebbero non rispettare le ipotesi dell’analisi delle domande.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Studenti</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>&amp;Elimina svolgimento...</translation>
    </message>
    <message>
        <source>Delete the selected run</source>
        <translation>Elimina lo svolgimento selezionato</translation>
    </message>
    <message>
        <source>Export Students as &amp;CSV...</source>
        <translation>Esporta studenti in &amp;CSV...</translation>
    </message>
    <message>
        <source>Export the students table as CSV</source>
        <translation>Esporta la tabella degli studenti in CSV</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Studenti</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Bar chart of the facility index and the discriminative efficiency of each question</source>
        <translation>Grafico a barre dell’indice di facilità e dell’efficienza discriminativa di ogni domanda</translation>
    </message>
    <message>
        <source>Export Questions as CS&amp;V...</source>
        <translation>Esporta domande in CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the questions table as CSV</source>
        <translation>Esporta la tabella delle domande in CSV</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Domande</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Export Summary as CS&amp;V...</source>
        <translation>Esporta riepilogo in CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the summary as CSV</source>
        <translation>Esporta il riepilogo in CSV</translation>
    </message>
    <message>
        <source>S&amp;ummary</source>
        <translation>&amp;Riepilogo</translation>
    </message>
    <message>
        <source>Delete &amp;All Results of This Test...</source>
        <translation>Elimina t&amp;utti i risultati di questo test...</translation>
    </message>
    <message>
        <source>Delete all results of this test</source>
        <translation>Elimina tutti i risultati di questo test</translation>
    </message>
    <message>
        <source>Export Report as PD&amp;F...</source>
        <translation>Esporta rapporto in PD&amp;F...</translation>
    </message>
    <message>
        <source>Export the report as PDF</source>
        <translation>Esporta il rapporto in PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Stampa il rapporto</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Type the authoring password to see the results.</source>
        <translation>Scrivi la password per la creazione di test per vedere i risultati.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The results cannot be read: %1</source>
        <translation>Impossibile leggere i risultati: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n run(s), the last on %2)</source>
        <extracomment>A test in the list: its file, how many runs it has and when the last one started.</extracomment>
        <translation>
            <numerusform>%1 (%n svolgimento, il %2)</numerusform>
            <numerusform>%1 (%n svolgimenti, l’ultimo il %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results have been recorded for %1.</source>
        <translation>Nessun risultato registrato per %1.</translation>
    </message>
    <message>
        <source>No results have been recorded yet.</source>
        <translation>Nessun risultato ancora registrato.</translation>
    </message>
    <message>
        <source>This test has no results.</source>
        <translation>Questo test non ha risultati.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: each student&apos;s first finished run.</source>
        <translation>%1 svolgimenti contati su %2: il primo svolgimento concluso di ogni studente.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: every finished run.</source>
        <translation>%1 svolgimenti contati su %2: ogni svolgimento concluso.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossibile scrivere il file %1:
%2.</translation>
    </message>
    <message>
        <source>Export Students as CSV</source>
        <translation>Esporta studenti in CSV</translation>
    </message>
    <message>
        <source>students.csv</source>
        <translation>studenti.csv</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Esporta domande in CSV</translation>
    </message>
    <message>
        <source>questions.csv</source>
        <translation>domande.csv</translation>
    </message>
    <message>
        <source>Export Summary as CSV</source>
        <translation>Esporta riepilogo in CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <translation>riepilogo.csv</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Esporta rapporto in PDF</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <translation>rapporto.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Risultati di %1</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Choose a run in the students table first.</source>
        <translation>Scegli prima uno svolgimento nella tabella degli studenti.</translation>
    </message>
    <message>
        <source>Delete the run of %1 that started %2? This cannot be undone.</source>
        <translation>Eliminare lo svolgimento di %1 iniziato il %2? L’operazione non si può annullare.</translation>
    </message>
    <message>
        <source>The run could not be deleted: %1</source>
        <translation>Impossibile eliminare lo svolgimento: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n run(s) of %1? This cannot be undone.</source>
        <translation>
            <numerusform>Eliminare %n svolgimento di %1? L’operazione non si può annullare.</numerusform>
            <numerusform>Eliminare tutti i %n svolgimenti di %1? L’operazione non si può annullare.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be deleted: %1</source>
        <translation>Impossibile eliminare i risultati: %1</translation>
    </message>
</context>
</TS>
