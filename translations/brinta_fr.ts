<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Crée des tests à choix multiples pour la classe et les fait passer.
Sans option, ouvre la fenêtre principale.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Ask twice, without echo, for a new authoring password and store a salted hash of it in ~/.config/brinta/brinta.conf. The password itself is never stored.</source>
        <translation>Demande deux fois, sans l’afficher, un nouveau mot de passe de création de tests et en enregistre une empreinte salée dans ~/.config/brinta/brinta.conf. Le mot de passe lui-même n’est jamais enregistré.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argument inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>aucun écran où ouvrir les fenêtres&#x202f;; définissez DISPLAY ou WAYLAND_DISPLAY, ou choisissez une plateforme avec -platform ou QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>With --set-author-password, --results-store or --ask-student-name: store the setting for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then wins over each user&apos;s own.</source>
        <translation>Avec --set-author-password, --results-store ou --ask-student-name&#xa0;: enregistre le réglage pour tous les utilisateurs de cet ordinateur dans /etc/xdg/brinta/brinta.conf (droits d’administrateur nécessaires). Il l’emporte alors sur le réglage propre à chaque utilisateur.</translation>
    </message>
    <message>
        <source>--set-author-password goes alone.</source>
        <translation>--set-author-password s’emploie seul.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system ne s’emploie qu’avec --set-author-password, --results-store ou --ask-student-name.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Type mismatch error</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Bad File Name or Number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Mode d’accès au fichier incorrect</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>Erreur d’entrée/sortie sur le périphérique</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Bad Record Length</source>
        <translation>Longueur d’enregistrement incorrecte</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input Past End</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Bad Record Number</source>
        <translation>Numéro d’enregistrement incorrect</translation>
    </message>
    <message>
        <source>Bad File Name</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>That device appears unavailable</source>
        <translation>Ce périphérique semble indisponible</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Disk is not ready.  Insert disk in the drive and close the door.</source>
        <translation>Le disque n’est pas prêt.  Insérez-le dans le lecteur et fermez le volet.</translation>
    </message>
    <message>
        <source>Can&apos;t Rename with Different Drive</source>
        <translation>Impossible de renommer vers un autre lecteur</translation>
    </message>
    <message>
        <source>Path/File Access Error</source>
        <translation>Erreur d’accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Erreur d’imprimante</translation>
    </message>
    <message>
        <source>Undetermined error = %1</source>
        <translation>Erreur indéterminée = %1</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>The authoring password was not changed.</source>
        <translation>Le mot de passe de création de tests n’a pas été modifié.</translation>
    </message>
    <message>
        <source>A classroom-wide password in %1 alone unlocks authoring; an administrator changes it with --system.</source>
        <translation>Seul le mot de passe commun à tous les utilisateurs, dans %1, déverrouille la création de tests&#x202f;; un administrateur le modifie avec --system.</translation>
    </message>
    <message>
        <source>Cannot write %1: the classroom-wide password needs an administrator (for example sudo).</source>
        <translation>Impossible d’écrire dans %1&#xa0;: le mot de passe commun à tous les utilisateurs demande les droits d’administrateur (par exemple avec sudo).</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossible d’écrire dans %1.</translation>
    </message>
    <message>
        <source>New authoring password: </source>
        <translation>Nouveau mot de passe de création de tests&#xa0;: </translation>
    </message>
    <message>
        <source>Repeat it: </source>
        <translation>Confirmez-le&#xa0;: </translation>
    </message>
    <message>
        <source>No password was entered.</source>
        <translation>Aucun mot de passe n’a été saisi.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Le mot de passe ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>Les deux saisies ne correspondent pas.</translation>
    </message>
    <message>
        <source>The password is too long.</source>
        <translation>Le mot de passe est trop long.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The classroom-wide authoring password has been changed in %1.</source>
        <translation>Le mot de passe de création de tests commun à tous les utilisateurs a été modifié dans %1.</translation>
    </message>
    <message>
        <source>The authoring password has been changed.</source>
        <translation>Le mot de passe de création de tests a été modifié.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number in the desktop&apos;s format.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Under way</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>End reached</source>
        <translation>Fin atteinte</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitté</translation>
    </message>
    <message>
        <source>Window closed</source>
        <translation>Fenêtre fermée</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A run&apos;s duration: minutes and seconds.</extracomment>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Commencé le</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Répondues</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Fin du passage</translation>
    </message>
    <message>
        <source>In the statistics</source>
        <translation>Dans les statistiques</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <extracomment>The count of a response, marked as the right one.</extracomment>
        <translation>%1 (bonne réponse)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Facility index</source>
        <translation>Indice de facilité</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Random guess score</source>
        <translation>Note due au hasard</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Indice de discrimination</translation>
    </message>
    <message>
        <source>Discriminative efficiency</source>
        <translation>Efficacité discriminante</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Réponse 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Réponse 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Réponse 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Réponse 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Runs counted</source>
        <translation>Passages comptés</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Note moyenne</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Note médiane</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Aplatissement</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency</source>
        <translation>Coefficient de cohérence interne</translation>
    </message>
    <message>
        <source>Error ratio</source>
        <translation>Taux d’erreur</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erreur standard</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Résultats de %1</translation>
    </message>
    <message>
        <source>The statistics count each student&apos;s first finished run.</source>
        <translation>Les statistiques comptent le premier passage terminé de chaque élève.</translation>
    </message>
    <message>
        <source>The statistics count every finished run.</source>
        <translation>Les statistiques comptent chaque passage terminé.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Facility index and discriminative efficiency</source>
        <translation>Indice de facilité et efficacité discriminante</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>brinta: cannot write %1</source>
        <translation>brinta&#xa0;: impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Results are now kept in %1.</source>
        <translation>Les résultats sont désormais conservés dans %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s own setting names another store, and it wins over yours.</source>
        <translation>Le réglage propre à cet ordinateur désigne un autre stockage des résultats, et il l’emporte sur le vôtre.</translation>
    </message>
    <message>
        <source>Begin now asks for the student&apos;s name.</source>
        <translation>«&#xa0;Commencer&#xa0;» demande désormais le nom de l’élève.</translation>
    </message>
    <message>
        <source>Begin no longer asks for the student&apos;s name.</source>
        <translation>«&#xa0;Commencer&#xa0;» ne demande plus le nom de l’élève.</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <translation>brinta&#xa0;: %1</translation>
    </message>
    <message>
        <source>The results tables and the roles brinta_student and brinta_teacher are ready.</source>
        <translation>Les tables des résultats et les rôles brinta_student et brinta_teacher sont prêts.</translation>
    </message>
    <message>
        <source>brinta: standard output: %1</source>
        <translation>brinta&#xa0;: sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1&#xa0;: plus de %2&#xa0;Mio</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Rien n’a été importé.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s) added, %2 already recorded.</source>
        <translation>
            <numerusform>%1&#xa0;: %n réponse ajoutée, %2 déjà enregistrées.</numerusform>
            <numerusform>%1&#xa0;: %n réponses ajoutées, %2 déjà enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the results of every run in &lt;location&gt;: an SQLite file, a postgresql:// URI (credentials from ~/.pgpass or pg_service.conf, never in the URI), or default (a private file in your data folder). With --system, for every user of this computer.</source>
        <translation>Conserve les résultats de chaque passage dans &lt;emplacement&gt;&#xa0;: un fichier SQLite, une URI postgresql:// (identifiants tirés de ~/.pgpass ou de pg_service.conf, jamais dans l’URI) ou default (un fichier privé dans votre dossier de données). Avec --system, pour tous les utilisateurs de cet ordinateur.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>emplacement</translation>
    </message>
    <message>
        <source>on: Begin asks for the student&apos;s name (for shared accounts); off: the account&apos;s name is used. With --system, for every user.</source>
        <translation>on&#xa0;: «&#xa0;Commencer&#xa0;» demande le nom de l’élève (pour les comptes partagés)&#x202f;; off&#xa0;: le nom du compte est utilisé. Avec --system, pour tous les utilisateurs.</translation>
    </message>
    <message>
        <source>As a database administrator: create the results tables and the roles brinta_student (adds runs, reads nothing) and brinta_teacher (reads and deletes) in the PostgreSQL database &lt;uri&gt;.</source>
        <translation>En tant qu’administrateur de la base de données&#xa0;: crée les tables des résultats et les rôles brinta_student (ajoute des passages, ne lit rien) et brinta_teacher (lit et supprime) dans la base PostgreSQL &lt;uri&gt;.</translation>
    </message>
    <message>
        <source>uri</source>
        <translation>uri</translation>
    </message>
    <message>
        <source>Print the recorded runs or answers of &lt;testfile&gt; as CSV.</source>
        <translation>Écrit au format CSV les passages ou les réponses enregistrés de &lt;fichier-test&gt;.</translation>
    </message>
    <message>
        <source>With --results-csv questions or summary: count every finished run, not only each student&apos;s first.</source>
        <translation>Avec --results-csv questions ou summary&#xa0;: compte chaque passage terminé, pas seulement le premier de chaque élève.</translation>
    </message>
    <message>
        <source>Add the answers of a CSV file in the answers format to the results (each run&apos;s answer counts once).</source>
        <translation>Ajoute aux résultats les réponses d’un fichier CSV au format answers (la réponse de chaque passage ne compte qu’une fois).</translation>
    </message>
    <message>
        <source>file.csv</source>
        <translation>fichier.csv</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 ne peuvent pas être employés ensemble.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system ne s’emploie qu’avec --set-author-password, --results-store ou --ask-student-name.</translation>
    </message>
    <message>
        <source>--all-runs goes only with --results-csv questions or summary.</source>
        <translation>--all-runs ne s’emploie qu’avec --results-csv questions ou summary.</translation>
    </message>
    <message>
        <source>Unknown CSV format &apos;%1&apos;; use %2.</source>
        <translation>Format CSV inconnu «&#xa0;%1&#xa0;»&#x202f;; employez %2.</translation>
    </message>
    <message>
        <source>Usage: brinta --results-csv %1 &lt;testfile&gt;</source>
        <translation>utilisation&#xa0;: brinta --results-csv %1 &lt;fichier-test&gt;</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argument inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI.</source>
        <translation>--results-setup demande une URI postgresql://.</translation>
    </message>
    <message>
        <source>--ask-student-name takes on or off.</source>
        <translation>--ask-student-name prend on ou off.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>text after a quoted field</source>
        <translation>du texte après un champ entre guillemets</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>un guillemet dans un champ qui n’est pas entre guillemets</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>un retour chariot sans saut de ligne</translation>
    </message>
    <message>
        <source>the header is not: %1</source>
        <translation>l’en-tête n’est pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 champs là où l’en-tête en a %2</translation>
    </message>
    <message>
        <source>run_id is not 32 lower-case hexadecimal digits</source>
        <translation>run_id n’est pas fait de 32 chiffres hexadécimaux en minuscules</translation>
    </message>
    <message>
        <source>test_file is empty</source>
        <translation>test_file est vide</translation>
    </message>
    <message>
        <source>started is not an ISO 8601 time with a zone</source>
        <translation>started n’est pas une heure ISO 8601 avec fuseau</translation>
    </message>
    <message>
        <source>ended and ended_by must both be given or both be empty</source>
        <translation>ended et ended_by doivent être tous deux renseignés ou tous deux vides</translation>
    </message>
    <message>
        <source>ended_by is not end, quit or closed</source>
        <translation>ended_by n’est pas end, quit ou closed</translation>
    </message>
    <message>
        <source>ended is not an ISO 8601 time with a zone</source>
        <translation>ended n’est pas une heure ISO 8601 avec fuseau</translation>
    </message>
    <message>
        <source>position is not a number from 1</source>
        <translation>position n’est pas un nombre à partir de 1</translation>
    </message>
    <message>
        <source>right is not a response number 1 to 4 (or 0)</source>
        <translation>right n’est pas un numéro de réponse de 1 à 4 (ou 0)</translation>
    </message>
    <message>
        <source>chosen is not a response number 1 to 4</source>
        <translation>chosen n’est pas un numéro de réponse de 1 à 4</translation>
    </message>
    <message>
        <source>correct is not 1 or 0</source>
        <translation>correct n’est pas 1 ou 0</translation>
    </message>
    <message>
        <source>correct is %1 but right is %2 and chosen is %3</source>
        <translation>correct vaut %1 mais right vaut %2 et chosen vaut %3</translation>
    </message>
    <message>
        <source>seconds is not a number of seconds</source>
        <translation>seconds n’est pas un nombre de secondes</translation>
    </message>
    <message>
        <source>question_hash does not match the question, its responses and right</source>
        <translation>question_hash ne correspond pas à la question, à ses réponses et à right</translation>
    </message>
    <message>
        <source>the run&apos;s fields differ from its line %1</source>
        <translation>les champs du passage diffèrent de ceux de sa ligne %1</translation>
    </message>
    <message>
        <source>position %1 of this run is also on line %2</source>
        <translation>la position %1 de ce passage figure aussi à la ligne %2</translation>
    </message>
</context>
<context>
    <name>ResultsLoader</name>
    <message>
        <source>The results module cannot be loaded (%1).</source>
        <translation>Le module des résultats ne peut pas être chargé (%1).</translation>
    </message>
    <message>
        <source>The results module lacks %1.</source>
        <translation>Il manque %1 au module des résultats.</translation>
    </message>
</context>
<context>
    <name>ResultsSettings</name>
    <message>
        <source>&quot;%1&quot; is not a PostgreSQL connection URI (postgresql://host/database).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une URI de connexion PostgreSQL (postgresql://hôte/base).</translation>
    </message>
    <message>
        <source>The URI carries a password. Brinta keeps no database passwords: put it in the account&apos;s ~/.pgpass (mode 0600) or in a pg_service.conf entry, where only libpq reads it.</source>
        <translation>L’URI contient un mot de passe. Brinta ne conserve aucun mot de passe de base de données&#xa0;: placez-le dans le fichier ~/.pgpass du compte (mode 0600) ou dans une entrée de pg_service.conf, que seule libpq lit.</translation>
    </message>
    <message>
        <source>The URI&apos;s parameter &quot;%1&quot; is not one Brinta can pass on.</source>
        <translation>Brinta ne sait pas transmettre le paramètre «&#xa0;%1&#xa0;» de l’URI.</translation>
    </message>
    <message>
        <source>Name a file, a postgresql:// URI or default.</source>
        <translation>Indiquez un fichier, une URI postgresql:// ou default.</translation>
    </message>
    <message>
        <source>The results store &quot;%1&quot; is not an absolute path.</source>
        <translation>Le stockage des résultats «&#xa0;%1&#xa0;» n’est pas un chemin absolu.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1&#xa0;: impossible de créer le dossier&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1&#xa0;: pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: the Qt SQL driver %2 is not installed</source>
        <translation>%1&#xa0;: le pilote Qt SQL %2 n’est pas installé</translation>
    </message>
    <message>
        <source>%1: cannot use a write-ahead log</source>
        <translation>%1&#xa0;: impossible d’utiliser un journal à écriture anticipée</translation>
    </message>
    <message>
        <source>%1 holds results of a newer Brinta (schema %2; this one knows %3)</source>
        <translation>%1 contient des résultats d’un Brinta plus récent (schéma %2&#x202f;; celui-ci connaît le %3)</translation>
    </message>
    <message>
        <source>%1 has no results schema of this version; an administrator runs brinta --results-setup</source>
        <translation>%1 n’a pas de schéma des résultats de cette version&#x202f;; un administrateur lance brinta --results-setup</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI</source>
        <translation>--results-setup demande une URI postgresql://</translation>
    </message>
    <message>
        <source>%1: the answers of run %2 cannot be read</source>
        <translation>%1&#xa0;: les réponses du passage %2 ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>%1: stopped as the program ends</source>
        <translation>%1&#xa0;: interrompu à la fermeture du programme</translation>
    </message>
</context>
<context>
    <name>ResultsWindowLoader</name>
    <message>
        <source>Open the results window, after the authoring password: each student&apos;s score and how each question did, for the test file given after the option or one chosen in the window.</source>
        <translation>Ouvre la fenêtre des résultats, après le mot de passe de création de tests&#xa0;: la note de chaque élève et la réussite de chaque question, pour le fichier de test donné après l’option ou choisi dans la fenêtre.</translation>
    </message>
    <message>
        <source>--results takes one test file at most.</source>
        <translation>--results prend au plus un fichier de test.</translation>
    </message>
    <message>
        <source>%1 has no entry point</source>
        <translation>%1 n’a pas de point d’entrée</translation>
    </message>
    <message>
        <source>The results window cannot be loaded (%1).</source>
        <translation>La fenêtre des résultats ne peut pas être chargée (%1).</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>is the test file itself; choose another output file</source>
        <translation>est le fichier de test lui-même&#x202f;; choisissez un autre fichier de sortie</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Rien n’a été exporté.</translation>
    </message>
    <message>
        <source>not exported: %1</source>
        <translation>non exportée&#xa0;: %1</translation>
    </message>
    <message>
        <source>is the test file itself</source>
        <translation>est le fichier de test lui-même</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignorée&#xa0;: %1</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>ne contient aucune question</translation>
    </message>
    <message>
        <source>Write the questions of &lt;testfile&gt; in the format gift, aiken or moodlexml.</source>
        <translation>Écrit les questions de &lt;fichier-test&gt; au format gift, aiken ou moodlexml.</translation>
    </message>
    <message>
        <source>With --export: write to &lt;file&gt; instead of standard output.</source>
        <translation>Avec --export&#xa0;: écrit dans &lt;fichier&gt; au lieu de la sortie standard.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Append the multiple-choice questions of &lt;source&gt; (gift, aiken or kvtml) to &lt;testfile&gt;.</source>
        <translation>Ajoute les questions à choix multiples de &lt;source&gt; (gift, aiken ou kvtml) à la fin de &lt;fichier-test&gt;.</translation>
    </message>
    <message>
        <source>its answer field names no response that holds text</source>
        <translation>son champ de réponse ne désigne aucune réponse contenant du texte</translation>
    </message>
    <message>
        <source>fewer than two responses with text</source>
        <translation>moins de deux réponses contenant du texte</translation>
    </message>
    <message>
        <source>a response holds &quot;-&gt;&quot;, which GIFT reads as a matching question</source>
        <translation>une réponse contient «&#xa0;-&gt;&#xa0;», que GIFT lit comme une question d’appariement</translation>
    </message>
    <message>
        <source>a response starts like %50%, which GIFT reads as a weight</source>
        <translation>une réponse commence comme %50%, que GIFT lit comme une pondération</translation>
    </message>
    <message>
        <source>exported without a right answer: %1</source>
        <translation>exportée sans bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Aiken needs a right answer, and %1</source>
        <translation>Aiken exige une bonne réponse, or %1</translation>
    </message>
    <message>
        <source>the question text is empty, which Aiken cannot hold</source>
        <translation>le texte de la question est vide, ce qu’Aiken ne permet pas</translation>
    </message>
    <message>
        <source>the question text starts like an Aiken choice or answer line</source>
        <translation>le texte de la question commence comme une ligne de choix ou de réponse d’Aiken</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>no response holds text</source>
        <translation>aucune réponse ne contient de texte</translation>
    </message>
    <message>
        <source>more than four choices; a test question has four responses</source>
        <translation>plus de quatre choix&#x202f;; une question de test a quatre réponses</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>moins de deux choix</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>plus d’une bonne réponse</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>aucune bonne réponse</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>une question de composition</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>une question numérique</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <translation>une question vrai/faux</translation>
    </message>
    <message>
        <source>answers that do not start with ~ or =</source>
        <translation>des réponses qui ne commencent ni par ~ ni par =</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>une question d’appariement</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>une question à réponse courte</translation>
    </message>
    <message>
        <source>a question title without its closing ::</source>
        <translation>un titre de question sans son :: fermant</translation>
    </message>
    <message>
        <source>a description, with no answers</source>
        <translation>une description, sans réponses</translation>
    </message>
    <message>
        <source>answers opened with { but never closed with }</source>
        <translation>des réponses ouvertes par { mais jamais fermées par }</translation>
    </message>
    <message>
        <source>choices without a question</source>
        <translation>des choix sans question</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>la ligne ANSWER ne désigne aucun choix</translation>
    </message>
    <message>
        <source>no ANSWER line, so no right answer</source>
        <translation>pas de ligne ANSWER, donc aucune bonne réponse</translation>
    </message>
    <message>
        <source>not a KVTML version 2 file</source>
        <translation>n’est pas un fichier KVTML version 2</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML mal formé&#xa0;: %1</translation>
    </message>
    <message>
        <source>an entry without a term</source>
        <translation>une entrée sans terme</translation>
    </message>
    <message>
        <source>an entry without a meaning</source>
        <translation>une entrée sans signification</translation>
    </message>
    <message>
        <source>fewer than three other meanings to serve as wrong responses</source>
        <translation>moins de trois autres significations pour servir de réponses fausses</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <extracomment>A line the program writes to the terminal: its name, then the text.</extracomment>
        <translation>brinta&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A terminal line about a file: the file name, then the text.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A terminal line about a line of a file: file name, line number, text.</extracomment>
        <translation>%1:%2&#xa0;: %3</translation>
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
            <numerusform>%n question exportée</numerusform>
            <numerusform>%n questions exportées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not exported</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n non exportée</numerusform>
            <numerusform>%n non exportées</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing appended.</source>
        <translation>rien n’a été ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>nothing appended, %n skipped.</source>
        <comment>questions</comment>
        <translation>
            <numerusform>rien n’a été ajouté, %n ignorée.</numerusform>
            <numerusform>rien n’a été ajouté, %n ignorées.</numerusform>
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
            <numerusform>%n question ajoutée</numerusform>
            <numerusform>%n questions ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>--export and --import cannot be used together</source>
        <translation>--export et --import ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>unknown export format &quot;%1&quot;; use gift, aiken or moodlexml</source>
        <translation>format d’exportation «&#xa0;%1&#xa0;» inconnu&#x202f;; utilisez gift, aiken ou moodlexml</translation>
    </message>
    <message>
        <source>usage: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;file&gt;] &lt;testfile&gt;</source>
        <translation>utilisation&#xa0;: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;fichier&gt;] &lt;fichier-test&gt;</translation>
    </message>
    <message>
        <source>unknown import format &quot;%1&quot;; use gift, aiken or kvtml</source>
        <translation>format d’importation «&#xa0;%1&#xa0;» inconnu&#x202f;; utilisez gift, aiken ou kvtml</translation>
    </message>
    <message>
        <source>usage: brinta --import &lt;gift|aiken|kvtml&gt; &lt;source&gt; &lt;testfile&gt;</source>
        <translation>utilisation&#xa0;: brinta --import &lt;gift|aiken|kvtml&gt; &lt;source&gt; &lt;fichier-test&gt;</translation>
    </message>
    <message numerus="yes">
        <source>the question is longer than %n characters</source>
        <translation>
            <numerusform>la question dépasse %n caractère</numerusform>
            <numerusform>la question dépasse %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a choice is longer than %n characters</source>
        <translation>
            <numerusform>un choix dépasse %n caractère</numerusform>
            <numerusform>un choix dépasse %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a block device or socket, which export does not write to)</source>
        <translation>%1 (un périphérique bloc ou une socket, où l’export n’écrit pas)</translation>
    </message>
    <message>
        <source>holds %1 questions to append; a test file holds at most %2</source>
        <translation>contient %1 questions à ajouter&#x202f;; un fichier de test en contient au plus %2</translation>
    </message>
    <message numerus="yes">
        <source>holds %1 questions; %n more would take it past the %2 a test file can hold</source>
        <translation>
            <numerusform>contient %1 questions&#x202f;; %n de plus dépasserait les %2 qu’un fichier de test peut contenir</numerusform>
            <numerusform>contient %1 questions&#x202f;; %n de plus dépasseraient les %2 qu’un fichier de test peut contenir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now holds %n questions; the test window takes only the first %1</source>
        <translation>
            <numerusform>contient désormais %n question&#x202f;; la fenêtre du test ne prend que les %1 premières</numerusform>
            <numerusform>contient désormais %n questions&#x202f;; la fenêtre du test ne prend que les %1 premières</numerusform>
        </translation>
    </message>
    <message>
        <source>a right answer is empty</source>
        <translation>une bonne réponse est vide</translation>
    </message>
    <message>
        <source>an empty choice was left out</source>
        <translation>un choix vide a été écarté</translation>
    </message>
    <message>
        <source>an answer gives partial credit (%1%); a test question has one right answer and no partial credit</source>
        <translation>une réponse donne une partie des points (%1&#x202f;%)&#x202f;; une question de test a une seule bonne réponse et pas de points partiels</translation>
    </message>
    <message>
        <source>a line longer than %1 bytes</source>
        <translation>une ligne de plus de %1 octets</translation>
    </message>
    <message>
        <source>the choices are lettered %1, not %2; ANSWER: %3 was taken by position, so &quot;%4&quot; is the right one</source>
        <translation>les choix sont repérés par %1 et non %2&#x202f;; ANSWER: %3 a été pris selon la position, la bonne réponse est donc «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>%1 (a folder, not a file)</source>
        <translation>%1 (un dossier, pas un fichier)</translation>
    </message>
    <message>
        <source>%1 (a device or FIFO, not a file)</source>
        <translation>%1 (un périphérique ou une FIFO, pas un fichier)</translation>
    </message>
    <message>
        <source>%1 (larger than %2 MiB)</source>
        <translation>%1 (plus de %2&#xa0;Mio)</translation>
    </message>
    <message>
        <source>the question and its answers take more than %1 bytes</source>
        <translation>la question et ses réponses occupent plus de %1 octets</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>des éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
</context>
<context>
    <name>frmBrinta</name>
    <message>
        <source>Brinta Testing Program</source>
        <translation>Brinta – Programme de tests</translation>
    </message>
    <message>
        <source>Brinta</source>
        <translation>Brinta</translation>
    </message>
    <message>
        <source>A schoolboy thinking at his desk</source>
        <translation>Un écolier réfléchit à son pupitre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation>&amp;Passer un test</translation>
    </message>
    <message>
        <source>Create Tests</source>
        <translation>Créer des tests</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Quitter le programme</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>Open file before taking a test.</source>
        <translation>Ouvrez un fichier avant de passer un test.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Ouvrez un fichier avant de créer un test.</translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Test Creator</source>
        <translation>Création de tests</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>&amp;Save Question</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Autre question</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Réponse 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Réponse 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Réponse 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Réponse 4</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Response 1 is correct</source>
        <translation>La réponse 1 est juste</translation>
    </message>
    <message>
        <source>Response 2 is correct</source>
        <translation>La réponse 2 est juste</translation>
    </message>
    <message>
        <source>Response 3 is correct</source>
        <translation>La réponse 3 est juste</translation>
    </message>
    <message>
        <source>Response 4 is correct</source>
        <translation>La réponse 4 est juste</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Fichier existant</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Question </translation>
    </message>
    <message>
        <source>Number of questions currently in the file is %1 You are on Question %2</source>
        <translation>Nombre de questions dans le fichier&#xa0;: %1   Vous en êtes à la question %2</translation>
    </message>
    <message>
        <source>You must supply an answer for the question.</source>
        <translation>Sélectionnez la bonne réponse à la question.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>yes</comment>
        <extracomment>The letter typed for &quot;yes&quot; to the question whether the file exists: the first letter of this language&apos;s yes.</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>n</source>
        <comment>no</comment>
        <extracomment>The letter typed for &quot;no&quot; to the question whether the file exists: the first letter of this language&apos;s no.</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>Is this an existing file (%1/%2)?</source>
        <translation>S’agit-il d’un fichier existant&#x202f;? (%1 = oui, %2 = non)</translation>
    </message>
    <message>
        <source>You must enter either a &apos;%1&apos; or &apos;%2&apos; answer</source>
        <translation>Répondez par «&#xa0;%1&#xa0;» (oui) ou par «&#xa0;%2&#xa0;» (non).</translation>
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
        <translation>Quitte le test</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Share of the answers given so far that were correct</source>
        <translation>Part des réponses justes parmi celles données jusqu’ici</translation>
    </message>
    <message>
        <source>Correct response number</source>
        <translation>Numéro de la bonne réponse</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Verdict on the last answer</source>
        <translation>Verdict sur la dernière réponse</translation>
    </message>
    <message>
        <source>Shows the next question</source>
        <translation>Affiche la question suivante</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Réponse 4</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Réponse 3</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Réponse 2</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Réponse 1</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Pick the correct response</source>
        <translation>Choisissez la bonne réponse</translation>
    </message>
    <message>
        <source>Pick response 4</source>
        <translation>Choisir la réponse 4</translation>
    </message>
    <message>
        <source>Pick response 3</source>
        <translation>Choisir la réponse 3</translation>
    </message>
    <message>
        <source>Pick response 2</source>
        <translation>Choisir la réponse 2</translation>
    </message>
    <message>
        <source>Pick response 1</source>
        <translation>Choisir la réponse 1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>End of file has been reached.  Call instructor to see your score.</source>
        <translation>La fin du fichier est atteinte.  Appelez votre professeur pour connaître votre note.</translation>
    </message>
    <message>
        <source>Select file first</source>
        <translation>Choisissez d’abord un fichier</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Question </translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>Please type your name.</source>
        <translation>Veuillez taper votre nom.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nom de l’élève</translation>
    </message>
</context>
<context>
    <name>reports::ResultsWindow</name>
    <message>
        <source>Brinta Results</source>
        <translation>Résultats Brinta</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Test&#xa0;:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Count &amp;every run</source>
        <translation>Compter &amp;chaque passage</translation>
    </message>
    <message>
        <source>Count every run, not only each student&apos;s first</source>
        <translation>Compter chaque passage, pas seulement le premier de chaque élève</translation>
    </message>
    <message>
        <source>Moodle counts only each student&apos;s first finished run by default: later runs may not meet the assumptions of the item analysis.</source>
        <translation>Par défaut, Moodle ne compte que le premier passage terminé de chaque élève&#xa0;: les passages suivants peuvent ne pas respecter les hypothèses de l’analyse des questions.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>Supprimer le &amp;passage...</translation>
    </message>
    <message>
        <source>Delete the selected run</source>
        <translation>Supprimer le passage sélectionné</translation>
    </message>
    <message>
        <source>Export Students as &amp;CSV...</source>
        <translation>Exporter les élèves en C&amp;SV...</translation>
    </message>
    <message>
        <source>Export the students table as CSV</source>
        <translation>Exporter le tableau des élèves en CSV</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>É&amp;lèves</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Bar chart of the facility index and the discriminative efficiency of each question</source>
        <translation>Diagramme en barres de l’indice de facilité et de l’efficacité discriminante de chaque question</translation>
    </message>
    <message>
        <source>Export Questions as CS&amp;V...</source>
        <translation>Exporter les questions en CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the questions table as CSV</source>
        <translation>Exporter le tableau des questions en CSV</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Export Summary as CS&amp;V...</source>
        <translation>Exporter la synthèse en CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the summary as CSV</source>
        <translation>Exporter la synthèse en CSV</translation>
    </message>
    <message>
        <source>S&amp;ummary</source>
        <translation>S&amp;ynthèse</translation>
    </message>
    <message>
        <source>Delete &amp;All Results of This Test...</source>
        <translation>Supprimer t&amp;ous les résultats de ce test...</translation>
    </message>
    <message>
        <source>Delete all results of this test</source>
        <translation>Supprimer tous les résultats de ce test</translation>
    </message>
    <message>
        <source>Export Report as PD&amp;F...</source>
        <translation>Exporter le rapport en P&amp;DF...</translation>
    </message>
    <message>
        <source>Export the report as PDF</source>
        <translation>Exporter le rapport en PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Type the authoring password to see the results.</source>
        <translation>Tapez le mot de passe de création de tests pour voir les résultats.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The results cannot be read: %1</source>
        <translation>Les résultats ne peuvent pas être lus&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n run(s), the last on %2)</source>
        <extracomment>A test in the list: its file, how many runs it has and when the last one started.</extracomment>
        <translation>
            <numerusform>%1 (%n passage, le dernier le %2)</numerusform>
            <numerusform>%1 (%n passages, le dernier le %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results have been recorded for %1.</source>
        <translation>Aucun résultat n’a été enregistré pour %1.</translation>
    </message>
    <message>
        <source>No results have been recorded yet.</source>
        <translation>Aucun résultat n’a encore été enregistré.</translation>
    </message>
    <message>
        <source>This test has no results.</source>
        <translation>Ce test n’a aucun résultat.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: each student&apos;s first finished run.</source>
        <translation>%1 passages comptés sur %2&#xa0;: le premier passage terminé de chaque élève.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: every finished run.</source>
        <translation>%1 passages comptés sur %2&#xa0;: chaque passage terminé.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d’écrire le fichier %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Export Students as CSV</source>
        <translation>Exporter les élèves en CSV</translation>
    </message>
    <message>
        <source>students.csv</source>
        <translation>eleves.csv</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Exporter les questions en CSV</translation>
    </message>
    <message>
        <source>questions.csv</source>
        <translation>questions.csv</translation>
    </message>
    <message>
        <source>Export Summary as CSV</source>
        <translation>Exporter la synthèse en CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <translation>synthese.csv</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Exporter le rapport en PDF</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <translation>rapport.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Résultats de %1</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossible d’écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Choose a run in the students table first.</source>
        <translation>Choisissez d’abord un passage dans le tableau des élèves.</translation>
    </message>
    <message>
        <source>Delete the run of %1 that started %2? This cannot be undone.</source>
        <translation>Supprimer le passage de %1 commencé le %2&#x202f;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The run could not be deleted: %1</source>
        <translation>Le passage n’a pas pu être supprimé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n run(s) of %1? This cannot be undone.</source>
        <translation>
            <numerusform>Supprimer %n passage de %1&#x202f;? Cette action est irréversible.</numerusform>
            <numerusform>Supprimer les %n passages de %1&#x202f;? Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be deleted: %1</source>
        <translation>Les résultats n’ont pas pu être supprimés&#xa0;: %1</translation>
    </message>
</context>
</TS>
