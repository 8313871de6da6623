<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Crea tests de opción múltiple para la clase y permite hacerlos.
Sin opciones, abre la ventana principal.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Ask twice, without echo, for a new authoring password and store a salted hash of it in ~/.config/brinta/brinta.conf. The password itself is never stored.</source>
        <translation>Pide dos veces, sin mostrarla, una nueva contraseña para crear tests y guarda su hash con sal en ~/.config/brinta/brinta.conf. La contraseña en sí nunca se guarda.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconocido «%1».</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>no hay ninguna pantalla donde abrir las ventanas; defina DISPLAY o WAYLAND_DISPLAY, o elija una plataforma con -platform o QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>With --set-author-password, --results-store or --ask-student-name: store the setting for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then wins over each user&apos;s own.</source>
        <translation>Con --set-author-password, --results-store o --ask-student-name: guarda el ajuste para todos los usuarios de este ordenador en /etc/xdg/brinta/brinta.conf (requiere permisos de administrador). Prevalece entonces sobre el ajuste propio de cada usuario.</translation>
    </message>
    <message>
        <source>--set-author-password goes alone.</source>
        <translation>--set-author-password se usa solo.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system solo se usa junto con --set-author-password, --results-store o --ask-student-name.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Type mismatch error</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Bad File Name or Number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Modo de archivo incorrecto</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>El archivo ya está abierto</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>Error de E/S en el dispositivo</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Bad Record Length</source>
        <translation>Longitud de registro incorrecta</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input Past End</source>
        <translation>Se ha leído más allá del final del archivo</translation>
    </message>
    <message>
        <source>Bad Record Number</source>
        <translation>Número de registro incorrecto</translation>
    </message>
    <message>
        <source>Bad File Name</source>
        <translation>Nombre de archivo incorrecto</translation>
    </message>
    <message>
        <source>That device appears unavailable</source>
        <translation>Parece que el dispositivo no está disponible</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Disk is not ready.  Insert disk in the drive and close the door.</source>
        <translation>El disco no está listo.  Inserte el disco en la unidad y cierre la tapa.</translation>
    </message>
    <message>
        <source>Can&apos;t Rename with Different Drive</source>
        <translation>No se puede cambiar el nombre a otra unidad</translation>
    </message>
    <message>
        <source>Path/File Access Error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <source>Undetermined error = %1</source>
        <translation>Error indeterminado = %1</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>The authoring password was not changed.</source>
        <translation>La contraseña para crear tests no se ha cambiado.</translation>
    </message>
    <message>
        <source>A classroom-wide password in %1 alone unlocks authoring; an administrator changes it with --system.</source>
        <translation>Solo la contraseña común a todos los usuarios, en %1, desbloquea la creación de tests; un administrador la cambia con --system.</translation>
    </message>
    <message>
        <source>Cannot write %1: the classroom-wide password needs an administrator (for example sudo).</source>
        <translation>No se puede escribir en %1: la contraseña común a todos los usuarios requiere permisos de administrador (por ejemplo, con sudo).</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source>New authoring password: </source>
        <translation>Nueva contraseña para crear tests: </translation>
    </message>
    <message>
        <source>Repeat it: </source>
        <translation>Repítala: </translation>
    </message>
    <message>
        <source>No password was entered.</source>
        <translation>No se ha introducido ninguna contraseña.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>Las dos entradas no coinciden.</translation>
    </message>
    <message>
        <source>The password is too long.</source>
        <translation>La contraseña es demasiado larga.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>No se han podido guardar los ajustes.</translation>
    </message>
    <message>
        <source>The classroom-wide authoring password has been changed in %1.</source>
        <translation>La contraseña para crear tests común a todos los usuarios se ha cambiado en %1.</translation>
    </message>
    <message>
        <source>The authoring password has been changed.</source>
        <translation>La contraseña para crear tests se ha cambiado.</translation>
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
        <translation>En curso</translation>
    </message>
    <message>
        <source>End reached</source>
        <translation>Final alcanzado</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abandonado</translation>
    </message>
    <message>
        <source>Window closed</source>
        <translation>Ventana cerrada</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A run&apos;s duration: minutes and seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Comienzo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Cómo terminó</translation>
    </message>
    <message>
        <source>In the statistics</source>
        <translation>En las estadísticas</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <extracomment>The count of a response, marked as the right one.</extracomment>
        <translation>%1 (correcta)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Facility index</source>
        <translation>Índice de facilidad</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación típica</translation>
    </message>
    <message>
        <source>Random guess score</source>
        <translation>Puntuación por azar</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Índice de discriminación</translation>
    </message>
    <message>
        <source>Discriminative efficiency</source>
        <translation>Eficiencia discriminativa</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Respuesta 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Respuesta 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Respuesta 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Respuesta 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Runs counted</source>
        <translation>Intentos contados</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Nota media</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Nota mediana</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtosis</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency</source>
        <translation>Coeficiente de consistencia interna</translation>
    </message>
    <message>
        <source>Error ratio</source>
        <translation>Tasa de error</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Error estándar</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultados de %1</translation>
    </message>
    <message>
        <source>The statistics count each student&apos;s first finished run.</source>
        <translation>Las estadísticas cuentan el primer intento terminado de cada alumno.</translation>
    </message>
    <message>
        <source>The statistics count every finished run.</source>
        <translation>Las estadísticas cuentan cada intento terminado.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Facility index and discriminative efficiency</source>
        <translation>Índice de facilidad y eficiencia discriminativa</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>brinta: cannot write %1</source>
        <translation>brinta: no se puede escribir %1</translation>
    </message>
    <message>
        <source>Results are now kept in %1.</source>
        <translation>Los resultados se guardan ahora en %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s own setting names another store, and it wins over yours.</source>
        <translation>El ajuste propio de este ordenador indica otro almacén de resultados, y prevalece sobre el suyo.</translation>
    </message>
    <message>
        <source>Begin now asks for the student&apos;s name.</source>
        <translation>«Empezar» pide ahora el nombre del alumno.</translation>
    </message>
    <message>
        <source>Begin no longer asks for the student&apos;s name.</source>
        <translation>«Empezar» ya no pide el nombre del alumno.</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <translation>brinta: %1</translation>
    </message>
    <message>
        <source>The results tables and the roles brinta_student and brinta_teacher are ready.</source>
        <translation>Las tablas de resultados y los roles brinta_student y brinta_teacher están listos.</translation>
    </message>
    <message>
        <source>brinta: standard output: %1</source>
        <translation>brinta: salida estándar: %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1: mayor de %2 MiB</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s) added, %2 already recorded.</source>
        <translation>
            <numerusform>%1: %n respuesta añadida, %2 ya registradas.</numerusform>
            <numerusform>%1: %n respuestas añadidas, %2 ya registradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the results of every run in &lt;location&gt;: an SQLite file, a postgresql:// URI (credentials from ~/.pgpass or pg_service.conf, never in the URI), or default (a private file in your data folder). With --system, for every user of this computer.</source>
        <translation>Guarda los resultados de cada intento en &lt;ubicación&gt;: un archivo SQLite, una URI postgresql:// (credenciales de ~/.pgpass o pg_service.conf, nunca en la URI) o default (un archivo privado en su carpeta de datos). Con --system, para todos los usuarios de este ordenador.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>ubicación</translation>
    </message>
    <message>
        <source>on: Begin asks for the student&apos;s name (for shared accounts); off: the account&apos;s name is used. With --system, for every user.</source>
        <translation>on: «Empezar» pide el nombre del alumno (para cuentas compartidas); off: se usa el nombre de la cuenta. Con --system, para todos los usuarios.</translation>
    </message>
    <message>
        <source>As a database administrator: create the results tables and the roles brinta_student (adds runs, reads nothing) and brinta_teacher (reads and deletes) in the PostgreSQL database &lt;uri&gt;.</source>
        <translation>Como administrador de la base de datos: crea las tablas de resultados y los roles brinta_student (añade intentos, no lee nada) y brinta_teacher (lee y elimina) en la base de datos PostgreSQL &lt;uri&gt;.</translation>
    </message>
    <message>
        <source>uri</source>
        <translation>uri</translation>
    </message>
    <message>
        <source>Print the recorded runs or answers of &lt;testfile&gt; as CSV.</source>
        <translation>Escribe como CSV los intentos o las respuestas registrados de &lt;archivo-test&gt;.</translation>
    </message>
    <message>
        <source>With --results-csv questions or summary: count every finished run, not only each student&apos;s first.</source>
        <translation>Con --results-csv questions o summary: cuenta cada intento terminado, no solo el primero de cada alumno.</translation>
    </message>
    <message>
        <source>Add the answers of a CSV file in the answers format to the results (each run&apos;s answer counts once).</source>
        <translation>Añade a los resultados las respuestas de un archivo CSV en el formato answers (la respuesta de cada intento cuenta una sola vez).</translation>
    </message>
    <message>
        <source>file.csv</source>
        <translation>archivo.csv</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 no se pueden usar juntos.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system solo se usa junto con --set-author-password, --results-store o --ask-student-name.</translation>
    </message>
    <message>
        <source>--all-runs goes only with --results-csv questions or summary.</source>
        <translation>--all-runs solo se usa junto con --results-csv questions o summary.</translation>
    </message>
    <message>
        <source>Unknown CSV format &apos;%1&apos;; use %2.</source>
        <translation>Formato CSV desconocido «%1»; use %2.</translation>
    </message>
    <message>
        <source>Usage: brinta --results-csv %1 &lt;testfile&gt;</source>
        <translation>uso: brinta --results-csv %1 &lt;archivo-test&gt;</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconocido «%1».</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI.</source>
        <translation>--results-setup necesita una URI postgresql://.</translation>
    </message>
    <message>
        <source>--ask-student-name takes on or off.</source>
        <translation>--ask-student-name admite on u off.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>text after a quoted field</source>
        <translation>texto después de un campo entre comillas</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>unas comillas dentro de un campo que no está entre comillas</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>un retorno de carro sin salto de línea</translation>
    </message>
    <message>
        <source>the header is not: %1</source>
        <translation>la cabecera no es: %1</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 campos donde la cabecera tiene %2</translation>
    </message>
    <message>
        <source>run_id is not 32 lower-case hexadecimal digits</source>
        <translation>run_id no son 32 dígitos hexadecimales en minúscula</translation>
    </message>
    <message>
        <source>test_file is empty</source>
        <translation>test_file está vacío</translation>
    </message>
    <message>
        <source>started is not an ISO 8601 time with a zone</source>
        <translation>started no es una hora ISO 8601 con zona horaria</translation>
    </message>
    <message>
        <source>ended and ended_by must both be given or both be empty</source>
        <translation>ended y ended_by deben indicarse los dos o quedar los dos vacíos</translation>
    </message>
    <message>
        <source>ended_by is not end, quit or closed</source>
        <translation>ended_by no es end, quit ni closed</translation>
    </message>
    <message>
        <source>ended is not an ISO 8601 time with a zone</source>
        <translation>ended no es una hora ISO 8601 con zona horaria</translation>
    </message>
    <message>
        <source>position is not a number from 1</source>
        <translation>position no es un número a partir de 1</translation>
    </message>
    <message>
        <source>right is not a response number 1 to 4 (or 0)</source>
        <translation>right no es un número de respuesta del 1 al 4 (o 0)</translation>
    </message>
    <message>
        <source>chosen is not a response number 1 to 4</source>
        <translation>chosen no es un número de respuesta del 1 al 4</translation>
    </message>
    <message>
        <source>correct is not 1 or 0</source>
        <translation>correct no es 1 ni 0</translation>
    </message>
    <message>
        <source>correct is %1 but right is %2 and chosen is %3</source>
        <translation>correct es %1, pero right es %2 y chosen es %3</translation>
    </message>
    <message>
        <source>seconds is not a number of seconds</source>
        <translation>seconds no es un número de segundos</translation>
    </message>
    <message>
        <source>question_hash does not match the question, its responses and right</source>
        <translation>question_hash no coincide con la pregunta, sus respuestas y right</translation>
    </message>
    <message>
        <source>the run&apos;s fields differ from its line %1</source>
        <translation>los campos del intento difieren de los de su línea %1</translation>
    </message>
    <message>
        <source>position %1 of this run is also on line %2</source>
        <translation>la posición %1 de este intento también está en la línea %2</translation>
    </message>
</context>
<context>
    <name>ResultsLoader</name>
    <message>
        <source>The results module cannot be loaded (%1).</source>
        <translation>No se puede cargar el módulo de resultados (%1).</translation>
    </message>
    <message>
        <source>The results module lacks %1.</source>
        <translation>Al módulo de resultados le falta %1.</translation>
    </message>
</context>
<context>
    <name>ResultsSettings</name>
    <message>
        <source>&quot;%1&quot; is not a PostgreSQL connection URI (postgresql://host/database).</source>
        <translation>«%1» no es una URI de conexión de PostgreSQL (postgresql://servidor/base_de_datos).</translation>
    </message>
    <message>
        <source>The URI carries a password. Brinta keeps no database passwords: put it in the account&apos;s ~/.pgpass (mode 0600) or in a pg_service.conf entry, where only libpq reads it.</source>
        <translation>La URI lleva una contraseña. Brinta no guarda contraseñas de bases de datos: póngala en el ~/.pgpass de la cuenta (modo 0600) o en una entrada de pg_service.conf, que solo lee libpq.</translation>
    </message>
    <message>
        <source>The URI&apos;s parameter &quot;%1&quot; is not one Brinta can pass on.</source>
        <translation>Brinta no puede transmitir el parámetro «%1» de la URI.</translation>
    </message>
    <message>
        <source>Name a file, a postgresql:// URI or default.</source>
        <translation>Indique un archivo, una URI postgresql:// o default.</translation>
    </message>
    <message>
        <source>The results store &quot;%1&quot; is not an absolute path.</source>
        <translation>El almacén de resultados «%1» no es una ruta absoluta.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: no se puede crear la carpeta: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1: the Qt SQL driver %2 is not installed</source>
        <translation>%1: el controlador Qt SQL %2 no está instalado</translation>
    </message>
    <message>
        <source>%1: cannot use a write-ahead log</source>
        <translation>%1: no se puede usar un registro de escritura anticipada</translation>
    </message>
    <message>
        <source>%1 holds results of a newer Brinta (schema %2; this one knows %3)</source>
        <translation>%1 contiene resultados de un Brinta más reciente (esquema %2; este conoce el %3)</translation>
    </message>
    <message>
        <source>%1 has no results schema of this version; an administrator runs brinta --results-setup</source>
        <translation>%1 no tiene un esquema de resultados de esta versión; un administrador debe ejecutar brinta --results-setup</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI</source>
        <translation>--results-setup necesita una URI postgresql://</translation>
    </message>
    <message>
        <source>%1: the answers of run %2 cannot be read</source>
        <translation>%1: no se pueden leer las respuestas del intento %2</translation>
    </message>
    <message>
        <source>%1: stopped as the program ends</source>
        <translation>%1: detenido al cerrarse el programa</translation>
    </message>
</context>
<context>
    <name>ResultsWindowLoader</name>
    <message>
        <source>Open the results window, after the authoring password: each student&apos;s score and how each question did, for the test file given after the option or one chosen in the window.</source>
        <translation>Abre la ventana de resultados, tras la contraseña para crear tests: la nota de cada alumno y cómo ha funcionado cada pregunta, para el archivo de test indicado tras la opción o uno elegido en la ventana.</translation>
    </message>
    <message>
        <source>--results takes one test file at most.</source>
        <translation>--results admite como mucho un archivo de test.</translation>
    </message>
    <message>
        <source>%1 has no entry point</source>
        <translation>%1 no tiene punto de entrada</translation>
    </message>
    <message>
        <source>The results window cannot be loaded (%1).</source>
        <translation>No se puede cargar la ventana de resultados (%1).</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>is the test file itself; choose another output file</source>
        <translation>es el propio archivo de test; elija otro archivo de salida</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>No se ha exportado nada.</translation>
    </message>
    <message>
        <source>not exported: %1</source>
        <translation>no exportada: %1</translation>
    </message>
    <message>
        <source>is the test file itself</source>
        <translation>es el propio archivo de test</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>omitida: %1</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>no contiene ninguna pregunta</translation>
    </message>
    <message>
        <source>Write the questions of &lt;testfile&gt; in the format gift, aiken or moodlexml.</source>
        <translation>Escribe las preguntas de &lt;archivo-test&gt; en el formato gift, aiken o moodlexml.</translation>
    </message>
    <message>
        <source>With --export: write to &lt;file&gt; instead of standard output.</source>
        <translation>Con --export: escribe en &lt;archivo&gt; en lugar de en la salida estándar.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Append the multiple-choice questions of &lt;source&gt; (gift, aiken or kvtml) to &lt;testfile&gt;.</source>
        <translation>Añade las preguntas de opción múltiple de &lt;origen&gt; (gift, aiken o kvtml) al final de &lt;archivo-test&gt;.</translation>
    </message>
    <message>
        <source>its answer field names no response that holds text</source>
        <translation>su campo de respuesta no señala ninguna respuesta con texto</translation>
    </message>
    <message>
        <source>fewer than two responses with text</source>
        <translation>menos de dos respuestas con texto</translation>
    </message>
    <message>
        <source>a response holds &quot;-&gt;&quot;, which GIFT reads as a matching question</source>
        <translation>una respuesta contiene «-&gt;», que GIFT interpreta como una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>a response starts like %50%, which GIFT reads as a weight</source>
        <translation>una respuesta empieza como %50%, que GIFT interpreta como una ponderación</translation>
    </message>
    <message>
        <source>exported without a right answer: %1</source>
        <translation>exportada sin respuesta correcta: %1</translation>
    </message>
    <message>
        <source>Aiken needs a right answer, and %1</source>
        <translation>Aiken necesita una respuesta correcta, pero %1</translation>
    </message>
    <message>
        <source>the question text is empty, which Aiken cannot hold</source>
        <translation>el texto de la pregunta está vacío, y Aiken no lo admite</translation>
    </message>
    <message>
        <source>the question text starts like an Aiken choice or answer line</source>
        <translation>el texto de la pregunta empieza como una línea de opción o de respuesta de Aiken</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>no response holds text</source>
        <translation>ninguna respuesta contiene texto</translation>
    </message>
    <message>
        <source>more than four choices; a test question has four responses</source>
        <translation>más de cuatro opciones; una pregunta de test tiene cuatro respuestas</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>menos de dos opciones</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>más de una respuesta correcta</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>ninguna respuesta correcta</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una pregunta de ensayo</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una pregunta numérica</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <translation>una pregunta de verdadero/falso</translation>
    </message>
    <message>
        <source>answers that do not start with ~ or =</source>
        <translation>respuestas que no empiezan por ~ ni por =</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>una pregunta de respuesta corta</translation>
    </message>
    <message>
        <source>a question title without its closing ::</source>
        <translation>un título de pregunta sin su :: de cierre</translation>
    </message>
    <message>
        <source>a description, with no answers</source>
        <translation>una descripción, sin respuestas</translation>
    </message>
    <message>
        <source>answers opened with { but never closed with }</source>
        <translation>respuestas abiertas con { pero nunca cerradas con }</translation>
    </message>
    <message>
        <source>choices without a question</source>
        <translation>opciones sin pregunta</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>la línea ANSWER no indica ninguna opción</translation>
    </message>
    <message>
        <source>no ANSWER line, so no right answer</source>
        <translation>no hay línea ANSWER, así que no hay respuesta correcta</translation>
    </message>
    <message>
        <source>not a KVTML version 2 file</source>
        <translation>no es un archivo KVTML de la versión 2</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML mal formado: %1</translation>
    </message>
    <message>
        <source>an entry without a term</source>
        <translation>una entrada sin término</translation>
    </message>
    <message>
        <source>an entry without a meaning</source>
        <translation>una entrada sin significado</translation>
    </message>
    <message>
        <source>fewer than three other meanings to serve as wrong responses</source>
        <translation>menos de tres significados más que sirvan de respuestas incorrectas</translation>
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
            <numerusform>%n pregunta exportada</numerusform>
            <numerusform>%n preguntas exportadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not exported</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n sin exportar</numerusform>
            <numerusform>%n sin exportar</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing appended.</source>
        <translation>no se ha añadido nada.</translation>
    </message>
    <message numerus="yes">
        <source>nothing appended, %n skipped.</source>
        <comment>questions</comment>
        <translation>
            <numerusform>no se ha añadido nada, %n omitida.</numerusform>
            <numerusform>no se ha añadido nada, %n omitidas.</numerusform>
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
            <numerusform>%n pregunta añadida</numerusform>
            <numerusform>%n preguntas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>--export and --import cannot be used together</source>
        <translation>--export y --import no se pueden usar juntos</translation>
    </message>
    <message>
        <source>unknown export format &quot;%1&quot;; use gift, aiken or moodlexml</source>
        <translation>formato de exportación «%1» desconocido; use gift, aiken o moodlexml</translation>
    </message>
    <message>
        <source>usage: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;file&gt;] &lt;testfile&gt;</source>
        <translation>uso: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;archivo&gt;] &lt;archivo-test&gt;</translation>
    </message>
    <message>
        <source>unknown import format &quot;%1&quot;; use gift, aiken or kvtml</source>
        <translation>formato de importación «%1» desconocido; use gift, aiken o kvtml</translation>
    </message>
    <message>
        <source>usage: brinta --import &lt;gift|aiken|kvtml&gt; &lt;source&gt; &lt;testfile&gt;</source>
        <translation>uso: brinta --import &lt;gift|aiken|kvtml&gt; &lt;origen&gt; &lt;archivo-test&gt;</translation>
    </message>
    <message numerus="yes">
        <source>the question is longer than %n characters</source>
        <translation>
            <numerusform>la pregunta tiene más de %n carácter</numerusform>
            <numerusform>la pregunta tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a choice is longer than %n characters</source>
        <translation>
            <numerusform>una opción tiene más de %n carácter</numerusform>
            <numerusform>una opción tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a block device or socket, which export does not write to)</source>
        <translation>%1 (un dispositivo de bloques o un socket, en los que la exportación no escribe)</translation>
    </message>
    <message>
        <source>holds %1 questions to append; a test file holds at most %2</source>
        <translation>contiene %1 preguntas para añadir; un archivo de test admite como mucho %2</translation>
    </message>
    <message numerus="yes">
        <source>holds %1 questions; %n more would take it past the %2 a test file can hold</source>
        <translation>
            <numerusform>contiene %1 preguntas; %n más superaría las %2 que admite un archivo de test</numerusform>
            <numerusform>contiene %1 preguntas; %n más superarían las %2 que admite un archivo de test</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now holds %n questions; the test window takes only the first %1</source>
        <translation>
            <numerusform>ahora contiene %n pregunta; la ventana del test solo toma las primeras %1</numerusform>
            <numerusform>ahora contiene %n preguntas; la ventana del test solo toma las primeras %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a right answer is empty</source>
        <translation>una respuesta correcta está vacía</translation>
    </message>
    <message>
        <source>an empty choice was left out</source>
        <translation>se ha omitido una opción vacía</translation>
    </message>
    <message>
        <source>an answer gives partial credit (%1%); a test question has one right answer and no partial credit</source>
        <translation>una respuesta da puntuación parcial (%1&#xa0;%); una pregunta del test tiene una sola respuesta correcta y sin puntuación parcial</translation>
    </message>
    <message>
        <source>a line longer than %1 bytes</source>
        <translation>una línea de más de %1 bytes</translation>
    </message>
    <message>
        <source>the choices are lettered %1, not %2; ANSWER: %3 was taken by position, so &quot;%4&quot; is the right one</source>
        <translation>las opciones están marcadas con %1, no con %2; ANSWER: %3 se tomó por posición, así que la correcta es «%4»</translation>
    </message>
    <message>
        <source>%1 (a folder, not a file)</source>
        <translation>%1 (una carpeta, no un archivo)</translation>
    </message>
    <message>
        <source>%1 (a device or FIFO, not a file)</source>
        <translation>%1 (un dispositivo o FIFO, no un archivo)</translation>
    </message>
    <message>
        <source>%1 (larger than %2 MiB)</source>
        <translation>%1 (mayor de %2 MiB)</translation>
    </message>
    <message>
        <source>the question and its answers take more than %1 bytes</source>
        <translation>la pregunta y sus respuestas ocupan más de %1 bytes</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementos anidados a más de %1 niveles</translation>
    </message>
</context>
<context>
    <name>frmBrinta</name>
    <message>
        <source>Brinta Testing Program</source>
        <translation>Brinta – Programa de tests</translation>
    </message>
    <message>
        <source>Brinta</source>
        <translation>Brinta</translation>
    </message>
    <message>
        <source>A schoolboy thinking at his desk</source>
        <translation>Un alumno pensando en su pupitre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir archivo</translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation>&amp;Hacer el test</translation>
    </message>
    <message>
        <source>Create Tests</source>
        <translation>Crear tests</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Salir del programa</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>Open file before taking a test.</source>
        <translation>Abra un archivo antes de hacer un test.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Abra un archivo antes de crear un test.</translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Test Creator</source>
        <translation>Crear tests</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>&amp;Save Question</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nueva pregunta</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Respuesta 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Respuesta 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Respuesta 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Respuesta 4</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Response 1 is correct</source>
        <translation>La respuesta 1 es la correcta</translation>
    </message>
    <message>
        <source>Response 2 is correct</source>
        <translation>La respuesta 2 es la correcta</translation>
    </message>
    <message>
        <source>Response 3 is correct</source>
        <translation>La respuesta 3 es la correcta</translation>
    </message>
    <message>
        <source>Response 4 is correct</source>
        <translation>La respuesta 4 es la correcta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Archivo existente</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <source>Number of questions currently in the file is %1 You are on Question %2</source>
        <translation>Preguntas en el archivo: %1   Está en la pregunta %2</translation>
    </message>
    <message>
        <source>You must supply an answer for the question.</source>
        <translation>Marque la respuesta correcta de la pregunta.</translation>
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
        <translation>¿Es un archivo que ya existe? (%1 = sí, %2 = no)</translation>
    </message>
    <message>
        <source>You must enter either a &apos;%1&apos; or &apos;%2&apos; answer</source>
        <translation>Responda «%1» (sí) o «%2» (no).</translation>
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
        <translation>Abandona el test</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Share of the answers given so far that were correct</source>
        <translation>Porcentaje de respuestas correctas hasta ahora</translation>
    </message>
    <message>
        <source>Correct response number</source>
        <translation>Número de la respuesta correcta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Verdict on the last answer</source>
        <translation>Resultado de la última respuesta</translation>
    </message>
    <message>
        <source>Shows the next question</source>
        <translation>Muestra la pregunta siguiente</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Respuesta 4</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Respuesta 3</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Respuesta 2</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Respuesta 1</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Pick the correct response</source>
        <translation>Elija la respuesta correcta</translation>
    </message>
    <message>
        <source>Pick response 4</source>
        <translation>Elegir la respuesta 4</translation>
    </message>
    <message>
        <source>Pick response 3</source>
        <translation>Elegir la respuesta 3</translation>
    </message>
    <message>
        <source>Pick response 2</source>
        <translation>Elegir la respuesta 2</translation>
    </message>
    <message>
        <source>Pick response 1</source>
        <translation>Elegir la respuesta 1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>End of file has been reached.  Call instructor to see your score.</source>
        <translation>Se ha llegado al final del archivo.  Llame a su profesor para ver su nota.</translation>
    </message>
    <message>
        <source>Select file first</source>
        <translation>Seleccione primero un archivo</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <source>Please type your name.</source>
        <translation>Escriba su nombre, por favor.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nombre del alumno</translation>
    </message>
</context>
<context>
    <name>reports::ResultsWindow</name>
    <message>
        <source>Brinta Results</source>
        <translation>Resultados de Brinta</translation>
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
        <translation>Contar &amp;cada intento</translation>
    </message>
    <message>
        <source>Count every run, not only each student&apos;s first</source>
        <translation>Contar cada intento, no solo el primero de cada alumno</translation>
    </message>
    <message>
        <source>Moodle counts only each student&apos;s first finished run by default: later runs may not meet the assumptions of the item analysis.</source>
        <translation>Moodle cuenta por defecto solo el primer intento terminado de cada alumno: los intentos posteriores pueden no cumplir los supuestos del análisis de preguntas.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>&amp;Eliminar intento...</translation>
    </message>
    <message>
        <source>Delete the selected run</source>
        <translation>Eliminar el intento seleccionado</translation>
    </message>
    <message>
        <source>Export Students as &amp;CSV...</source>
        <translation>Exportar alumnos como C&amp;SV...</translation>
    </message>
    <message>
        <source>Export the students table as CSV</source>
        <translation>Exportar la tabla de alumnos como CSV</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>A&amp;lumnos</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Bar chart of the facility index and the discriminative efficiency of each question</source>
        <translation>Gráfico de barras del índice de facilidad y la eficiencia discriminativa de cada pregunta</translation>
    </message>
    <message>
        <source>Export Questions as CS&amp;V...</source>
        <translation>Exportar preguntas como CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the questions table as CSV</source>
        <translation>Exportar la tabla de preguntas como CSV</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Preguntas</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Export Summary as CS&amp;V...</source>
        <translation>Exportar resumen como CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the summary as CSV</source>
        <translation>Exportar el resumen como CSV</translation>
    </message>
    <message>
        <source>S&amp;ummary</source>
        <translation>Res&amp;umen</translation>
    </message>
    <message>
        <source>Delete &amp;All Results of This Test...</source>
        <translation>Eliminar t&amp;odos los resultados de este test...</translation>
    </message>
    <message>
        <source>Delete all results of this test</source>
        <translation>Eliminar todos los resultados de este test</translation>
    </message>
    <message>
        <source>Export Report as PD&amp;F...</source>
        <translation>Exportar informe como PD&amp;F...</translation>
    </message>
    <message>
        <source>Export the report as PDF</source>
        <translation>Exportar el informe como PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Type the authoring password to see the results.</source>
        <translation>Escriba la contraseña de creación de tests para ver los resultados.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The results cannot be read: %1</source>
        <translation>No se pueden leer los resultados: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n run(s), the last on %2)</source>
        <extracomment>A test in the list: its file, how many runs it has and when the last one started.</extracomment>
        <translation>
            <numerusform>%1 (%n intento, el último el %2)</numerusform>
            <numerusform>%1 (%n intentos, el último el %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results have been recorded for %1.</source>
        <translation>No hay resultados registrados de %1.</translation>
    </message>
    <message>
        <source>No results have been recorded yet.</source>
        <translation>Todavía no hay resultados registrados.</translation>
    </message>
    <message>
        <source>This test has no results.</source>
        <translation>Este test no tiene resultados.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: each student&apos;s first finished run.</source>
        <translation>%1 de %2 intentos contados: el primer intento terminado de cada alumno.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: every finished run.</source>
        <translation>%1 de %2 intentos contados: cada intento terminado.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Export Students as CSV</source>
        <translation>Exportar alumnos como CSV</translation>
    </message>
    <message>
        <source>students.csv</source>
        <translation>alumnos.csv</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Exportar preguntas como CSV</translation>
    </message>
    <message>
        <source>questions.csv</source>
        <translation>preguntas.csv</translation>
    </message>
    <message>
        <source>Export Summary as CSV</source>
        <translation>Exportar resumen como CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <translation>resumen.csv</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Exportar informe como PDF</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <translation>informe.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultados de %1</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Choose a run in the students table first.</source>
        <translation>Elija primero un intento en la tabla de alumnos.</translation>
    </message>
    <message>
        <source>Delete the run of %1 that started %2? This cannot be undone.</source>
        <translation>¿Eliminar el intento de %1 que empezó el %2? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The run could not be deleted: %1</source>
        <translation>No se pudo eliminar el intento: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n run(s) of %1? This cannot be undone.</source>
        <translation>
            <numerusform>¿Eliminar %n intento de %1? No se puede deshacer.</numerusform>
            <numerusform>¿Eliminar los %n intentos de %1? No se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be deleted: %1</source>
        <translation>No se pudieron eliminar los resultados: %1</translation>
    </message>
</context>
</TS>
