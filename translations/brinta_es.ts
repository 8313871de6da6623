<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Escribir tests de opción múltiple para la clase y hacerlos.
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
        <translation>Pide dos veces, sin mostrarla, una nueva contraseña para crear tests y guarda un hash con sal de ella en ~/.config/brinta/brinta.conf. La contraseña en sí nunca se guarda.</translation>
    </message>
    <message>
        <source>With --set-author-password: store the password for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then replaces each user&apos;s own password.</source>
        <translation>Con --set-author-password: guarda la contraseña para todos los usuarios de este ordenador en /etc/xdg/brinta/brinta.conf (requiere permisos de administrador). Sustituye entonces la contraseña propia de cada usuario.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconocido «%1».</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password.</source>
        <translation>--system solo se usa junto con --set-author-password.</translation>
    </message>
    <message>
        <source>brinta: no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>brinta: no hay ninguna pantalla donde abrir las ventanas; defina DISPLAY o WAYLAND_DISPLAY, o elija una plataforma con -platform o QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>brinta: this build cannot store a password for every user.
</source>
        <translation>brinta: esta versión del programa no puede guardar una contraseña para todos los usuarios.
</translation>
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
        <translation>El disco no está preparado.  Inserte el disco en la unidad y cierre la tapa.</translation>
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
        <translation>Error no determinado = %1</translation>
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
        <translation>Abra primero un archivo antes de hacer un test.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Abra primero un archivo antes de crear un test.</translation>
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
        <translation>Clave</translation>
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
        <translation>Clave incorrecta</translation>
    </message>
    <message>
        <source>Is this an existing file (y/n)?</source>
        <translation>¿Es un archivo que ya existe? (y = sí, n = no)</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Archivo existente</translation>
    </message>
    <message>
        <source>You must enter either a &apos;Y&apos; or &apos;N&apos; answer</source>
        <translation>Responda con «Y» (sí) o con «N» (no).</translation>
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
        <translation>Parte de las respuestas dadas hasta ahora que fueron correctas</translation>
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
</context>
</TS>
