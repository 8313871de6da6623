#include "exchangecommands.h"

#include "exportformats.h"
#include "importformats.h"

#include "errors.h"
#include "reader.h"
#include "writer.h"

#include "answercodes.h"
#include "draw.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace exchange {

namespace {

const QString ExportOption = QStringLiteral("export");
const QString ImportOption = QStringLiteral("import");
const QString OutputOption = QStringLiteral("output");

// A count goes in as n, so each language can choose its plural form for %n.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("exchange", text, disambiguation, n);
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

// No --output, or "-", writes to standard output.
bool toStandardOutput(const QString &output)
{
    return output.isEmpty() || output == QLatin1String("-");
}

// Writes the whole document into an open FIFO or character device, as the
// shell's `>` would. Returns an error number.
[[nodiscard]] int writeThrough(int file, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return testfile::errorFromErrno(errno);
        }
        written += n;
    }
    return testfile::Err::None;
}

// What --output names decides how the document gets there:
// - nothing yet, or a regular file: a temporary file beside it, renamed into
//   place once whole (QSaveFile), so a half-written export never stands
//   under the name. A link is followed: its target is replaced, the link
//   stays.
// - a FIFO or a character device (a pipe another program reads, a
//   terminal, /dev/null): written straight through, as the shell's `>`
//   would. Such a file is not ours to replace, and a rename would turn it
//   into a regular file. Opening a FIFO waits for its reader, as the shell
//   does.
// - a folder, a block device or a socket: refused. No quiz belongs on a
//   disk's first sectors, and a socket is no file to write.
int writeOutput(const QString &output, const QByteArray &bytes, QTextStream &err)
{
    if (toStandardOutput(output)) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            err << terminalLine(tr("standard output"), 0, out.errorString()) << Qt::endl;
            return 1;
        }
        return 0;
    }
    const auto refuse = [&](const QString &why) {
        err << terminalLine(output, 0, why) << Qt::endl;
        return 1;
    };
    const QByteArray name = QFile::encodeName(output);
    if (output.contains(QChar(u'\0')))
        return refuse(testfile::fileErrorMessage(testfile::Err::BadFileName));
    struct stat st;
    if (::stat(name.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return refuse(sourceProblemMessage(SourceProblem::Folder));
        if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
            const int file = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (file < 0)
                return refuse(testfile::fileErrorMessage(testfile::errorFromErrno(errno, output)));
            // The descriptor decides: the name may have been swapped since.
            int error = testfile::Err::None;
            if (::fstat(file, &st) != 0)
                error = testfile::errorFromErrno(errno);
            else if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
                error = testfile::Err::PathFileAccessError;
            else
                error = writeThrough(file, bytes);
            if (::close(file) != 0 && error == testfile::Err::None && errno != EINTR)
                error = testfile::errorFromErrno(errno);
            return error == testfile::Err::None ? 0 : refuse(testfile::fileErrorMessage(error));
        }
        if (!S_ISREG(st.st_mode))
            return refuse(tr("%1 (a block device or socket, which export does not write to)")
                                  .arg(testfile::fileErrorMessage(testfile::Err::PathFileAccessError)));
    }
    // A half-written export would look like a whole one.
    QSaveFile file(output);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const int error = errno != 0 ? testfile::errorFromErrno(errno, output) : 0;
        return refuse(error != 0 ? testfile::fileErrorMessage(error) : file.errorString());
    }
    return 0;
}

// Prints each question an import leaves out the moment it is found, so
// that no list of them grows with the source.
class PrintedNotes : public ImportNotes
{
public:
    PrintedNotes(const QString &source, QTextStream &err) : m_source(source), m_err(err) {}
    ~PrintedNotes() override { flush(); }

    void skipped(int line, const QString &why) override
    {
        // The importer hands the same reason over and over: translate and
        // lay it out once per run of them.
        if (!why.isSharedWith(m_why)) {
            flush();
            m_why = why;
            m_skipped = QCoreApplication::translate("exchange", "skipped: %1").arg(why);
            // The line as terminalLine() lays it out, split around the number,
            // so a million of them cost a number and a copy each.
            // A file name or reason that holds the sample number itself
            // takes the slow way.
            const QString sample = terminalLine(m_source, SampleLine, m_skipped);
            const qsizetype at = sample.indexOf(QString::number(SampleLine));
            m_fast = at >= 0 && at == sample.lastIndexOf(QString::number(SampleLine)) && m_err.device() != nullptr;
            m_before = sample.left(at).toUtf8();
            m_after = sample.mid(at + QString::number(SampleLine).size()).toUtf8() + '\n';
        }
        if (!m_fast) {
            m_err << terminalLine(m_source, line, m_skipped) << '\n';
            return;
        }
        m_pending += m_before;
        m_pending += QByteArray::number(line);
        m_pending += m_after;
        if (m_pending.size() >= 64 * 1024)
            flush();
    }
    void warning(int line, const QString &why) override
    {
        flush();
        m_err << terminalLine(m_source, line, why) << '\n';
    }
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        m_err.flush();
        m_err.device()->write(m_pending);
        m_pending.truncate(0);
    }

private:
    static constexpr int SampleLine = 987654321;
    const QString &m_source;
    QTextStream &m_err;
    QString m_why, m_skipped;
    bool m_fast = false;
    QByteArray m_before, m_after, m_pending;
};

bool parseExportFormat(const QString &name, ExportFormat *format)
{
    if (name == QLatin1String("gift"))
        *format = ExportFormat::Gift;
    else if (name == QLatin1String("aiken"))
        *format = ExportFormat::Aiken;
    else if (name == QLatin1String("moodlexml"))
        *format = ExportFormat::MoodleXml;
    else
        return false;
    return true;
}

} // namespace

bool parseImportFormat(const QString &name, ImportFormat *format)
{
    if (name == QLatin1String("gift"))
        *format = ImportFormat::Gift;
    else if (name == QLatin1String("aiken"))
        *format = ImportFormat::Aiken;
    else if (name == QLatin1String("kvtml"))
        *format = ImportFormat::Kvtml;
    else
        return false;
    return true;
}

QString terminalLine(const QString &file, int line, const QString &text)
{
    // Each arg() fills one place in one pass, so a "%2" in a file name or
    // text stays as it is.
    if (file.isEmpty())
        //: A line the program writes to the terminal: its name, then the text.
        return tr("brinta: %1").arg(text);
    if (line <= 0)
        //: A terminal line about a file: the file name, then the text.
        return tr("%1: %2").arg(file, text);
    //: A terminal line about a line of a file: file name, line number, text.
    return tr("%1:%2: %3").arg(file, QString::number(line), text);
}

int exportTestFile(const QString &testFile, ExportFormat format, const QString &output, QTextStream &err)
{
    if (!toStandardOutput(output) && sameFile(testFile, output)) {
        err << terminalLine(output, 0, tr("is the test file itself; choose another output file")) << Qt::endl;
        return 1;
    }
    QList<Question> questions;
    int errorLine = 0;
    const int error = readTestFileQuestions(testFile, &questions, &errorLine);
    if (error != testfile::Err::None) {
        err << terminalLine(testFile, errorLine, testfile::fileErrorMessage(error)) << Qt::endl;
        err << tr("Nothing exported.") << Qt::endl;
        return 1;
    }
    const ExportOutcome outcome = exportQuestions(questions, format);
    for (const Note &note : outcome.warnings)
        err << terminalLine(testFile, note.line, note.why) << Qt::endl;
    for (const Note &note : outcome.skipped)
        err << terminalLine(testFile, note.line, tr("not exported: %1").arg(note.why)) << Qt::endl;
    if (writeOutput(output, outcome.text, err) != 0) {
        err << tr("Nothing exported.") << Qt::endl;
        return 1;
    }
    //: The closing line of an export: the two counts that follow, each its own plural message.
    err << tr("%1, %2.", "exported, not exported")
                   .arg(tr("%n question(s) exported", "", outcome.exported),
                        tr("%n not exported", "questions", int(outcome.skipped.size())))
        << Qt::endl;
    return outcome.skipped.isEmpty() ? 0 : 1;
}

int importIntoTestFile(ImportFormat format, const QString &source, const QString &testFile,
                       QTextStream &out, QTextStream &err)
{
    // Seeded from the system's entropy, so two imports of one source give
    // different orders and codes.
    QRandomGenerator random(QRandomGenerator::system()->generate());
    return importIntoTestFile(format, source, testFile, out, err, random);
}

int importIntoTestFile(ImportFormat format, const QString &source, const QString &testFile,
                       QTextStream &out, QTextStream &err, QRandomGenerator &random)
{
    const auto fail = [&](const QString &file, int line, const QString &why) {
        err << terminalLine(file, line, why) << Qt::endl;
        out << terminalLine(testFile, 0, tr("nothing appended.")) << Qt::endl;
        return 1;
    };
    if (sameFile(source, testFile))
        return fail(source, 0, tr("is the test file itself"));

    // The source is read as it is parsed; nothing is appended unless all of
    // it was read.
    SourceFile file;
    SourceProblem problem = SourceProblem::None;
    int error = file.open(source, &problem);
    if (error != testfile::Err::None)
        return fail(source, 0, problem != SourceProblem::None ? sourceProblemMessage(problem)
                                                              : testfile::fileErrorMessage(error));
    PrintedNotes notes(source, err);
    ImportOutcome outcome = parseImport(format, file, random, &notes);
    notes.flush();
    err.flush();
    if (outcome.errorNumber != testfile::Err::None && file.problem() != SourceProblem::None)
        outcome.error = sourceProblemMessage(file.problem());
    if (!outcome.error.isEmpty())
        return fail(source, outcome.errorLine, outcome.error);
    if (outcome.notKept > 0)
        return fail(source, 0, tr("holds %1 questions to append; a test file holds at most %2")
                                       .arg(QString::number(outcome.questions.size() + outcome.notKept),
                                            QString::number(testfile::MaxCountedRecords)));

    // The texts move from the questions into the records, and the records
    // into the writer, which lets each go once its bytes are written: a
    // large import holds its texts once.
    QList<testfile::NewRecord> records;
    records.reserve(outcome.questions.size());
    for (Question &q : outcome.questions) {
        testfile::NewRecord record;
        record.question = std::move(q.text);
        record.responses = std::move(q.choices);
        record.responses.resize(4); // the missing ones empty
        const int draw = testfile::drawOneTo(testfile::CodesPerResponse, float(random.generateDouble()));
        record.answerCode = qint16(testfile::answerCode(q.right + 1, draw));
        records.append(std::move(record));
    }
    outcome.questions = {};
    const qsizetype appending = records.size();

    if (appending == 0 && outcome.skippedCount == 0)
        return fail(source, 0, tr("holds no questions"));
    qint64 existing = -1;
    if (appending > 0) {
        // Counted under the writer's lock, so no other save comes between
        // the count and the append. Appending to a file that does not read
        // as a test file would bury the new questions behind a broken record.
        error = testfile::appendRecords(testFile, std::move(records), [&](qint64 counted) {
            existing = counted;
            return counted + appending > testfile::MaxCountedRecords ? testfile::Err::Overflow
                                                                     : testfile::Err::None;
        });
        if (error != testfile::Err::None && existing < 0)
            return fail(testFile, 0, testfile::fileErrorMessage(error));
        if (error != testfile::Err::None) {
            if (error == testfile::Err::Overflow)
                err << terminalLine(testFile, 0,
                                    tr("holds %1 questions; %n more would take it past the %2 a test file can hold",
                                       "", int(appending))
                                            .arg(existing)
                                            .arg(testfile::MaxCountedRecords))
                    << Qt::endl;
            else
                err << terminalLine(testFile, 0, testfile::fileErrorMessage(error)) << Qt::endl;
            out << terminalLine(testFile, 0,
                                tr("nothing appended, %n skipped.", "questions", int(outcome.skippedCount)))
                << Qt::endl;
            return 1;
        }
        if (existing + appending > testfile::TestWindowCapacity)
            err << terminalLine(testFile, 0,
                                tr("now holds %n questions; the test window takes only the first %1", "",
                                   int(existing + appending))
                                        .arg(testfile::TestWindowCapacity))
                << Qt::endl;
    }
    //: The closing line of an import: the two counts that follow, each its own plural message.
    out << terminalLine(testFile, 0,
                        tr("%1, %2.", "appended, skipped")
                                .arg(tr("%n question(s) appended", "", int(appending)),
                                     tr("%n skipped", "questions", int(outcome.skippedCount))))
        << Qt::endl;
    return outcome.skippedCount == 0 ? 0 : 1;
}

void addExchangeOptions(QCommandLineParser &parser)
{
    parser.addOption({ ExportOption,
                       tr("Write the questions of <testfile> in the format gift, aiken or moodlexml."),
                       QStringLiteral("gift|aiken|moodlexml") });
    parser.addOption({ OutputOption, tr("With --export: write to <file> instead of standard output."),
                       tr("file") });
    parser.addOption({ ImportOption,
                       tr("Append the multiple-choice questions of <source> (gift, aiken or kvtml) to <testfile>."),
                       QStringLiteral("gift|aiken|kvtml") });
}

bool exchangeRequested(const QCommandLineParser &parser)
{
    return parser.isSet(ExportOption) || parser.isSet(ImportOption);
}

int runExchangeCommand(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(ExportOption) && parser.isSet(ImportOption)) {
        err << terminalLine(tr("--export and --import cannot be used together")) << Qt::endl;
        return 2;
    }
    if (parser.isSet(ExportOption)) {
        ExportFormat format;
        if (!parseExportFormat(parser.value(ExportOption), &format)) {
            err << terminalLine(tr("unknown export format \"%1\"; use gift, aiken or moodlexml")
                                        .arg(parser.value(ExportOption)))
                << Qt::endl;
            return 2;
        }
        if (files.size() != 1) {
            err << terminalLine(tr("usage: brinta --export <gift|aiken|moodlexml> [--output <file>] <testfile>"))
                << Qt::endl;
            return 2;
        }
        return exportTestFile(files.at(0), format, parser.value(OutputOption), err);
    }
    ImportFormat format;
    if (!parseImportFormat(parser.value(ImportOption), &format)) {
        err << terminalLine(tr("unknown import format \"%1\"; use gift, aiken or kvtml")
                                    .arg(parser.value(ImportOption)))
            << Qt::endl;
        return 2;
    }
    if (files.size() != 2 || parser.isSet(OutputOption)) {
        err << terminalLine(tr("usage: brinta --import <gift|aiken|kvtml> <source> <testfile>")) << Qt::endl;
        return 2;
    }
    return importIntoTestFile(format, files.at(0), files.at(1), out, err);
}

} // namespace exchange
