<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Tworzy testy wielokrotnego wyboru dla klasy i pozwala je rozwiązywać.
Bez opcji otwiera okno główne.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Przykłady:</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>Ask twice, without echo, for a new authoring password and store a salted hash of it in ~/.config/brinta/brinta.conf. The password itself is never stored.</source>
        <translation>Dwukrotnie pyta, bez wyświetlania, o nowe hasło do tworzenia testów i zapisuje jego solony skrót w ~/.config/brinta/brinta.conf. Samo hasło nigdy nie jest zapisywane.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Nieznany argument „%1”.</translation>
    </message>
    <message>
        <source>no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>brak ekranu, na którym można otworzyć okna; ustaw DISPLAY lub WAYLAND_DISPLAY albo wybierz platformę za pomocą -platform lub QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>With --set-author-password, --results-store or --ask-student-name: store the setting for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then wins over each user&apos;s own.</source>
        <translation>Z --set-author-password, --results-store lub --ask-student-name: zapisuje ustawienie dla wszystkich użytkowników tego komputera w /etc/xdg/brinta/brinta.conf (wymaga uprawnień administratora). Ma ono wtedy pierwszeństwo przed własnym ustawieniem każdego użytkownika.</translation>
    </message>
    <message>
        <source>--set-author-password goes alone.</source>
        <translation>--set-author-password działa tylko samodzielnie.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system działa tylko razem z --set-author-password, --results-store lub --ask-student-name.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Type mismatch error</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>Bad File Name or Number</source>
        <translation>Nieprawidłowa nazwa lub numer pliku</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Nieprawidłowy tryb pliku</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Plik jest już otwarty</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>Błąd wejścia/wyjścia urządzenia</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message>
        <source>Bad Record Length</source>
        <translation>Nieprawidłowa długość rekordu</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Input Past End</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Bad Record Number</source>
        <translation>Nieprawidłowy numer rekordu</translation>
    </message>
    <message>
        <source>Bad File Name</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>That device appears unavailable</source>
        <translation>Urządzenie wydaje się niedostępne</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Disk is not ready.  Insert disk in the drive and close the door.</source>
        <translation>Dysk nie jest gotowy.  Włóż dysk do napędu i zamknij klapkę.</translation>
    </message>
    <message>
        <source>Can&apos;t Rename with Different Drive</source>
        <translation>Nie można zmienić nazwy na inny dysk</translation>
    </message>
    <message>
        <source>Path/File Access Error</source>
        <translation>Błąd dostępu do ścieżki lub pliku</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Błąd drukarki</translation>
    </message>
    <message>
        <source>Undetermined error = %1</source>
        <translation>Nieokreślony błąd = %1</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>The authoring password was not changed.</source>
        <translation>Hasło do tworzenia testów nie zostało zmienione.</translation>
    </message>
    <message>
        <source>A classroom-wide password in %1 alone unlocks authoring; an administrator changes it with --system.</source>
        <translation>Tworzenie testów odblokowuje tylko wspólne hasło wszystkich użytkowników zapisane w %1; administrator zmienia je za pomocą --system.</translation>
    </message>
    <message>
        <source>Cannot write %1: the classroom-wide password needs an administrator (for example sudo).</source>
        <translation>Nie można zapisać %1: wspólne hasło wszystkich użytkowników wymaga uprawnień administratora (na przykład sudo).</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Nie można zapisać %1.</translation>
    </message>
    <message>
        <source>New authoring password: </source>
        <translation>Nowe hasło do tworzenia testów: </translation>
    </message>
    <message>
        <source>Repeat it: </source>
        <translation>Powtórz hasło: </translation>
    </message>
    <message>
        <source>No password was entered.</source>
        <translation>Nie wprowadzono hasła.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>Wprowadzone hasła się różnią.</translation>
    </message>
    <message>
        <source>The password is too long.</source>
        <translation>Hasło jest za długie.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>The classroom-wide authoring password has been changed in %1.</source>
        <translation>Wspólne hasło do tworzenia testów zostało zmienione w %1.</translation>
    </message>
    <message>
        <source>The authoring password has been changed.</source>
        <translation>Hasło do tworzenia testów zostało zmienione.</translation>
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
        <translation>W toku</translation>
    </message>
    <message>
        <source>End reached</source>
        <translation>Koniec testu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Przerwane</translation>
    </message>
    <message>
        <source>Window closed</source>
        <translation>Zamknięcie okna</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A run&apos;s duration: minutes and seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Rozpoczęcie</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Poprawne</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Wynik procentowy</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Sposób zakończenia</translation>
    </message>
    <message>
        <source>In the statistics</source>
        <translation>W statystyce</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <extracomment>The count of a response, marked as the right one.</extracomment>
        <translation>%1 (poprawna)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Facility index</source>
        <translation>Współczynnik łatwości</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Random guess score</source>
        <translation>Wynik przy zgadywaniu</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Wskaźnik dyskryminacji</translation>
    </message>
    <message>
        <source>Discriminative efficiency</source>
        <translation>Efektywność dyskryminacji</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Odpowiedź 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Odpowiedź 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Odpowiedź 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Odpowiedź 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Miara</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Runs counted</source>
        <translation>Policzone podejścia</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Średni wynik</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Mediana wyników</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Skośność</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Kurtoza</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency</source>
        <translation>Współczynnik spójności wewnętrznej</translation>
    </message>
    <message>
        <source>Error ratio</source>
        <translation>Współczynnik błędu</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Błąd standardowy</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Wyniki: %1</translation>
    </message>
    <message>
        <source>The statistics count each student&apos;s first finished run.</source>
        <translation>Statystyka liczy pierwsze ukończone podejście każdego ucznia.</translation>
    </message>
    <message>
        <source>The statistics count every finished run.</source>
        <translation>Statystyka liczy każde ukończone podejście.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Facility index and discriminative efficiency</source>
        <translation>Współczynnik łatwości i efektywność dyskryminacji</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Uczniowie</translation>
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
        <translation>brinta: nie można zapisać %1</translation>
    </message>
    <message>
        <source>Results are now kept in %1.</source>
        <translation>Wyniki są teraz przechowywane w %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s own setting names another store, and it wins over yours.</source>
        <translation>Ustawienie tego komputera wskazuje inną bazę wyników i ma pierwszeństwo przed Twoim.</translation>
    </message>
    <message>
        <source>Begin now asks for the student&apos;s name.</source>
        <translation>„Rozpocznij” pyta teraz o imię i nazwisko ucznia.</translation>
    </message>
    <message>
        <source>Begin no longer asks for the student&apos;s name.</source>
        <translation>„Rozpocznij” nie pyta już o imię i nazwisko ucznia.</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <translation>brinta: %1</translation>
    </message>
    <message>
        <source>The results tables and the roles brinta_student and brinta_teacher are ready.</source>
        <translation>Tabele wyników oraz role brinta_student i brinta_teacher są gotowe.</translation>
    </message>
    <message>
        <source>brinta: standard output: %1</source>
        <translation>brinta: standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1: większy niż %2 MiB</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nic nie zaimportowano.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s) added, %2 already recorded.</source>
        <translation>
            <numerusform>%1: dodano %n odpowiedź, już zapisane: %2.</numerusform>
            <numerusform>%1: dodano %n odpowiedzi, już zapisane: %2.</numerusform>
            <numerusform>%1: dodano %n odpowiedzi, już zapisane: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the results of every run in &lt;location&gt;: an SQLite file, a postgresql:// URI (credentials from ~/.pgpass or pg_service.conf, never in the URI), or default (a private file in your data folder). With --system, for every user of this computer.</source>
        <translation>Przechowuje wyniki każdego podejścia w &lt;miejsce&gt;: pliku SQLite, identyfikatorze URI postgresql:// (dane logowania z ~/.pgpass lub pg_service.conf, nigdy w URI) albo default (prywatny plik w folderze danych). Z --system dla wszystkich użytkowników tego komputera.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>on: Begin asks for the student&apos;s name (for shared accounts); off: the account&apos;s name is used. With --system, for every user.</source>
        <translation>on: „Rozpocznij” pyta o imię i nazwisko ucznia (dla wspólnych kont); off: używana jest nazwa konta. Z --system dla wszystkich użytkowników.</translation>
    </message>
    <message>
        <source>As a database administrator: create the results tables and the roles brinta_student (adds runs, reads nothing) and brinta_teacher (reads and deletes) in the PostgreSQL database &lt;uri&gt;.</source>
        <translation>Jako administrator bazy danych: tworzy tabele wyników oraz role brinta_student (dodaje podejścia, niczego nie czyta) i brinta_teacher (czyta i usuwa) w bazie danych PostgreSQL &lt;uri&gt;.</translation>
    </message>
    <message>
        <source>uri</source>
        <translation>uri</translation>
    </message>
    <message>
        <source>Print the recorded runs or answers of &lt;testfile&gt; as CSV.</source>
        <translation>Wypisuje jako CSV zapisane podejścia lub odpowiedzi z &lt;plik-testu&gt;.</translation>
    </message>
    <message>
        <source>With --results-csv questions or summary: count every finished run, not only each student&apos;s first.</source>
        <translation>Z --results-csv questions lub summary: liczy każde ukończone podejście, nie tylko pierwsze podejście każdego ucznia.</translation>
    </message>
    <message>
        <source>Add the answers of a CSV file in the answers format to the results (each run&apos;s answer counts once).</source>
        <translation>Dodaje do wyników odpowiedzi z pliku CSV w formacie answers (odpowiedź z każdego podejścia liczy się raz).</translation>
    </message>
    <message>
        <source>file.csv</source>
        <translation>plik.csv</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 nie mogą być użyte razem.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system działa tylko razem z --set-author-password, --results-store lub --ask-student-name.</translation>
    </message>
    <message>
        <source>--all-runs goes only with --results-csv questions or summary.</source>
        <translation>--all-runs działa tylko razem z --results-csv questions lub summary.</translation>
    </message>
    <message>
        <source>Unknown CSV format &apos;%1&apos;; use %2.</source>
        <translation>Nieznany format CSV „%1”; użyj %2.</translation>
    </message>
    <message>
        <source>Usage: brinta --results-csv %1 &lt;testfile&gt;</source>
        <translation>użycie: brinta --results-csv %1 &lt;plik-testu&gt;</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Nieznany argument „%1”.</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI.</source>
        <translation>--results-setup wymaga URI postgresql://.</translation>
    </message>
    <message>
        <source>--ask-student-name takes on or off.</source>
        <translation>--ask-student-name przyjmuje on lub off.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>to nie jest tekst UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>pole w cudzysłowie nie jest zamknięte</translation>
    </message>
    <message>
        <source>text after a quoted field</source>
        <translation>tekst po polu w cudzysłowie</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>cudzysłów wewnątrz pola bez cudzysłowu</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>znak powrotu karetki bez znaku nowego wiersza</translation>
    </message>
    <message>
        <source>the header is not: %1</source>
        <translation>nagłówek nie brzmi: %1</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>liczba pól: %1, a w nagłówku: %2</translation>
    </message>
    <message>
        <source>run_id is not 32 lower-case hexadecimal digits</source>
        <translation>run_id to nie 32 cyfry szesnastkowe zapisane małymi literami</translation>
    </message>
    <message>
        <source>test_file is empty</source>
        <translation>test_file jest puste</translation>
    </message>
    <message>
        <source>started is not an ISO 8601 time with a zone</source>
        <translation>started nie jest czasem ISO 8601 ze strefą czasową</translation>
    </message>
    <message>
        <source>ended and ended_by must both be given or both be empty</source>
        <translation>ended i ended_by muszą być oba podane albo oba puste</translation>
    </message>
    <message>
        <source>ended_by is not end, quit or closed</source>
        <translation>ended_by nie jest end, quit ani closed</translation>
    </message>
    <message>
        <source>ended is not an ISO 8601 time with a zone</source>
        <translation>ended nie jest czasem ISO 8601 ze strefą czasową</translation>
    </message>
    <message>
        <source>position is not a number from 1</source>
        <translation>position nie jest liczbą od 1</translation>
    </message>
    <message>
        <source>right is not a response number 1 to 4 (or 0)</source>
        <translation>right nie jest numerem odpowiedzi od 1 do 4 (ani 0)</translation>
    </message>
    <message>
        <source>chosen is not a response number 1 to 4</source>
        <translation>chosen nie jest numerem odpowiedzi od 1 do 4</translation>
    </message>
    <message>
        <source>correct is not 1 or 0</source>
        <translation>correct nie jest 1 ani 0</translation>
    </message>
    <message>
        <source>correct is %1 but right is %2 and chosen is %3</source>
        <translation>correct wynosi %1, ale right wynosi %2, a chosen %3</translation>
    </message>
    <message>
        <source>seconds is not a number of seconds</source>
        <translation>seconds nie jest liczbą sekund</translation>
    </message>
    <message>
        <source>question_hash does not match the question, its responses and right</source>
        <translation>question_hash nie pasuje do pytania, jego odpowiedzi i right</translation>
    </message>
    <message>
        <source>the run&apos;s fields differ from its line %1</source>
        <translation>pola podejścia różnią się od pól w jego wierszu %1</translation>
    </message>
    <message>
        <source>position %1 of this run is also on line %2</source>
        <translation>pozycja %1 tego podejścia jest też w wierszu %2</translation>
    </message>
</context>
<context>
    <name>ResultsLoader</name>
    <message>
        <source>The results module cannot be loaded (%1).</source>
        <translation>Nie można wczytać modułu wyników (%1).</translation>
    </message>
    <message>
        <source>The results module lacks %1.</source>
        <translation>W module wyników brakuje %1.</translation>
    </message>
</context>
<context>
    <name>ResultsSettings</name>
    <message>
        <source>&quot;%1&quot; is not a PostgreSQL connection URI (postgresql://host/database).</source>
        <translation>„%1” nie jest identyfikatorem URI połączenia PostgreSQL (postgresql://host/baza).</translation>
    </message>
    <message>
        <source>The URI carries a password. Brinta keeps no database passwords: put it in the account&apos;s ~/.pgpass (mode 0600) or in a pg_service.conf entry, where only libpq reads it.</source>
        <translation>URI zawiera hasło. Brinta nie przechowuje haseł do baz danych: wpisz je do pliku ~/.pgpass konta (tryb 0600) lub do wpisu w pg_service.conf, które czyta tylko libpq.</translation>
    </message>
    <message>
        <source>The URI&apos;s parameter &quot;%1&quot; is not one Brinta can pass on.</source>
        <translation>Brinta nie może przekazać parametru „%1” z URI.</translation>
    </message>
    <message>
        <source>Name a file, a postgresql:// URI or default.</source>
        <translation>Podaj plik, URI postgresql:// lub default.</translation>
    </message>
    <message>
        <source>The results store &quot;%1&quot; is not an absolute path.</source>
        <translation>Baza wyników „%1” nie jest ścieżką bezwzględną.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: nie można utworzyć folderu: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1: the Qt SQL driver %2 is not installed</source>
        <translation>%1: sterownik Qt SQL %2 nie jest zainstalowany</translation>
    </message>
    <message>
        <source>%1: cannot use a write-ahead log</source>
        <translation>%1: nie można użyć dziennika zapisu z wyprzedzeniem</translation>
    </message>
    <message>
        <source>%1 holds results of a newer Brinta (schema %2; this one knows %3)</source>
        <translation>%1 zawiera wyniki z nowszej wersji Brinty (schemat %2; ta wersja zna %3)</translation>
    </message>
    <message>
        <source>%1 has no results schema of this version; an administrator runs brinta --results-setup</source>
        <translation>%1 nie ma schematu wyników w tej wersji; administrator uruchamia brinta --results-setup</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI</source>
        <translation>--results-setup wymaga URI postgresql://</translation>
    </message>
    <message>
        <source>%1: the answers of run %2 cannot be read</source>
        <translation>%1: nie można odczytać odpowiedzi podejścia %2</translation>
    </message>
    <message>
        <source>%1: stopped as the program ends</source>
        <translation>%1: przerwano przy zamykaniu programu</translation>
    </message>
</context>
<context>
    <name>ResultsWindowLoader</name>
    <message>
        <source>Open the results window, after the authoring password: each student&apos;s score and how each question did, for the test file given after the option or one chosen in the window.</source>
        <translation>Otwiera okno wyników, po podaniu hasła do tworzenia testów: wynik każdego ucznia i wyniki każdego pytania, dla pliku testu podanego po opcji lub wybranego w oknie.</translation>
    </message>
    <message>
        <source>--results takes one test file at most.</source>
        <translation>--results przyjmuje najwyżej jeden plik testu.</translation>
    </message>
    <message>
        <source>%1 has no entry point</source>
        <translation>%1 nie ma punktu wejścia</translation>
    </message>
    <message>
        <source>The results window cannot be loaded (%1).</source>
        <translation>Nie można wczytać okna wyników (%1).</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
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
        <translation>to sam plik testu; wybierz inny plik wyjściowy</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Nic nie wyeksportowano.</translation>
    </message>
    <message>
        <source>not exported: %1</source>
        <translation>nie wyeksportowano: %1</translation>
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
            <numerusform>wyeksportowano %n pytanie</numerusform>
            <numerusform>wyeksportowano %n pytania</numerusform>
            <numerusform>wyeksportowano %n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not exported</source>
        <comment>questions</comment>
        <translation>
            <numerusform>nie wyeksportowano %n</numerusform>
            <numerusform>nie wyeksportowano %n</numerusform>
            <numerusform>nie wyeksportowano %n</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing appended.</source>
        <translation>nic nie dodano.</translation>
    </message>
    <message>
        <source>is the test file itself</source>
        <translation>to sam plik testu</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>pominięto: %1</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>nie zawiera pytań</translation>
    </message>
    <message numerus="yes">
        <source>nothing appended, %n skipped.</source>
        <comment>questions</comment>
        <translation>
            <numerusform>nic nie dodano, pominięto %n.</numerusform>
            <numerusform>nic nie dodano, pominięto %n.</numerusform>
            <numerusform>nic nie dodano, pominięto %n.</numerusform>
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
            <numerusform>dodano %n pytanie</numerusform>
            <numerusform>dodano %n pytania</numerusform>
            <numerusform>dodano %n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <comment>questions</comment>
        <translation>
            <numerusform>pominięto %n</numerusform>
            <numerusform>pominięto %n</numerusform>
            <numerusform>pominięto %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the questions of &lt;testfile&gt; in the format gift, aiken or moodlexml.</source>
        <translation>Zapisuje pytania z &lt;plik-testu&gt; w formacie gift, aiken lub moodlexml.</translation>
    </message>
    <message>
        <source>With --export: write to &lt;file&gt; instead of standard output.</source>
        <translation>Z --export: zapisuje do &lt;plik&gt; zamiast na standardowe wyjście.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Append the multiple-choice questions of &lt;source&gt; (gift, aiken or kvtml) to &lt;testfile&gt;.</source>
        <translation>Dołącza pytania wielokrotnego wyboru z &lt;źródło&gt; (gift, aiken lub kvtml) na końcu &lt;plik-testu&gt;.</translation>
    </message>
    <message>
        <source>--export and --import cannot be used together</source>
        <translation>nie można używać jednocześnie --export i --import</translation>
    </message>
    <message>
        <source>unknown export format &quot;%1&quot;; use gift, aiken or moodlexml</source>
        <translation>nieznany format eksportu „%1”; użyj gift, aiken lub moodlexml</translation>
    </message>
    <message>
        <source>usage: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;file&gt;] &lt;testfile&gt;</source>
        <translation>użycie: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;plik&gt;] &lt;plik-testu&gt;</translation>
    </message>
    <message>
        <source>unknown import format &quot;%1&quot;; use gift, aiken or kvtml</source>
        <translation>nieznany format importu „%1”; użyj gift, aiken lub kvtml</translation>
    </message>
    <message>
        <source>usage: brinta --import &lt;gift|aiken|kvtml&gt; &lt;source&gt; &lt;testfile&gt;</source>
        <translation>użycie: brinta --import &lt;gift|aiken|kvtml&gt; &lt;źródło&gt; &lt;plik-testu&gt;</translation>
    </message>
    <message>
        <source>its answer field names no response that holds text</source>
        <translation>pole odpowiedzi nie wskazuje żadnej odpowiedzi z tekstem</translation>
    </message>
    <message>
        <source>fewer than two responses with text</source>
        <translation>mniej niż dwie odpowiedzi z tekstem</translation>
    </message>
    <message>
        <source>a response holds &quot;-&gt;&quot;, which GIFT reads as a matching question</source>
        <translation>odpowiedź zawiera „-&gt;”, co GIFT odczytuje jako pytanie na dopasowanie</translation>
    </message>
    <message>
        <source>a response starts like %50%, which GIFT reads as a weight</source>
        <translation>odpowiedź zaczyna się jak %50%, co GIFT odczytuje jako wagę</translation>
    </message>
    <message>
        <source>exported without a right answer: %1</source>
        <translation>wyeksportowano bez poprawnej odpowiedzi: %1</translation>
    </message>
    <message>
        <source>Aiken needs a right answer, and %1</source>
        <translation>Aiken wymaga poprawnej odpowiedzi, a %1</translation>
    </message>
    <message>
        <source>the question text is empty, which Aiken cannot hold</source>
        <translation>treść pytania jest pusta, czego Aiken nie dopuszcza</translation>
    </message>
    <message>
        <source>the question text starts like an Aiken choice or answer line</source>
        <translation>treść pytania zaczyna się jak wiersz odpowiedzi lub wiersz ANSWER formatu Aiken</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pytanie %1</translation>
    </message>
    <message>
        <source>no response holds text</source>
        <translation>żadna odpowiedź nie zawiera tekstu</translation>
    </message>
    <message>
        <source>more than four choices; a test question has four responses</source>
        <translation>więcej niż cztery odpowiedzi do wyboru; pytanie testu ma cztery odpowiedzi</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>mniej niż dwie odpowiedzi do wyboru</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>więcej niż jedna poprawna odpowiedź</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>brak poprawnej odpowiedzi</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>pytanie otwarte</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>pytanie liczbowe</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <translation>pytanie typu prawda/fałsz</translation>
    </message>
    <message>
        <source>answers that do not start with ~ or =</source>
        <translation>odpowiedzi, które nie zaczynają się od ~ ani =</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>pytanie na dopasowanie</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>pytanie z krótką odpowiedzią</translation>
    </message>
    <message>
        <source>a question title without its closing ::</source>
        <translation>tytuł pytania bez zamykającego ::</translation>
    </message>
    <message>
        <source>a description, with no answers</source>
        <translation>opis, bez odpowiedzi</translation>
    </message>
    <message>
        <source>answers opened with { but never closed with }</source>
        <translation>odpowiedzi otwarte przez {, ale niezamknięte przez }</translation>
    </message>
    <message>
        <source>choices without a question</source>
        <translation>odpowiedzi do wyboru bez pytania</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>wiersz ANSWER nie wskazuje żadnej odpowiedzi</translation>
    </message>
    <message>
        <source>no ANSWER line, so no right answer</source>
        <translation>brak wiersza ANSWER, więc brak poprawnej odpowiedzi</translation>
    </message>
    <message>
        <source>not a KVTML version 2 file</source>
        <translation>to nie jest plik KVTML w wersji 2</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>niepoprawny składniowo XML: %1</translation>
    </message>
    <message>
        <source>an entry without a term</source>
        <translation>wpis bez terminu</translation>
    </message>
    <message>
        <source>an entry without a meaning</source>
        <translation>wpis bez znaczenia</translation>
    </message>
    <message>
        <source>fewer than three other meanings to serve as wrong responses</source>
        <translation>mniej niż trzy inne znaczenia, które mogłyby posłużyć jako błędne odpowiedzi</translation>
    </message>
    <message numerus="yes">
        <source>the question is longer than %n characters</source>
        <translation>
            <numerusform>pytanie ma więcej niż %n znak</numerusform>
            <numerusform>pytanie ma więcej niż %n znaki</numerusform>
            <numerusform>pytanie ma więcej niż %n znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a choice is longer than %n characters</source>
        <translation>
            <numerusform>odpowiedź do wyboru ma więcej niż %n znak</numerusform>
            <numerusform>odpowiedź do wyboru ma więcej niż %n znaki</numerusform>
            <numerusform>odpowiedź do wyboru ma więcej niż %n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a block device or socket, which export does not write to)</source>
        <translation>%1 (urządzenie blokowe lub gniazdo, do których eksport nie zapisuje)</translation>
    </message>
    <message>
        <source>holds %1 questions to append; a test file holds at most %2</source>
        <translation>liczba pytań do dopisania: %1; plik testu mieści najwyżej %2</translation>
    </message>
    <message numerus="yes">
        <source>holds %1 questions; %n more would take it past the %2 a test file can hold</source>
        <translation>
            <numerusform>liczba pytań: %1; jeszcze %n pytanie przekroczyłoby limit pliku testu (%2)</numerusform>
            <numerusform>liczba pytań: %1; jeszcze %n pytania przekroczyłyby limit pliku testu (%2)</numerusform>
            <numerusform>liczba pytań: %1; jeszcze %n pytań przekroczyłoby limit pliku testu (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now holds %n questions; the test window takes only the first %1</source>
        <translation>
            <numerusform>zawiera teraz %n pytanie; okno testu bierze tylko pytania od 1 do %1</numerusform>
            <numerusform>zawiera teraz %n pytania; okno testu bierze tylko pytania od 1 do %1</numerusform>
            <numerusform>zawiera teraz %n pytań; okno testu bierze tylko pytania od 1 do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a right answer is empty</source>
        <translation>poprawna odpowiedź jest pusta</translation>
    </message>
    <message>
        <source>an empty choice was left out</source>
        <translation>pominięto pustą odpowiedź</translation>
    </message>
    <message>
        <source>an answer gives partial credit (%1%); a test question has one right answer and no partial credit</source>
        <translation>odpowiedź daje część punktów (%1%); pytanie testu ma jedną poprawną odpowiedź i nie daje części punktów</translation>
    </message>
    <message>
        <source>a line longer than %1 bytes</source>
        <translation>wiersz dłuższy niż %1 bajtów</translation>
    </message>
    <message>
        <source>the choices are lettered %1, not %2; ANSWER: %3 was taken by position, so &quot;%4&quot; is the right one</source>
        <translation>odpowiedzi są oznaczone %1, a nie %2; ANSWER: %3 przyjęto według pozycji, więc poprawna jest „%4”</translation>
    </message>
    <message>
        <source>%1 (a folder, not a file)</source>
        <translation>%1 (folder, a nie plik)</translation>
    </message>
    <message>
        <source>%1 (a device or FIFO, not a file)</source>
        <translation>%1 (urządzenie lub FIFO, a nie plik)</translation>
    </message>
    <message>
        <source>%1 (larger than %2 MiB)</source>
        <translation>%1 (większy niż %2 MiB)</translation>
    </message>
    <message>
        <source>the question and its answers take more than %1 bytes</source>
        <translation>pytanie i jego odpowiedzi zajmują ponad %1 bajtów</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementy zagnieżdżone na więcej niż %1 poziomach</translation>
    </message>
</context>
<context>
    <name>frmBrinta</name>
    <message>
        <source>Brinta Testing Program</source>
        <translation>Brinta – Program do testów</translation>
    </message>
    <message>
        <source>Brinta</source>
        <translation>Brinta</translation>
    </message>
    <message>
        <source>A schoolboy thinking at his desk</source>
        <translation>Uczeń zamyślony w szkolnej ławce</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Otwórz plik</translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation>&amp;Rozwiąż test</translation>
    </message>
    <message>
        <source>Create Tests</source>
        <translation>Twórz testy</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Zakończ program</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Pliki tekstowe</translation>
    </message>
    <message>
        <source>Open file before taking a test.</source>
        <translation>Otwórz plik, zanim rozwiążesz test.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Otwórz plik, zanim utworzysz test.</translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Test Creator</source>
        <translation>Tworzenie testów</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Save Question</source>
        <translation>&amp;Zapisz pytanie</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nowe pytanie</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Odpowiedź 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Odpowiedź 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Odpowiedź 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Odpowiedź 4</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Response 1 is correct</source>
        <translation>Odpowiedź 1 jest poprawna</translation>
    </message>
    <message>
        <source>Response 2 is correct</source>
        <translation>Odpowiedź 2 jest poprawna</translation>
    </message>
    <message>
        <source>Response 3 is correct</source>
        <translation>Odpowiedź 3 jest poprawna</translation>
    </message>
    <message>
        <source>Response 4 is correct</source>
        <translation>Odpowiedź 4 jest poprawna</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>y</source>
        <comment>yes</comment>
        <extracomment>The letter typed for &quot;yes&quot; to the question whether the file exists: the first letter of this language&apos;s yes.</extracomment>
        <translation>t</translation>
    </message>
    <message>
        <source>n</source>
        <comment>no</comment>
        <extracomment>The letter typed for &quot;no&quot; to the question whether the file exists: the first letter of this language&apos;s no.</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>Is this an existing file (%1/%2)?</source>
        <translation>Czy to istniejący plik? (%1 = tak, %2 = nie)</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Istniejący plik</translation>
    </message>
    <message>
        <source>You must enter either a &apos;%1&apos; or &apos;%2&apos; answer</source>
        <translation>Odpowiedz „%1” (tak) lub „%2” (nie).</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pytanie </translation>
    </message>
    <message>
        <source>Number of questions currently in the file is %1 You are on Question %2</source>
        <translation>Liczba pytań w pliku: %1   Bieżące pytanie: %2</translation>
    </message>
    <message>
        <source>You must supply an answer for the question.</source>
        <translation>Zaznacz poprawną odpowiedź na pytanie.</translation>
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
        <translation>Kończy test</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Wynik procentowy</translation>
    </message>
    <message>
        <source>Share of the answers given so far that were correct</source>
        <translation>Odsetek poprawnych odpowiedzi do tej pory</translation>
    </message>
    <message>
        <source>Correct response number</source>
        <translation>Numer poprawnej odpowiedzi</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Verdict on the last answer</source>
        <translation>Ocena ostatniej odpowiedzi</translation>
    </message>
    <message>
        <source>Shows the next question</source>
        <translation>Pokazuje następne pytanie</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Odpowiedź 4</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Odpowiedź 3</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Odpowiedź 2</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Odpowiedź 1</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Pick the correct response</source>
        <translation>Wybierz poprawną odpowiedź</translation>
    </message>
    <message>
        <source>Pick response 4</source>
        <translation>Wybierz odpowiedź 4</translation>
    </message>
    <message>
        <source>Pick response 3</source>
        <translation>Wybierz odpowiedź 3</translation>
    </message>
    <message>
        <source>Pick response 2</source>
        <translation>Wybierz odpowiedź 2</translation>
    </message>
    <message>
        <source>Pick response 1</source>
        <translation>Wybierz odpowiedź 1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>End of file has been reached.  Call instructor to see your score.</source>
        <translation>Osiągnięto koniec pliku.  Zawołaj nauczyciela, aby zobaczyć swój wynik.</translation>
    </message>
    <message>
        <source>Select file first</source>
        <translation>Najpierw wybierz plik</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Odpowiedź %1</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pytanie </translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Błędna odpowiedź</translation>
    </message>
    <message>
        <source>Please type your name.</source>
        <translation>Wpisz swoje imię i nazwisko.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Imię i nazwisko ucznia</translation>
    </message>
</context>
<context>
    <name>reports::ResultsWindow</name>
    <message>
        <source>Brinta Results</source>
        <translation>Wyniki Brinty</translation>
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
        <translation>Licz &amp;każde podejście</translation>
    </message>
    <message>
        <source>Count every run, not only each student&apos;s first</source>
        <translation>Licz każde podejście, nie tylko pierwsze podejście każdego ucznia</translation>
    </message>
    <message>
        <source>Moodle counts only each student&apos;s first finished run by default: later runs may not meet the assumptions of the item analysis.</source>
        <translation>Moodle domyślnie liczy tylko pierwsze ukończone podejście każdego ucznia: późniejsze podejścia mogą nie spełniać założeń analizy pytań.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>Usuń po&amp;dejście...</translation>
    </message>
    <message>
        <source>Delete the selected run</source>
        <translation>Usuń zaznaczone podejście</translation>
    </message>
    <message>
        <source>Export Students as &amp;CSV...</source>
        <translation>Eksportuj uczniów do &amp;CSV...</translation>
    </message>
    <message>
        <source>Export the students table as CSV</source>
        <translation>Eksportuj tabelę uczniów do CSV</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Uczniowie</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Bar chart of the facility index and the discriminative efficiency of each question</source>
        <translation>Wykres słupkowy współczynnika łatwości i efektywności dyskryminacji każdego pytania</translation>
    </message>
    <message>
        <source>Export Questions as CS&amp;V...</source>
        <translation>Eksportuj pytania do CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the questions table as CSV</source>
        <translation>Eksportuj tabelę pytań do CSV</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Pytania</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Export Summary as CS&amp;V...</source>
        <translation>Eksportuj podsumowanie do CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the summary as CSV</source>
        <translation>Eksportuj podsumowanie do CSV</translation>
    </message>
    <message>
        <source>S&amp;ummary</source>
        <translation>Podsu&amp;mowanie</translation>
    </message>
    <message>
        <source>Delete &amp;All Results of This Test...</source>
        <translation>Usuń &amp;wszystkie wyniki tego testu...</translation>
    </message>
    <message>
        <source>Delete all results of this test</source>
        <translation>Usuń wszystkie wyniki tego testu</translation>
    </message>
    <message>
        <source>Export Report as PD&amp;F...</source>
        <translation>Eksportuj raport do PD&amp;F...</translation>
    </message>
    <message>
        <source>Export the report as PDF</source>
        <translation>Eksportuj raport do PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>D&amp;rukuj...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Drukuj raport</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Type the authoring password to see the results.</source>
        <translation>Wpisz hasło do tworzenia testów, aby zobaczyć wyniki.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>The results cannot be read: %1</source>
        <translation>Nie można odczytać wyników: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n run(s), the last on %2)</source>
        <extracomment>A test in the list: its file, how many runs it has and when the last one started.</extracomment>
        <translation>
            <numerusform>%1 (%n podejście, %2)</numerusform>
            <numerusform>%1 (%n podejścia, ostatnie %2)</numerusform>
            <numerusform>%1 (%n podejść, ostatnie %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results have been recorded for %1.</source>
        <translation>Nie zapisano żadnych wyników dla %1.</translation>
    </message>
    <message>
        <source>No results have been recorded yet.</source>
        <translation>Nie zapisano jeszcze żadnych wyników.</translation>
    </message>
    <message>
        <source>This test has no results.</source>
        <translation>Ten test nie ma wyników.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: each student&apos;s first finished run.</source>
        <translation>Policzone podejścia: %1 z %2 – pierwsze ukończone podejście każdego ucznia.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: every finished run.</source>
        <translation>Policzone podejścia: %1 z %2 – każde ukończone podejście.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nie można zapisać pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Export Students as CSV</source>
        <translation>Eksportuj uczniów do CSV</translation>
    </message>
    <message>
        <source>students.csv</source>
        <translation>uczniowie.csv</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Eksportuj pytania do CSV</translation>
    </message>
    <message>
        <source>questions.csv</source>
        <translation>pytania.csv</translation>
    </message>
    <message>
        <source>Export Summary as CSV</source>
        <translation>Eksportuj podsumowanie do CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <translation>podsumowanie.csv</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Eksportuj raport do PDF</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <translation>raport.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Wyniki: %1</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Choose a run in the students table first.</source>
        <translation>Najpierw wybierz podejście w tabeli uczniów.</translation>
    </message>
    <message>
        <source>Delete the run of %1 that started %2? This cannot be undone.</source>
        <translation>Usunąć podejście ucznia %1 rozpoczęte %2? Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>The run could not be deleted: %1</source>
        <translation>Nie udało się usunąć podejścia: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n run(s) of %1? This cannot be undone.</source>
        <translation>
            <numerusform>Usunąć %n podejście do testu %1? Tego nie można cofnąć.</numerusform>
            <numerusform>Usunąć wszystkie %n podejścia do testu %1? Tego nie można cofnąć.</numerusform>
            <numerusform>Usunąć wszystkie %n podejść do testu %1? Tego nie można cofnąć.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be deleted: %1</source>
        <translation>Nie udało się usunąć wyników: %1</translation>
    </message>
</context>
</TS>
