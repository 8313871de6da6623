#include "authoring/authorpassword.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <termios.h>
#include <unistd.h>

namespace {

const QString KeyName = QStringLiteral("authoring/passwordKey");
const QString SaltName = QStringLiteral("authoring/passwordSalt");
const QString IterationsName = QStringLiteral("authoring/passwordIterations");
const QString LengthName = QStringLiteral("authoring/passwordLength");

// About 30 ms per check on a current desktop: unnoticeable when the field is
// left, slow enough to make guessing from a copied settings file costly.
constexpr int Iterations = 20000;
constexpr int KeyLength = 32;
constexpr int SaltLength = 16;
// A password box takes no more characters than this.
constexpr int MaxPasswordLength = 32767;

// The built-in password a new installation starts with (seven letters),
// kept only as its key.
const char DefaultSaltHex[] = "60617176ba79b6beef7afb0ea2c19da5";
const char DefaultKeyHex[] = "fd3479e29881d6d536b0aecfc41e8dfc33726adf205b9b31995eb52d374d0681";
constexpr int DefaultIterations = 20000;
constexpr int DefaultLength = 7;

struct StoredPassword
{
    QByteArray key;
    QByteArray salt;
    int iterations = 0;
    int length = 0;

    bool isUsable() const
    {
        // An absurd iteration count, set by hand, would freeze the window.
        return key.size() == KeyLength && !salt.isEmpty() && iterations > 0
                && iterations <= 10 * Iterations && length > 0 && length <= MaxPasswordLength;
    }
};

QSettings programSettings()
{
    return QSettings(QStringLiteral("brinta"), QStringLiteral("brinta"));
}

QByteArray fromBase64(const QVariant &value)
{
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

StoredPassword storedPassword()
{
    const QSettings settings = programSettings();
    if (!settings.contains(KeyName)) {
        return { QByteArray::fromHex(DefaultKeyHex), QByteArray::fromHex(DefaultSaltHex),
                 DefaultIterations, DefaultLength };
    }
    StoredPassword stored;
    stored.key = fromBase64(settings.value(KeyName));
    stored.salt = fromBase64(settings.value(SaltName));
    stored.iterations = settings.value(IterationsName).toInt();
    stored.length = settings.value(LengthName).toInt();
    return stored;
}

QByteArray deriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, KeyLength);
}

// Looks at every byte whatever the others hold, so the time taken tells
// nothing about how much of a guess was right.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Switches the terminal's echo off for as long as it lives, and puts it back
// however the reading ends, a signal included: the signal is caught, the
// terminal restored and the signal raised again.
class EchoOff
{
public:
    explicit EchoOff(FILE *in)
        : m_fd(fileno(in))
    {
        if (m_fd < 0 || !isatty(m_fd) || tcgetattr(m_fd, &m_saved) != 0)
            return;
        s_caught = 0;
        struct sigaction catcher {};
        catcher.sa_handler = [](int signal) { s_caught = signal; };
        sigemptyset(&catcher.sa_mask);
        // No SA_RESTART: the pending read must end so the terminal can be restored.
        for (int i = 0; i < SignalCount; ++i) {
            sigaction(Signals[i], nullptr, &m_savedActions[i]);
            if (m_savedActions[i].sa_handler != SIG_IGN)
                sigaction(Signals[i], &catcher, nullptr);
        }
        termios quiet = m_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        m_active = tcsetattr(m_fd, TCSAFLUSH, &quiet) == 0;
        if (!m_active)
            restoreSignals();
    }

    ~EchoOff()
    {
        if (!m_active)
            return;
        tcsetattr(m_fd, TCSAFLUSH, &m_saved);
        restoreSignals();
        if (s_caught != 0)
            raise(s_caught);
    }

    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

    bool isActive() const { return m_active; }
    bool interrupted() const { return s_caught != 0; }

private:
    void restoreSignals()
    {
        for (int i = 0; i < SignalCount; ++i)
            sigaction(Signals[i], &m_savedActions[i], nullptr);
    }

    static constexpr int SignalCount = 4;
    static constexpr int Signals[SignalCount] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT };
    static inline volatile sig_atomic_t s_caught = 0;

    int m_fd;
    termios m_saved {};
    struct sigaction m_savedActions[SignalCount] {};
    bool m_active = false;
};

// One line from `in` without its line end, or nothing at the end of input.
std::optional<QString> readLine(FILE *in)
{
    char *buffer = nullptr;
    size_t capacity = 0;
    const ssize_t read = getline(&buffer, &capacity, in);
    std::optional<QString> line;
    if (read >= 0) {
        QByteArray bytes(buffer, read);
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        line = QString::fromLocal8Bit(bytes);
        bytes.fill('\0');
    }
    if (buffer) {
        explicit_bzero(buffer, capacity);
        std::free(buffer);
    }
    return line;
}

std::optional<QString> askFor(const char *prompt, FILE *in, FILE *out, const EchoOff &echoOff)
{
    std::fputs(prompt, out);
    std::fflush(out);
    std::optional<QString> line = readLine(in);
    // The Enter that ended the line was not echoed either.
    if (echoOff.isActive()) {
        std::fputc('\n', out);
        std::fflush(out);
    }
    return line;
}

void forget(std::optional<QString> &secret)
{
    if (secret) {
        secret->fill(QChar(0));
        secret.reset();
    }
}

int refuse(FILE *out, const char *why)
{
    std::fputs(why, out);
    std::fputs(" The authoring password was not changed.\n", out);
    std::fflush(out);
    return 1;
}

} // namespace

bool isAuthorPassword(const QString &typed)
{
    const StoredPassword stored = storedPassword();
    if (!stored.isUsable())
        return false;
    return sameBytes(deriveKey(typed, stored.salt, stored.iterations), stored.key);
}

int authorPasswordLength()
{
    const StoredPassword stored = storedPassword();
    return stored.isUsable() ? stored.length : MaxPasswordLength;
}

bool storeAuthorPassword(const QString &password)
{
    if (password.isEmpty() || password.size() > MaxPasswordLength)
        return false;
    quint32 random[SaltLength / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray salt(reinterpret_cast<const char *>(random), SaltLength);

    QSettings settings = programSettings();
    if (!settings.isWritable())
        return false;
    settings.setValue(KeyName, QString::fromLatin1(deriveKey(password, salt, Iterations).toBase64()));
    settings.setValue(SaltName, QString::fromLatin1(salt.toBase64()));
    settings.setValue(IterationsName, Iterations);
    settings.setValue(LengthName, int(password.size()));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int setAuthorPasswordFromTerminal(FILE *in, FILE *out)
{
    std::optional<QString> first;
    std::optional<QString> second;
    bool interrupted = false;
    {
        const EchoOff echoOff(in);
        first = askFor("New authoring password: ", in, out, echoOff);
        if (first && !echoOff.interrupted())
            second = askFor("Repeat it: ", in, out, echoOff);
        interrupted = echoOff.interrupted();
    }

    int result = 0;
    if (interrupted || !first || !second)
        result = refuse(out, "No password was entered.");
    else if (first->isEmpty())
        result = refuse(out, "The password must not be empty.");
    else if (*first != *second)
        result = refuse(out, "The two entries differ.");
    else if (first->size() > MaxPasswordLength)
        result = refuse(out, "The password is too long.");
    else if (!storeAuthorPassword(*first))
        result = refuse(out, "The settings could not be written.");
    forget(first);
    forget(second);
    if (result != 0)
        return result;

    std::fputs("The authoring password has been changed.\n", out);
    std::fflush(out);
    return 0;
}
