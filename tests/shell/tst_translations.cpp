// The windows in German, French and Spanish: translated menus and boxes, and
// every caption still fitting the control the design gives it.
#include "testhelpers.h"

#include "application.h"
#include "errors.h"
#include "exchangecommands.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTextStream>

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusAndBoxes_data();
    void menusAndBoxes();
    void unknownLanguagesStayEnglish_data();
    void unknownLanguagesStayEnglish();
    void captionsFit_data();
    void captionsFit();
    void savedQuestionIsTheSameInEveryLanguage_data();
    void savedQuestionIsTheSameInEveryLanguage();
    void importCountsInEveryLanguage_data();
    void importCountsInEveryLanguage();

private:
    std::unique_ptr<QObject> translations;
    QTemporaryDir dir;
};

void tst_Translations::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    // The built-in authoring password.
    useBuiltInPassword();
}

void tst_Translations::init()
{
    translations = std::make_unique<QObject>();
}

void tst_Translations::cleanup()
{
    translations.reset();  // back to English for the next row
    QCOMPARE(Form::loadedForms().size(), 0);
}

void tst_Translations::menusAndBoxes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menuBar");   // File, Take Test, Create Tests, Exit Program
    QTest::addColumn<QString>("openFile");
    QTest::addColumn<QString>("refusal");       // Take Test without a file
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("fileNotFound");

    QTest::addRow("English") << "en_US"
            << QStringList{ "&File", "&Take Test", "Create Tests", "&Exit Program" }
            << "&Open File" << "Open file before taking a test."
            << "All Files|*.*|Text Files|.*.txt" << "File not Found";
    QTest::addRow("German") << "de_DE"
            << QStringList{ "&Datei", "&Test schreiben", "Tests erstellen", "Programm &beenden" }
            << "Datei ö&ffnen" << "Öffnen Sie zuerst eine Datei, bevor Sie einen Test schreiben."
            << "Alle Dateien|*.*|Textdateien|.*.txt" << "Datei nicht gefunden";
    QTest::addRow("Austrian German") << "de_AT"
            << QStringList{ "&Datei", "&Test schreiben", "Tests erstellen", "Programm &beenden" }
            << "Datei ö&ffnen" << "Öffnen Sie zuerst eine Datei, bevor Sie einen Test schreiben."
            << "Alle Dateien|*.*|Textdateien|.*.txt" << "Datei nicht gefunden";
    QTest::addRow("French") << "fr_FR"
            << QStringList{ "&Fichier", "&Passer un test", "Créer des tests", "&Quitter le programme" }
            << "&Ouvrir un fichier" << "Ouvrez d’abord un fichier avant de passer un test."
            << "Tous les fichiers|*.*|Fichiers texte|.*.txt" << "Fichier introuvable";
    QTest::addRow("Spanish") << "es_ES"
            << QStringList{ "&Archivo", "&Hacer el test", "Crear tests", "&Salir del programa" }
            << "&Abrir archivo" << "Abra primero un archivo antes de hacer un test."
            << "Todos los archivos|*.*|Archivos de texto|.*.txt" << "No se encontró el archivo";
}

void tst_Translations::menusAndBoxes()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menuBar);
    QFETCH(QString, openFile);
    QFETCH(QString, refusal);
    QFETCH(QString, filter);
    QFETCH(QString, fileNotFound);

    installTranslations(translations.get(), QLocale(locale));
    Program p;
    p.start();
    auto *window = static_cast<QMainWindow *>(p.mainWindow.window());
    QStringList shown;
    for (QAction *entry : window->menuBar()->actions())
        shown << entry->text();
    QCOMPARE(shown, menuBar);
    QCOMPARE(control<QAction>(p.mainWindow, "mnuOpenFile")->text(), openFile);

    // Open File, cancelled: the dialog got translated labels with the same patterns.
    p.platform.queueCancel();
    QVERIFY(clickOpenFile(p.mainWindow));
    QCOMPARE(p.platform.fileFilters, QStringList{ filter });
    QVERIFY(clickMenuBar(p.mainWindow, "mnuTake"));
    QCOMPARE(p.platform.boxes.size(), 1);
    QCOMPARE(p.platform.boxes[0].text, refusal);
    QCOMPARE(p.platform.boxes[0].title, QStringLiteral("Brinta"));

    QCOMPARE(testfile::fileErrorMessage(testfile::Err::FileNotFound), fileNotFound);
}

void tst_Translations::unknownLanguagesStayEnglish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("loaded");
    QTest::addRow("C") << "C" << "";
    QTest::addRow("English") << "en_GB" << "";
    QTest::addRow("Italian") << "it_IT" << "";
    QTest::addRow("Swiss German") << "de_CH" << "de";
    QTest::addRow("Mexican Spanish") << "es_MX" << "es";
    QTest::addRow("Canadian French") << "fr_CA" << "fr";
}

void tst_Translations::unknownLanguagesStayEnglish()
{
    QFETCH(QString, locale);
    QFETCH(QString, loaded);
    QCOMPARE(installTranslations(translations.get(), QLocale(locale)), loaded);
    if (loaded.isEmpty()) {
        QCOMPARE(QCoreApplication::translate("frmTest", "Select file first"),
                 QStringLiteral("Select file first"));
        QCOMPARE(testfile::fileErrorMessage(999), QStringLiteral("Undetermined error = 999"));
    } else {
        QVERIFY(QCoreApplication::translate("frmTest", "Select file first")
                != QLatin1String("Select file first"));
    }
}

namespace {

// The width a caption needs inside its control, by the control's own style.
int neededWidth(QWidget *w, const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    const int textWidth = w->fontMetrics().horizontalAdvance(plain);
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        // The title sits inset by the frame's own indent on both sides.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        return textWidth + (label.width() - w->fontMetrics().horizontalAdvance(plain)) ;
    }
    if (qobject_cast<QLineEdit *>(w))
        return textWidth + 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) + 4;
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString old = button->text();
        button->setText(text);
        const int hint = button->sizeHint().width();
        button->setText(old);
        return hint;
    }
    return static_cast<QLabel *>(w)->sizeHint().width();
}

} // namespace

void tst_Translations::captionsFit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addRow("English") << "en_US";
    QTest::addRow("German") << "de_DE";
    QTest::addRow("French") << "fr_FR";
    QTest::addRow("Spanish") << "es_ES";
}

void tst_Translations::captionsFit()
{
    QFETCH(QString, locale);
    installTranslations(translations.get(), QLocale(locale));
    Program p;
    p.platform.setRndSource([] { return 0.5f; });  // the test window draws its order at load

    struct Caption
    {
        Form *window;
        const char *control;
        const char *context;
        const char *source;
    };
    // Every caption the windows show in a control of fixed size, including
    // those the code sets later.
    const Caption captions[] = {
        { &p.testWindow, "cmdNextQuestion", "frmTest", "&Begin" },
        { &p.testWindow, "cmdNextQuestion", "frmTest", "Next Question" },
        { &p.testWindow, "cmdQuit", "frmTest", "&Quit" },
        { &p.testWindow, "Frame1", "frmTest", "Responses" },
        { &p.testWindow, "txtFeedback", "frmTest", "Correct Answer" },
        { &p.testWindow, "txtFeedback", "frmTest", "Incorrect Answer" },
        { &p.authoringWindow, "cmdSave", "frmCreate", "&Save Question" },
        { &p.authoringWindow, "cmdNewQuestion", "frmCreate", "&New Question" },
        { &p.authoringWindow, "cmdQuit", "frmCreate", "&Quit" },
        { &p.authoringWindow, "Frame1", "frmCreate", "Responses" },
        { &p.authoringWindow, "Label1", "frmCreate", "Password" },
        { &p.authoringWindow, "Label2", "frmCreate", "Question" },
        { &p.authoringWindow, "Label3", "frmCreate", "Correct Answer" },
    };
    QStringList cut;
    for (const Caption &c : captions) {
        QWidget *w = control<QWidget>(*c.window, c.control);
        QVERIFY(w);
        const QString text = QCoreApplication::translate(c.context, c.source);
        const int needed = neededWidth(w, text);
        if (needed > w->width())
            cut << QStringLiteral("%1.%2 \"%3\" needs %4 of %5")
                           .arg(QLatin1String(c.context), QLatin1String(c.control), text)
                           .arg(needed)
                           .arg(w->width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));

    // The design's places and sizes are the same in every language.
    QCOMPARE(control<QWidget>(p.authoringWindow, "cmdSave")->geometry(), QRect(104, 288, 113, 25));
    QCOMPARE(control<QWidget>(p.testWindow, "cmdNextQuestion")->geometry(), QRect(128, 336, 113, 41));
    p.testWindow.unload();
    p.authoringWindow.unload();
    settle();
}

void tst_Translations::savedQuestionIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("caption");
    QTest::addRow("English") << "en_US" << "Is this an existing file (y/n)?" << "Question  1";
    QTest::addRow("German") << "de_DE" << "Ist das eine bestehende Datei? (y = ja, n = nein)"
                            << "Frage  1";
    QTest::addRow("French") << "fr_FR" << "S’agit-il d’un fichier existant ? (y = oui, n = non)"
                            << "Question  1";
    QTest::addRow("Spanish") << "es_ES" << "¿Es un archivo que ya existe? (y = sí, n = no)"
                             << "Pregunta  1";
}

void tst_Translations::savedQuestionIsTheSameInEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, prompt);
    QFETCH(QString, caption);
    installTranslations(translations.get(), QLocale(locale));
    const QString path = dir.filePath(locale + QStringLiteral(".txt"));

    Program p;
    p.start();
    p.chooseFile(path);
    p.authoringWindow.show();
    QWidget *window = p.authoringWindow.window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *password = control<QLineEdit>(p.authoringWindow, "txtPassword");
    QTRY_VERIFY(password->hasFocus());
    // The reply stays y or n in every language.
    p.platform.queueInput(QStringLiteral("n"));
    QTest::keyClicks(password, BuiltInPassword);
    QTest::keyClick(password, Qt::Key_Tab);
    QTRY_COMPARE(p.platform.prompts.size(), 1);
    QCOMPARE(p.platform.prompts[0].prompt, prompt);
    QCOMPARE(window->windowTitle(), caption);

    auto *question = control<QLineEdit>(p.authoringWindow, "txtQuestion");
    QTest::mouseClick(question, Qt::LeftButton);
    QTest::keyClicks(question, QStringLiteral("7 x 8?"));
    const char *responses[] = { "54", "56", "58", "64" };
    for (int k = 1; k <= 4; ++k) {
        const QByteArray name = "txtResponse" + QByteArray::number(k);
        control<QPlainTextEdit>(p.authoringWindow, name.constData())
                ->setPlainText(QString::fromLatin1(responses[k - 1]));
    }
    QTest::mouseClick(control<QRadioButton>(p.authoringWindow, "optResponse2"), Qt::LeftButton);
    auto *save = control<QPushButton>(p.authoringWindow, "cmdSave");
    QTRY_VERIFY(save->isEnabled());
    p.platform.queueRnd(0.0f);
    QTest::mouseClick(save, Qt::LeftButton);

    QCOMPARE(readFile(path), QByteArray("\"7 x 8?\"\r\n\"54\"\r\n\"56\"\r\n\"58\"\r\n\"64\"\r\n921\r\n"));
    QVERIFY(p.platform.boxes.isEmpty());
    p.authoringWindow.unload();
    p.mainWindow.unload();
    settle();
}

void tst_Translations::importCountsInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // One question that fits, or two: each language's own singular and plural.
    const QByteArray one("Q1 {=a ~b}\n\nQ2 {=x =y ~z}\n");
    const QByteArray two("Q1 {=a ~b}\n\nQ2 {=x =y ~z}\n\nQ3 {~c =d}\n");
    QTest::addRow("C, one") << "C" << one << "test.txt: 1 question(s) appended, 1 skipped.\n"
                            << "src:3: skipped: more than one right answer\n";
    QTest::addRow("C, two") << "C" << two << "test.txt: 2 question(s) appended, 1 skipped.\n"
                            << "src:3: skipped: more than one right answer\n";
    QTest::addRow("German, one") << "de_DE" << one << "test.txt: 1 Frage angefügt, 1 übersprungen.\n"
                                 << "src:3: übersprungen: mehr als eine richtige Antwort\n";
    QTest::addRow("German, two") << "de_DE" << two << "test.txt: 2 Fragen angefügt, 1 übersprungen.\n"
                                 << "src:3: übersprungen: mehr als eine richtige Antwort\n";
    QTest::addRow("French, one") << "fr_FR" << one << "test.txt : 1 question ajoutée, 1 ignorée(s).\n"
                                 << "src:3: ignorée : plus d’une bonne réponse\n";
    QTest::addRow("French, two") << "fr_FR" << two << "test.txt : 2 questions ajoutées, 1 ignorée(s).\n"
                                 << "src:3: ignorée : plus d’une bonne réponse\n";
    QTest::addRow("Spanish, one") << "es_ES" << one << "test.txt: 1 pregunta añadida, 1 omitida(s).\n"
                                  << "src:3: omitida: más de una respuesta correcta\n";
    QTest::addRow("Spanish, two") << "es_ES" << two << "test.txt: 2 preguntas añadidas, 1 omitida(s).\n"
                                  << "src:3: omitida: más de una respuesta correcta\n";
}

void tst_Translations::importCountsInEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, source);
    QFETCH(QString, out);
    QFETCH(QString, err);
    installTranslations(translations.get(), QLocale(locale));

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QVERIFY(QDir::setCurrent(scratch.path()));
    QVERIFY(writeFile(QStringLiteral("src"), source));

    QString printed;
    QString reported;
    QTextStream outStream(&printed);
    QTextStream errStream(&reported);
    QRandomGenerator random(1);
    const int status = exchange::importIntoTestFile(exchange::ImportFormat::Gift, QStringLiteral("src"),
                                                    QStringLiteral("test.txt"), outStream, errStream, random);
    QVERIFY(QDir::setCurrent(dir.path()));
    QCOMPARE(printed, out);
    QCOMPARE(reported, err);
    QCOMPARE(status, 1);
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
