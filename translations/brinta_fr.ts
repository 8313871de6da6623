<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Écrire des tests à choix multiple pour la classe et les faire passer.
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
        <source>With --set-author-password: store the password for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then replaces each user&apos;s own password.</source>
        <translation>Avec --set-author-password : enregistre le mot de passe pour tous les utilisateurs de cet ordinateur dans /etc/xdg/brinta/brinta.conf (droits d’administrateur nécessaires). Il remplace alors le mot de passe propre à chaque utilisateur.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argument inconnu « %1 ».</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password.</source>
        <translation>--system ne s’emploie qu’avec --set-author-password.</translation>
    </message>
    <message>
        <source>brinta: no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>brinta : aucun écran où ouvrir les fenêtres ; définissez DISPLAY ou WAYLAND_DISPLAY, ou choisissez une plateforme avec -platform ou QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>brinta: this build cannot store a password for every user.
</source>
        <translation>brinta : cette version du programme ne peut pas enregistrer de mot de passe pour tous les utilisateurs.
</translation>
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
        <translation>Ouvrez d’abord un fichier avant de passer un test.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Ouvrez d’abord un fichier avant de créer un test.</translation>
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
        <translation>Code</translation>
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
        <translation>&amp;Nouvelle</translation>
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
        <translation>Code incorrect</translation>
    </message>
    <message>
        <source>Is this an existing file (y/n)?</source>
        <translation>S’agit-il d’un fichier existant ? (y = oui, n = non)</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Fichier existant</translation>
    </message>
    <message>
        <source>You must enter either a &apos;Y&apos; or &apos;N&apos; answer</source>
        <translation>Répondez par « Y » (oui) ou par « N » (non).</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Question </translation>
    </message>
    <message>
        <source>Number of questions currently in the file is %1 You are on Question %2</source>
        <translation>Nombre de questions dans le fichier : %1   Vous en êtes à la question %2</translation>
    </message>
    <message>
        <source>You must supply an answer for the question.</source>
        <translation>Cochez la bonne réponse à la question.</translation>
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
</context>
</TS>
