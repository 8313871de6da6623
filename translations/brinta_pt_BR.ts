<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Write classroom multiple-choice tests and take them.
Without an option, opens the main window.</source>
        <translation>Cria testes de múltipla escolha para a turma e os aplica.
Sem opções, abre a janela principal.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>Ask twice, without echo, for a new authoring password and store a salted hash of it in ~/.config/brinta/brinta.conf. The password itself is never stored.</source>
        <translation>Pede duas vezes, sem exibi-la, uma nova senha de criação de testes e grava um hash dela com salt em ~/.config/brinta/brinta.conf. A senha em si nunca é gravada.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconhecido “%1”.</translation>
    </message>
    <message>
        <source>no display to open the windows on; set DISPLAY or WAYLAND_DISPLAY, or choose a platform with -platform or QT_QPA_PLATFORM.</source>
        <translation>nenhuma tela onde abrir as janelas; defina DISPLAY ou WAYLAND_DISPLAY, ou escolha uma plataforma com -platform ou QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>With --set-author-password, --results-store or --ask-student-name: store the setting for every user of this computer in /etc/xdg/brinta/brinta.conf (needs administrator rights). It then wins over each user&apos;s own.</source>
        <translation>Com --set-author-password, --results-store ou --ask-student-name: grava a configuração para todos os usuários deste computador em /etc/xdg/brinta/brinta.conf (requer direitos de administrador). Ela passa então a prevalecer sobre a configuração própria de cada usuário.</translation>
    </message>
    <message>
        <source>--set-author-password goes alone.</source>
        <translation>--set-author-password é usado sozinho.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system só pode ser usado com --set-author-password, --results-store ou --ask-student-name.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Type mismatch error</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Bad File Name or Number</source>
        <translation>Nome ou número de arquivo inválido</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Bad File Mode</source>
        <translation>Modo de arquivo inválido</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>O arquivo já está aberto</translation>
    </message>
    <message>
        <source>Device I/O Error</source>
        <translation>Erro de E/S no dispositivo</translation>
    </message>
    <message>
        <source>File Already Exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Bad Record Length</source>
        <translation>Tamanho de registro inválido</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Input Past End</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Bad Record Number</source>
        <translation>Número de registro inválido</translation>
    </message>
    <message>
        <source>Bad File Name</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>That device appears unavailable</source>
        <translation>O dispositivo parece não estar disponível</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Disk is not ready.  Insert disk in the drive and close the door.</source>
        <translation>O disco não está pronto.  Insira o disco na unidade e feche a tampa.</translation>
    </message>
    <message>
        <source>Can&apos;t Rename with Different Drive</source>
        <translation>Não é possível renomear para outra unidade</translation>
    </message>
    <message>
        <source>Path/File Access Error</source>
        <translation>Erro de acesso ao caminho ou ao arquivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Erro de impressora</translation>
    </message>
    <message>
        <source>Undetermined error = %1</source>
        <translation>Erro indeterminado = %1</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>The authoring password was not changed.</source>
        <translation>A senha de criação de testes não foi alterada.</translation>
    </message>
    <message>
        <source>A classroom-wide password in %1 alone unlocks authoring; an administrator changes it with --system.</source>
        <translation>Somente a senha comum a todos os usuários, em %1, libera a criação de testes; um administrador a altera com --system.</translation>
    </message>
    <message>
        <source>Cannot write %1: the classroom-wide password needs an administrator (for example sudo).</source>
        <translation>Não é possível gravar %1: a senha comum a todos os usuários exige um administrador (por exemplo, com sudo).</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Não é possível gravar %1.</translation>
    </message>
    <message>
        <source>New authoring password: </source>
        <translation>Nova senha de criação de testes: </translation>
    </message>
    <message>
        <source>Repeat it: </source>
        <translation>Repita a senha: </translation>
    </message>
    <message>
        <source>No password was entered.</source>
        <translation>Nenhuma senha foi digitada.</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>A senha não pode ficar em branco.</translation>
    </message>
    <message>
        <source>The two entries differ.</source>
        <translation>As duas senhas digitadas são diferentes.</translation>
    </message>
    <message>
        <source>The password is too long.</source>
        <translation>A senha é longa demais.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Não foi possível gravar as configurações.</translation>
    </message>
    <message>
        <source>The classroom-wide authoring password has been changed in %1.</source>
        <translation>A senha de criação de testes comum a todos os usuários foi alterada em %1.</translation>
    </message>
    <message>
        <source>The authoring password has been changed.</source>
        <translation>A senha de criação de testes foi alterada.</translation>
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
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>End reached</source>
        <translation>Fim alcançado</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Saiu</translation>
    </message>
    <message>
        <source>Window closed</source>
        <translation>Janela fechada</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A run&apos;s duration: minutes and seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corretas</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Como terminou</translation>
    </message>
    <message>
        <source>In the statistics</source>
        <translation>Nas estatísticas</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <extracomment>The count of a response, marked as the right one.</extracomment>
        <translation>%1 (correta)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Facility index</source>
        <translation>Índice de facilidade</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Random guess score</source>
        <translation>Nota por acerto casual</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Índice de discriminação</translation>
    </message>
    <message>
        <source>Discriminative efficiency</source>
        <translation>Eficiência discriminativa</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Resposta 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Resposta 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Resposta 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Resposta 4</translation>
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
        <translation>Aplicações contadas</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questões</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Nota média</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Nota mediana</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Assimetria</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtose</translation>
    </message>
    <message>
        <source>Coefficient of internal consistency</source>
        <translation>Coeficiente de consistência interna</translation>
    </message>
    <message>
        <source>Error ratio</source>
        <translation>Razão de erro</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erro padrão</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultados de %1</translation>
    </message>
    <message>
        <source>The statistics count each student&apos;s first finished run.</source>
        <translation>As estatísticas contam a primeira aplicação concluída de cada aluno.</translation>
    </message>
    <message>
        <source>The statistics count every finished run.</source>
        <translation>As estatísticas contam cada aplicação concluída.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Facility index and discriminative efficiency</source>
        <translation>Índice de facilidade e eficiência discriminativa</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
</context>
<context>
    <name>ResultsCommands</name>
    <message>
        <source>brinta: cannot write %1</source>
        <translation>brinta: não é possível gravar %1</translation>
    </message>
    <message>
        <source>Results are now kept in %1.</source>
        <translation>Os resultados agora são guardados em %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s own setting names another store, and it wins over yours.</source>
        <translation>A configuração própria deste computador indica outro armazenamento de resultados, e ela prevalece sobre a sua.</translation>
    </message>
    <message>
        <source>Begin now asks for the student&apos;s name.</source>
        <translation>“Começar” agora pede o nome do aluno.</translation>
    </message>
    <message>
        <source>Begin no longer asks for the student&apos;s name.</source>
        <translation>“Começar” não pede mais o nome do aluno.</translation>
    </message>
    <message>
        <source>brinta: %1</source>
        <translation>brinta: %1</translation>
    </message>
    <message>
        <source>The results tables and the roles brinta_student and brinta_teacher are ready.</source>
        <translation>As tabelas de resultados e os papéis brinta_student e brinta_teacher estão prontos.</translation>
    </message>
    <message>
        <source>brinta: standard output: %1</source>
        <translation>brinta: saída padrão: %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1: maior que %2 MiB</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s) added, %2 already recorded.</source>
        <translation>
            <numerusform>%1: %n resposta adicionada, %2 já registradas.</numerusform>
            <numerusform>%1: %n respostas adicionadas, %2 já registradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the results of every run in &lt;location&gt;: an SQLite file, a postgresql:// URI (credentials from ~/.pgpass or pg_service.conf, never in the URI), or default (a private file in your data folder). With --system, for every user of this computer.</source>
        <translation>Guarda os resultados de cada aplicação em &lt;local&gt;: um arquivo SQLite, uma URI postgresql:// (credenciais do ~/.pgpass ou do pg_service.conf, nunca na URI) ou default (um arquivo privado na sua pasta de dados). Com --system, para todos os usuários deste computador.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>local</translation>
    </message>
    <message>
        <source>on: Begin asks for the student&apos;s name (for shared accounts); off: the account&apos;s name is used. With --system, for every user.</source>
        <translation>on: “Começar” pede o nome do aluno (para contas compartilhadas); off: é usado o nome da conta. Com --system, para todos os usuários.</translation>
    </message>
    <message>
        <source>As a database administrator: create the results tables and the roles brinta_student (adds runs, reads nothing) and brinta_teacher (reads and deletes) in the PostgreSQL database &lt;uri&gt;.</source>
        <translation>Como administrador do banco de dados: cria as tabelas de resultados e os papéis brinta_student (adiciona aplicações, não lê nada) e brinta_teacher (lê e exclui) no banco de dados PostgreSQL &lt;uri&gt;.</translation>
    </message>
    <message>
        <source>uri</source>
        <translation>uri</translation>
    </message>
    <message>
        <source>Print the recorded runs or answers of &lt;testfile&gt; as CSV.</source>
        <translation>Escreve em CSV as aplicações ou as respostas registradas de &lt;arquivo-teste&gt;.</translation>
    </message>
    <message>
        <source>With --results-csv questions or summary: count every finished run, not only each student&apos;s first.</source>
        <translation>Com --results-csv questions ou summary: conta cada aplicação concluída, não só a primeira de cada aluno.</translation>
    </message>
    <message>
        <source>Add the answers of a CSV file in the answers format to the results (each run&apos;s answer counts once).</source>
        <translation>Adiciona aos resultados as respostas de um arquivo CSV no formato answers (a resposta de cada aplicação conta uma só vez).</translation>
    </message>
    <message>
        <source>file.csv</source>
        <translation>arquivo.csv</translation>
    </message>
    <message>
        <source>%1 cannot be used together.</source>
        <translation>%1 não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>--system goes only with --set-author-password, --results-store or --ask-student-name.</source>
        <translation>--system só pode ser usado com --set-author-password, --results-store ou --ask-student-name.</translation>
    </message>
    <message>
        <source>--all-runs goes only with --results-csv questions or summary.</source>
        <translation>--all-runs só pode ser usado com --results-csv questions ou summary.</translation>
    </message>
    <message>
        <source>Unknown CSV format &apos;%1&apos;; use %2.</source>
        <translation>Formato CSV desconhecido “%1”; use %2.</translation>
    </message>
    <message>
        <source>Usage: brinta --results-csv %1 &lt;testfile&gt;</source>
        <translation>uso: brinta --results-csv %1 &lt;arquivo-teste&gt;</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconhecido “%1”.</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI.</source>
        <translation>--results-setup precisa de uma URI postgresql://.</translation>
    </message>
    <message>
        <source>--ask-student-name takes on or off.</source>
        <translation>--ask-student-name aceita on ou off.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>não é texto UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>um campo entre aspas não foi fechado</translation>
    </message>
    <message>
        <source>text after a quoted field</source>
        <translation>texto depois de um campo entre aspas</translation>
    </message>
    <message>
        <source>a quote inside a field that is not quoted</source>
        <translation>aspas dentro de um campo que não está entre aspas</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>um retorno de carro sem quebra de linha</translation>
    </message>
    <message>
        <source>the header is not: %1</source>
        <translation>o cabeçalho não é: %1</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 campos onde o cabeçalho tem %2</translation>
    </message>
    <message>
        <source>run_id is not 32 lower-case hexadecimal digits</source>
        <translation>run_id não tem 32 dígitos hexadecimais minúsculos</translation>
    </message>
    <message>
        <source>test_file is empty</source>
        <translation>test_file está vazio</translation>
    </message>
    <message>
        <source>started is not an ISO 8601 time with a zone</source>
        <translation>started não é um horário ISO 8601 com fuso</translation>
    </message>
    <message>
        <source>ended and ended_by must both be given or both be empty</source>
        <translation>ended e ended_by devem ser ambos informados ou ambos vazios</translation>
    </message>
    <message>
        <source>ended_by is not end, quit or closed</source>
        <translation>ended_by não é end, quit nem closed</translation>
    </message>
    <message>
        <source>ended is not an ISO 8601 time with a zone</source>
        <translation>ended não é um horário ISO 8601 com fuso</translation>
    </message>
    <message>
        <source>position is not a number from 1</source>
        <translation>position não é um número a partir de 1</translation>
    </message>
    <message>
        <source>right is not a response number 1 to 4 (or 0)</source>
        <translation>right não é um número de resposta de 1 a 4 (ou 0)</translation>
    </message>
    <message>
        <source>chosen is not a response number 1 to 4</source>
        <translation>chosen não é um número de resposta de 1 a 4</translation>
    </message>
    <message>
        <source>correct is not 1 or 0</source>
        <translation>correct não é 1 nem 0</translation>
    </message>
    <message>
        <source>correct is %1 but right is %2 and chosen is %3</source>
        <translation>correct é %1, mas right é %2 e chosen é %3</translation>
    </message>
    <message>
        <source>seconds is not a number of seconds</source>
        <translation>seconds não é um número de segundos</translation>
    </message>
    <message>
        <source>question_hash does not match the question, its responses and right</source>
        <translation>question_hash não corresponde à questão, às suas respostas e a right</translation>
    </message>
    <message>
        <source>the run&apos;s fields differ from its line %1</source>
        <translation>os campos da aplicação diferem dos da sua linha %1</translation>
    </message>
    <message>
        <source>position %1 of this run is also on line %2</source>
        <translation>a posição %1 desta aplicação também está na linha %2</translation>
    </message>
</context>
<context>
    <name>ResultsLoader</name>
    <message>
        <source>The results module cannot be loaded (%1).</source>
        <translation>Não é possível carregar o módulo de resultados (%1).</translation>
    </message>
    <message>
        <source>The results module lacks %1.</source>
        <translation>Falta %1 no módulo de resultados.</translation>
    </message>
</context>
<context>
    <name>ResultsSettings</name>
    <message>
        <source>&quot;%1&quot; is not a PostgreSQL connection URI (postgresql://host/database).</source>
        <translation>“%1” não é uma URI de conexão do PostgreSQL (postgresql://servidor/banco).</translation>
    </message>
    <message>
        <source>The URI carries a password. Brinta keeps no database passwords: put it in the account&apos;s ~/.pgpass (mode 0600) or in a pg_service.conf entry, where only libpq reads it.</source>
        <translation>A URI contém uma senha. O Brinta não guarda senhas de banco de dados: coloque-a no ~/.pgpass da conta (modo 0600) ou numa entrada do pg_service.conf, que só a libpq lê.</translation>
    </message>
    <message>
        <source>The URI&apos;s parameter &quot;%1&quot; is not one Brinta can pass on.</source>
        <translation>O Brinta não pode repassar o parâmetro “%1” da URI.</translation>
    </message>
    <message>
        <source>Name a file, a postgresql:// URI or default.</source>
        <translation>Indique um arquivo, uma URI postgresql:// ou default.</translation>
    </message>
    <message>
        <source>The results store &quot;%1&quot; is not an absolute path.</source>
        <translation>O armazenamento de resultados “%1” não é um caminho absoluto.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>%1: cannot create the folder: %2</source>
        <translation>%1: não é possível criar a pasta: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1: the Qt SQL driver %2 is not installed</source>
        <translation>%1: o driver Qt SQL %2 não está instalado</translation>
    </message>
    <message>
        <source>%1: cannot use a write-ahead log</source>
        <translation>%1: não é possível usar um log de escrita antecipada</translation>
    </message>
    <message>
        <source>%1 holds results of a newer Brinta (schema %2; this one knows %3)</source>
        <translation>%1 contém resultados de um Brinta mais novo (esquema %2; este conhece o %3)</translation>
    </message>
    <message>
        <source>%1 has no results schema of this version; an administrator runs brinta --results-setup</source>
        <translation>%1 não tem um esquema de resultados desta versão; um administrador executa brinta --results-setup</translation>
    </message>
    <message>
        <source>--results-setup needs a postgresql:// URI</source>
        <translation>--results-setup precisa de uma URI postgresql://</translation>
    </message>
    <message>
        <source>%1: the answers of run %2 cannot be read</source>
        <translation>%1: não é possível ler as respostas da aplicação %2</translation>
    </message>
    <message>
        <source>%1: stopped as the program ends</source>
        <translation>%1: interrompido ao encerrar o programa</translation>
    </message>
</context>
<context>
    <name>ResultsWindowLoader</name>
    <message>
        <source>Open the results window, after the authoring password: each student&apos;s score and how each question did, for the test file given after the option or one chosen in the window.</source>
        <translation>Abre a janela de resultados, após a senha de criação de testes: a nota de cada aluno e o desempenho de cada questão, para o arquivo de teste informado após a opção ou escolhido na janela.</translation>
    </message>
    <message>
        <source>--results takes one test file at most.</source>
        <translation>--results aceita no máximo um arquivo de teste.</translation>
    </message>
    <message>
        <source>%1 has no entry point</source>
        <translation>%1 não tem ponto de entrada</translation>
    </message>
    <message>
        <source>The results window cannot be loaded (%1).</source>
        <translation>Não é possível carregar a janela de resultados (%1).</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>standard output</source>
        <translation>saída padrão</translation>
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
        <translation>é o próprio arquivo de teste; escolha outro arquivo de saída</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Nada foi exportado.</translation>
    </message>
    <message>
        <source>not exported: %1</source>
        <translation>não exportada: %1</translation>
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
            <numerusform>%n questão exportada</numerusform>
            <numerusform>%n questões exportadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not exported</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n não exportada</numerusform>
            <numerusform>%n não exportadas</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing appended.</source>
        <translation>nada foi acrescentado.</translation>
    </message>
    <message>
        <source>is the test file itself</source>
        <translation>é o próprio arquivo de teste</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignorada: %1</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>não contém questões</translation>
    </message>
    <message numerus="yes">
        <source>nothing appended, %n skipped.</source>
        <comment>questions</comment>
        <translation>
            <numerusform>nada foi acrescentado, %n ignorada.</numerusform>
            <numerusform>nada foi acrescentado, %n ignoradas.</numerusform>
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
            <numerusform>%n questão acrescentada</numerusform>
            <numerusform>%n questões acrescentadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <comment>questions</comment>
        <translation>
            <numerusform>%n ignorada</numerusform>
            <numerusform>%n ignoradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the questions of &lt;testfile&gt; in the format gift, aiken or moodlexml.</source>
        <translation>Escreve as questões de &lt;arquivo-teste&gt; no formato gift, aiken ou moodlexml.</translation>
    </message>
    <message>
        <source>With --export: write to &lt;file&gt; instead of standard output.</source>
        <translation>Com --export: grava em &lt;arquivo&gt; em vez da saída padrão.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Append the multiple-choice questions of &lt;source&gt; (gift, aiken or kvtml) to &lt;testfile&gt;.</source>
        <translation>Acrescenta as questões de múltipla escolha de &lt;origem&gt; (gift, aiken ou kvtml) ao fim de &lt;arquivo-teste&gt;.</translation>
    </message>
    <message>
        <source>--export and --import cannot be used together</source>
        <translation>--export e --import não podem ser usados juntos</translation>
    </message>
    <message>
        <source>unknown export format &quot;%1&quot;; use gift, aiken or moodlexml</source>
        <translation>formato de exportação “%1” desconhecido; use gift, aiken ou moodlexml</translation>
    </message>
    <message>
        <source>usage: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;file&gt;] &lt;testfile&gt;</source>
        <translation>uso: brinta --export &lt;gift|aiken|moodlexml&gt; [--output &lt;arquivo&gt;] &lt;arquivo-teste&gt;</translation>
    </message>
    <message>
        <source>unknown import format &quot;%1&quot;; use gift, aiken or kvtml</source>
        <translation>formato de importação “%1” desconhecido; use gift, aiken ou kvtml</translation>
    </message>
    <message>
        <source>usage: brinta --import &lt;gift|aiken|kvtml&gt; &lt;source&gt; &lt;testfile&gt;</source>
        <translation>uso: brinta --import &lt;gift|aiken|kvtml&gt; &lt;origem&gt; &lt;arquivo-teste&gt;</translation>
    </message>
    <message>
        <source>its answer field names no response that holds text</source>
        <translation>o campo de resposta não indica nenhuma resposta com texto</translation>
    </message>
    <message>
        <source>fewer than two responses with text</source>
        <translation>menos de duas respostas com texto</translation>
    </message>
    <message>
        <source>a response holds &quot;-&gt;&quot;, which GIFT reads as a matching question</source>
        <translation>uma resposta contém “-&gt;”, que o GIFT lê como questão de associação</translation>
    </message>
    <message>
        <source>a response starts like %50%, which GIFT reads as a weight</source>
        <translation>uma resposta começa como %50%, que o GIFT lê como um peso</translation>
    </message>
    <message>
        <source>exported without a right answer: %1</source>
        <translation>exportada sem resposta correta: %1</translation>
    </message>
    <message>
        <source>Aiken needs a right answer, and %1</source>
        <translation>o Aiken exige uma resposta correta, mas %1</translation>
    </message>
    <message>
        <source>the question text is empty, which Aiken cannot hold</source>
        <translation>o texto da questão está vazio, o que o Aiken não admite</translation>
    </message>
    <message>
        <source>the question text starts like an Aiken choice or answer line</source>
        <translation>o texto da questão começa como uma linha de alternativa ou de resposta do Aiken</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Questão %1</translation>
    </message>
    <message>
        <source>no response holds text</source>
        <translation>nenhuma resposta contém texto</translation>
    </message>
    <message>
        <source>more than four choices; a test question has four responses</source>
        <translation>mais de quatro alternativas; uma questão de teste tem quatro respostas</translation>
    </message>
    <message>
        <source>fewer than two choices</source>
        <translation>menos de duas alternativas</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>mais de uma resposta correta</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>nenhuma resposta correta</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>uma questão dissertativa</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>uma questão numérica</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <translation>uma questão de verdadeiro ou falso</translation>
    </message>
    <message>
        <source>answers that do not start with ~ or =</source>
        <translation>respostas que não começam com ~ nem com =</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>uma questão de associação</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>uma questão de resposta curta</translation>
    </message>
    <message>
        <source>a question title without its closing ::</source>
        <translation>um título de questão sem o :: de fechamento</translation>
    </message>
    <message>
        <source>a description, with no answers</source>
        <translation>uma descrição, sem respostas</translation>
    </message>
    <message>
        <source>answers opened with { but never closed with }</source>
        <translation>respostas abertas com { mas nunca fechadas com }</translation>
    </message>
    <message>
        <source>choices without a question</source>
        <translation>alternativas sem questão</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice</source>
        <translation>a linha ANSWER não indica nenhuma alternativa</translation>
    </message>
    <message>
        <source>no ANSWER line, so no right answer</source>
        <translation>não há linha ANSWER, portanto nenhuma resposta correta</translation>
    </message>
    <message>
        <source>not a KVTML version 2 file</source>
        <translation>não é um arquivo KVTML versão 2</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML malformado: %1</translation>
    </message>
    <message>
        <source>an entry without a term</source>
        <translation>uma entrada sem termo</translation>
    </message>
    <message>
        <source>an entry without a meaning</source>
        <translation>uma entrada sem significado</translation>
    </message>
    <message>
        <source>fewer than three other meanings to serve as wrong responses</source>
        <translation>menos de três outros significados para servir de respostas erradas</translation>
    </message>
    <message numerus="yes">
        <source>the question is longer than %n characters</source>
        <translation>
            <numerusform>a questão tem mais de %n caractere</numerusform>
            <numerusform>a questão tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a choice is longer than %n characters</source>
        <translation>
            <numerusform>uma alternativa tem mais de %n caractere</numerusform>
            <numerusform>uma alternativa tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (a block device or socket, which export does not write to)</source>
        <translation>%1 (um dispositivo de bloco ou socket, em que a exportação não grava)</translation>
    </message>
    <message>
        <source>holds %1 questions to append; a test file holds at most %2</source>
        <translation>contém %1 questões para adicionar; um arquivo de teste comporta no máximo %2</translation>
    </message>
    <message numerus="yes">
        <source>holds %1 questions; %n more would take it past the %2 a test file can hold</source>
        <translation>
            <numerusform>contém %1 questões; mais %n ultrapassaria as %2 que um arquivo de teste comporta</numerusform>
            <numerusform>contém %1 questões; mais %n ultrapassariam as %2 que um arquivo de teste comporta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>now holds %n questions; the test window takes only the first %1</source>
        <translation>
            <numerusform>agora contém %n questão; a janela do teste usa só as primeiras %1</numerusform>
            <numerusform>agora contém %n questões; a janela do teste usa só as primeiras %1</numerusform>
        </translation>
    </message>
    <message>
        <source>a right answer is empty</source>
        <translation>uma resposta correta está vazia</translation>
    </message>
    <message>
        <source>an empty choice was left out</source>
        <translation>uma alternativa vazia foi deixada de fora</translation>
    </message>
    <message>
        <source>an answer gives partial credit (%1%); a test question has one right answer and no partial credit</source>
        <translation>uma resposta vale pontuação parcial (%1%); uma questão do teste tem uma só resposta correta e nenhuma pontuação parcial</translation>
    </message>
    <message>
        <source>a line longer than %1 bytes</source>
        <translation>uma linha com mais de %1 bytes</translation>
    </message>
    <message>
        <source>the choices are lettered %1, not %2; ANSWER: %3 was taken by position, so &quot;%4&quot; is the right one</source>
        <translation>as alternativas estão marcadas com %1, não com %2; ANSWER: %3 foi tomado pela posição, então a correta é “%4”</translation>
    </message>
    <message>
        <source>%1 (a folder, not a file)</source>
        <translation>%1 (uma pasta, não um arquivo)</translation>
    </message>
    <message>
        <source>%1 (a device or FIFO, not a file)</source>
        <translation>%1 (um dispositivo ou FIFO, não um arquivo)</translation>
    </message>
    <message>
        <source>%1 (larger than %2 MiB)</source>
        <translation>%1 (maior que %2 MiB)</translation>
    </message>
    <message>
        <source>the question and its answers take more than %1 bytes</source>
        <translation>a questão e suas respostas ocupam mais de %1 bytes</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementos aninhados em mais de %1 níveis</translation>
    </message>
</context>
<context>
    <name>frmBrinta</name>
    <message>
        <source>Brinta Testing Program</source>
        <translation>Brinta – Programa de testes</translation>
    </message>
    <message>
        <source>Brinta</source>
        <translation>Brinta</translation>
    </message>
    <message>
        <source>A schoolboy thinking at his desk</source>
        <translation>Um aluno pensativo em sua carteira</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir arquivo</translation>
    </message>
    <message>
        <source>&amp;Take Test</source>
        <translation>Fazer &amp;teste</translation>
    </message>
    <message>
        <source>Create Tests</source>
        <translation>Criar testes</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Sair do programa</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message>
        <source>Open file before taking a test.</source>
        <translation>Abra um arquivo antes de fazer um teste.</translation>
    </message>
    <message>
        <source>Open file before creating a test.</source>
        <translation>Abra um arquivo antes de criar um teste.</translation>
    </message>
</context>
<context>
    <name>frmCreate</name>
    <message>
        <source>Test Creator</source>
        <translation>Criação de testes</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Resposta correta</translation>
    </message>
    <message>
        <source>&amp;Save Question</source>
        <translation>Salvar &amp;questão</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nova questão</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Resposta 1</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Resposta 2</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Resposta 3</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Resposta 4</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Response 1 is correct</source>
        <translation>A resposta 1 é a correta</translation>
    </message>
    <message>
        <source>Response 2 is correct</source>
        <translation>A resposta 2 é a correta</translation>
    </message>
    <message>
        <source>Response 3 is correct</source>
        <translation>A resposta 3 é a correta</translation>
    </message>
    <message>
        <source>Response 4 is correct</source>
        <translation>A resposta 4 é a correta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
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
        <translation>É um arquivo existente? (%1 = sim, %2 = não)</translation>
    </message>
    <message>
        <source>Existing File</source>
        <translation>Arquivo existente</translation>
    </message>
    <message>
        <source>You must enter either a &apos;%1&apos; or &apos;%2&apos; answer</source>
        <translation>Responda “%1” (sim) ou “%2” (não).</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Questão </translation>
    </message>
    <message>
        <source>Number of questions currently in the file is %1 You are on Question %2</source>
        <translation>Questões no arquivo: %1   Você está na questão %2</translation>
    </message>
    <message>
        <source>You must supply an answer for the question.</source>
        <translation>Marque a resposta correta da questão.</translation>
    </message>
</context>
<context>
    <name>frmTest</name>
    <message>
        <source>Brinta Testing</source>
        <translation>Brinta – Teste</translation>
    </message>
    <message>
        <source>Leaves the test</source>
        <translation>Sai do teste</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Share of the answers given so far that were correct</source>
        <translation>Porcentagem de respostas corretas até agora</translation>
    </message>
    <message>
        <source>Correct response number</source>
        <translation>Número da resposta correta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Verdict on the last answer</source>
        <translation>Resultado da última resposta</translation>
    </message>
    <message>
        <source>Shows the next question</source>
        <translation>Mostra a próxima questão</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Começar</translation>
    </message>
    <message>
        <source>Response 4</source>
        <translation>Resposta 4</translation>
    </message>
    <message>
        <source>Response 3</source>
        <translation>Resposta 3</translation>
    </message>
    <message>
        <source>Response 2</source>
        <translation>Resposta 2</translation>
    </message>
    <message>
        <source>Response 1</source>
        <translation>Resposta 1</translation>
    </message>
    <message>
        <source>Responses</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Pick the correct response</source>
        <translation>Escolha a resposta correta</translation>
    </message>
    <message>
        <source>Pick response 4</source>
        <translation>Escolher a resposta 4</translation>
    </message>
    <message>
        <source>Pick response 3</source>
        <translation>Escolher a resposta 3</translation>
    </message>
    <message>
        <source>Pick response 2</source>
        <translation>Escolher a resposta 2</translation>
    </message>
    <message>
        <source>Pick response 1</source>
        <translation>Escolher a resposta 1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Próxima questão</translation>
    </message>
    <message>
        <source>End of file has been reached.  Call instructor to see your score.</source>
        <translation>Você chegou ao fim do arquivo.  Chame o professor para ver sua nota.</translation>
    </message>
    <message>
        <source>Select file first</source>
        <translation>Selecione um arquivo primeiro</translation>
    </message>
    <message>
        <source>Response %1</source>
        <translation>Resposta %1</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Questão </translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Resposta correta</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Resposta errada</translation>
    </message>
    <message>
        <source>Please type your name.</source>
        <translation>Digite seu nome.</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Nome do aluno</translation>
    </message>
</context>
<context>
    <name>reports::ResultsWindow</name>
    <message>
        <source>Brinta Results</source>
        <translation>Resultados do Brinta</translation>
    </message>
    <message>
        <source>&amp;Test:</source>
        <translation>&amp;Teste:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Count &amp;every run</source>
        <translation>Contar &amp;cada aplicação</translation>
    </message>
    <message>
        <source>Count every run, not only each student&apos;s first</source>
        <translation>Contar cada aplicação, não só a primeira de cada aluno</translation>
    </message>
    <message>
        <source>Moodle counts only each student&apos;s first finished run by default: later runs may not meet the assumptions of the item analysis.</source>
        <translation>Por padrão, o Moodle conta só a primeira aplicação concluída de cada aluno: as aplicações seguintes podem não atender às premissas da análise das questões.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>&amp;Delete Run...</source>
        <translation>&amp;Excluir aplicação...</translation>
    </message>
    <message>
        <source>Delete the selected run</source>
        <translation>Excluir a aplicação selecionada</translation>
    </message>
    <message>
        <source>Export Students as &amp;CSV...</source>
        <translation>Exportar alunos como C&amp;SV...</translation>
    </message>
    <message>
        <source>Export the students table as CSV</source>
        <translation>Exportar a tabela de alunos como CSV</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>A&amp;lunos</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questões</translation>
    </message>
    <message>
        <source>Bar chart of the facility index and the discriminative efficiency of each question</source>
        <translation>Gráfico de barras do índice de facilidade e da eficiência discriminativa de cada questão</translation>
    </message>
    <message>
        <source>Export Questions as CS&amp;V...</source>
        <translation>Exportar questões como CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the questions table as CSV</source>
        <translation>Exportar a tabela de questões como CSV</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Questões</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Export Summary as CS&amp;V...</source>
        <translation>Exportar resumo como CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the summary as CSV</source>
        <translation>Exportar o resumo como CSV</translation>
    </message>
    <message>
        <source>S&amp;ummary</source>
        <translation>&amp;Resumo</translation>
    </message>
    <message>
        <source>Delete &amp;All Results of This Test...</source>
        <translation>Excluir t&amp;odos os resultados deste teste...</translation>
    </message>
    <message>
        <source>Delete all results of this test</source>
        <translation>Excluir todos os resultados deste teste</translation>
    </message>
    <message>
        <source>Export Report as PD&amp;F...</source>
        <translation>Exportar relatório como &amp;PDF...</translation>
    </message>
    <message>
        <source>Export the report as PDF</source>
        <translation>Exportar o relatório como PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimir o relatório</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Type the authoring password to see the results.</source>
        <translation>Digite a senha de criação de testes para ver os resultados.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>The results cannot be read: %1</source>
        <translation>Não é possível ler os resultados: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n run(s), the last on %2)</source>
        <extracomment>A test in the list: its file, how many runs it has and when the last one started.</extracomment>
        <translation>
            <numerusform>%1 (%n aplicação, em %2)</numerusform>
            <numerusform>%1 (%n aplicações, a última em %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results have been recorded for %1.</source>
        <translation>Nenhum resultado foi registrado para %1.</translation>
    </message>
    <message>
        <source>No results have been recorded yet.</source>
        <translation>Nenhum resultado foi registrado ainda.</translation>
    </message>
    <message>
        <source>This test has no results.</source>
        <translation>Este teste não tem resultados.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: each student&apos;s first finished run.</source>
        <translation>%1 de %2 aplicações contadas: a primeira aplicação concluída de cada aluno.</translation>
    </message>
    <message>
        <source>%1 of %2 runs counted: every finished run.</source>
        <translation>%1 de %2 aplicações contadas: cada aplicação concluída.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não é possível gravar o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Export Students as CSV</source>
        <translation>Exportar alunos como CSV</translation>
    </message>
    <message>
        <source>students.csv</source>
        <translation>alunos.csv</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Exportar questões como CSV</translation>
    </message>
    <message>
        <source>questions.csv</source>
        <translation>questoes.csv</translation>
    </message>
    <message>
        <source>Export Summary as CSV</source>
        <translation>Exportar resumo como CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <translation>resumo.csv</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Exportar relatório como PDF</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <translation>relatorio.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Results of %1</source>
        <translation>Resultados de %1</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Não é possível gravar o arquivo %1.</translation>
    </message>
    <message>
        <source>Choose a run in the students table first.</source>
        <translation>Escolha primeiro uma aplicação na tabela de alunos.</translation>
    </message>
    <message>
        <source>Delete the run of %1 that started %2? This cannot be undone.</source>
        <translation>Excluir a aplicação de %1 iniciada em %2? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>The run could not be deleted: %1</source>
        <translation>Não foi possível excluir a aplicação: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n run(s) of %1? This cannot be undone.</source>
        <translation>
            <numerusform>Excluir %n aplicação de %1? Isso não pode ser desfeito.</numerusform>
            <numerusform>Excluir todas as %n aplicações de %1? Isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be deleted: %1</source>
        <translation>Não foi possível excluir os resultados: %1</translation>
    </message>
</context>
</TS>
