#include "authoring/authorpassword.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <memory>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Typed lines on a FILE *, as a pipe would give them.
struct Input
{
    explicit Input(const QByteArray &lines)
        : bytes(lines)
        , file(fmemopen(bytes.data(), size_t(bytes.size()), "r"))
    {
    }
    ~Input()
    {
        if (file)
            std::fclose(file);
    }
    QByteArray bytes;
    FILE *file;
};

// Everything written to a FILE *.
struct Output
{
    Output() { file = open_memstream(&buffer, &size); }
    ~Output()
    {
        if (file)
            std::fclose(file);
        std::free(buffer);
    }
    QByteArray text()
    {
        std::fflush(file);
        return QByteArray(buffer, qsizetype(size));
    }
    char *buffer = nullptr;
    size_t size = 0;
    FILE *file = nullptr;
};

int setFromLines(const QByteArray &lines, QByteArray *printed = nullptr)
{
    Input in(lines.isNull() ? QByteArray("") : lines);
    Output out;
    if (!in.file || !out.file)
        return -1;
    const int result = setAuthorPasswordFromTerminal(in.file, out.file);
    if (printed)
        *printed = out.text();
    return result;
}

QByteArray settingsFileBytes()
{
    QSettings settings(QStringLiteral("brinta"), QStringLiteral("brinta"));
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

class tst_AuthorPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaultAcceptsOnlyItself_data();
    void defaultAcceptsOnlyItself();
    void newPasswordReplacesDefault();
    void onlyKeysReachTheSettingsFile();
    void refusedEntryChangesNothing_data();
    void refusedEntryChangesNothing();
    void damagedSettingsUnlockNothing_data();
    void damagedSettingsUnlockNothing();
    void terminalEchoIsOffWhileTyping_data();
    void terminalEchoIsOffWhileTyping();
    void defaultIsNotInTheProgram();
};

void tst_AuthorPassword::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_AuthorPassword::init()
{
    QSettings settings(QStringLiteral("brinta"), QStringLiteral("brinta"));
    settings.remove(QStringLiteral("authoring"));
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void tst_AuthorPassword::defaultAcceptsOnlyItself_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("the password") << "quindle" << true;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("capital first letter") << "Quindle" << false;
    QTest::addRow("all capitals") << "QUINDLE" << false;
    QTest::addRow("one letter short") << "quindl" << false;
    QTest::addRow("one letter more") << "quindlee" << false;
    QTest::addRow("blank before") << " quindle" << false;
    QTest::addRow("blank after") << "quindle " << false;
    QTest::addRow("another word") << "letmein" << false;
}

void tst_AuthorPassword::defaultAcceptsOnlyItself()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QCOMPARE(isAuthorPassword(typed), accepted);
    QCOMPARE(authorPasswordLength(), 7);
}

void tst_AuthorPassword::newPasswordReplacesDefault()
{
    QByteArray printed;
    QCOMPARE(setFromLines("Correct Horse 9\nCorrect Horse 9\n", &printed), 0);
    QVERIFY2(printed.startsWith("New authoring password: Repeat it: "), printed.constData());
    QVERIFY2(printed.contains("changed"), printed.constData());

    QVERIFY(isAuthorPassword(QStringLiteral("Correct Horse 9")));
    QVERIFY(!isAuthorPassword(QStringLiteral("quindle")));
    QVERIFY(!isAuthorPassword(QStringLiteral("correct horse 9")));
    QVERIFY(!isAuthorPassword(QStringLiteral("Correct Horse 9 ")));
    QCOMPARE(authorPasswordLength(), 15);

    // A second change replaces the first; a line ended by CR LF counts
    // without its CR.
    QCOMPARE(setFromLines("\xc3\xa9t\xc3\xa9\r\n\xc3\xa9t\xc3\xa9\r\n"), 0);
    QVERIFY(isAuthorPassword(QStringLiteral("\u00e9t\u00e9")));
    QVERIFY(!isAuthorPassword(QStringLiteral("Correct Horse 9")));
    QCOMPARE(authorPasswordLength(), 3);
}

void tst_AuthorPassword::onlyKeysReachTheSettingsFile()
{
    const QByteArray password = "Sesame-42";
    QCOMPARE(setFromLines(password + '\n' + password + '\n'), 0);
    const QByteArray stored = settingsFileBytes();
    QVERIFY2(stored.contains("[authoring]"), stored.constData());
    for (const QByteArray &secret : { password, QByteArray("quindle") }) {
        QVERIFY2(!stored.contains(secret), stored.constData());
        QVERIFY2(!stored.contains(secret.toBase64()), stored.constData());
        QVERIFY2(!stored.contains(secret.toHex()), stored.constData());
    }

    // Each change draws a new salt, so the same password gives a new key.
    QCOMPARE(setFromLines(password + '\n' + password + '\n'), 0);
    QVERIFY(settingsFileBytes() != stored);
    QVERIFY(isAuthorPassword(QString::fromLatin1(password)));
}

void tst_AuthorPassword::refusedEntryChangesNothing_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QByteArray>("reason");
    QTest::addRow("entries differ") << QByteArray("abcdef\nabcdeg\n") << QByteArray("differ");
    QTest::addRow("differ by a blank") << QByteArray("abcdef\nabcdef \n") << QByteArray("differ");
    QTest::addRow("empty twice") << QByteArray("\n\n") << QByteArray("empty");
    QTest::addRow("no input") << QByteArray("") << QByteArray("No password");
    QTest::addRow("no repetition") << QByteArray("abcdef\n") << QByteArray("No password");
}

void tst_AuthorPassword::refusedEntryChangesNothing()
{
    QFETCH(QByteArray, lines);
    QFETCH(QByteArray, reason);
    QCOMPARE(setFromLines("first-one\nfirst-one\n"), 0);
    const QByteArray before = settingsFileBytes();

    QByteArray printed;
    QCOMPARE(setFromLines(lines, &printed), 1);
    QVERIFY2(printed.contains(reason), printed.constData());
    QVERIFY2(printed.contains("not changed"), printed.constData());
    QCOMPARE(settingsFileBytes(), before);
    QVERIFY(isAuthorPassword(QStringLiteral("first-one")));
    QCOMPARE(authorPasswordLength(), 9);
}

void tst_AuthorPassword::damagedSettingsUnlockNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addRow("key not base64") << "passwordKey" << QVariant("not base64!");
    QTest::addRow("key cut short") << "passwordKey" << QVariant("AAAA");
    QTest::addRow("no salt") << "passwordSalt" << QVariant("");
    QTest::addRow("no iterations") << "passwordIterations" << QVariant(0);
    QTest::addRow("endless iterations") << "passwordIterations" << QVariant(2000000000);
    QTest::addRow("no length") << "passwordLength" << QVariant(0);
}

void tst_AuthorPassword::damagedSettingsUnlockNothing()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QCOMPARE(setFromLines("abcdef\nabcdef\n"), 0);
    {
        QSettings settings(QStringLiteral("brinta"), QStringLiteral("brinta"));
        settings.setValue(QStringLiteral("authoring/") + name, value);
    }
    // Neither the password set nor the built-in one opens the window now.
    QVERIFY(!isAuthorPassword(QStringLiteral("abcdef")));
    QVERIFY(!isAuthorPassword(QStringLiteral("quindle")));
}

void tst_AuthorPassword::terminalEchoIsOffWhileTyping_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("result");
    QTest::addRow("entries match") << QByteArray("s3cret!\ns3cret!\n") << 0;
    QTest::addRow("entries differ") << QByteArray("s3cret!\ns3cret?\n") << 1;
}

void tst_AuthorPassword::terminalEchoIsOffWhileTyping()
{
    QFETCH(QByteArray, typed);
    QFETCH(int, result);
    int master = -1;
    int slave = -1;
    QCOMPARE(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    FILE *in = fdopen(slave, "r");
    QVERIFY(in);
    termios settings {};
    QCOMPARE(tcgetattr(slave, &settings), 0);
    QVERIFY(settings.c_lflag & ECHO);

    Output out;
    int returned = -1;
    std::thread asking([&] { returned = setAuthorPasswordFromTerminal(in, out.file); });
    // Type only once echo is off: the terminal echoes as the keys arrive.
    const bool echoWentOff = QTest::qWaitFor([&] {
        termios now {};
        return tcgetattr(slave, &now) == 0 && !(now.c_lflag & ECHO);
    });
    if (echoWentOff)
        QCOMPARE(write(master, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));
    else
        close(std::exchange(master, -1)); // ends the read, so the thread can be joined
    asking.join();
    QVERIFY(echoWentOff);
    QCOMPARE(returned, result);

    QCOMPARE(tcgetattr(slave, &settings), 0);
    QVERIFY2(settings.c_lflag & ECHO, "echo was not switched on again");
    // What the terminal showed: nothing of the password.
    QByteArray shown;
    pollfd pending { master, POLLIN, 0 };
    char chunk[256];
    while (poll(&pending, 1, 50) > 0 && (pending.revents & POLLIN)) {
        const ssize_t n = read(master, chunk, sizeof chunk);
        if (n <= 0)
            break;
        shown.append(chunk, n);
    }
    QVERIFY2(!shown.contains("s3cret"), shown.constData());
    // The Enter keys were not echoed either; the prompts end their lines.
    QCOMPARE(out.text(), result == 0 ? QByteArray("New authoring password: \nRepeat it: \n"
                                                  "The authoring password has been changed.\n")
                                     : QByteArray("New authoring password: \nRepeat it: \n"
                                                  "The two entries differ. The authoring password was not changed.\n"));
    QCOMPARE(isAuthorPassword(QStringLiteral("s3cret!")), result == 0);
    std::fclose(in);
    if (master >= 0)
        close(master);
}

void tst_AuthorPassword::defaultIsNotInTheProgram()
{
    // The built-in password is kept as a key only: its letters appear nowhere
    // in the code that checks it.
    QFile library(QStringLiteral(BRINTA_AUTHORING_LIBRARY));
    QVERIFY2(library.open(QIODevice::ReadOnly), qPrintable(library.fileName()));
    const QByteArray code = library.readAll();
    QVERIFY(code.contains("setAuthorPasswordFromTerminal"));
    QVERIFY(!code.contains("quindle"));
    QVERIFY(!code.contains(QByteArray("q\0u\0i\0n\0d\0l\0e\0", 14)));
}

QTEST_GUILESS_MAIN(tst_AuthorPassword)
#include "tst_authorpassword.moc"
