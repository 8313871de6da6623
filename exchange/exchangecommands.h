#pragma once

#include "question.h"

#include <QString>

class QCommandLineParser;
class QRandomGenerator;
class QTextStream;

namespace exchange {

// The command-line side of export and import. Each command returns the exit
// status: 0 when everything went through, 1 when anything was skipped or
// failed. What went wrong goes to `err`, each line naming the file (and the
// line in it) it is about.

// Writes every question of `testFile` in `format` to the file `output`, or
// to standard output when `output` is "-" or empty. The output file is
// replaced only once the whole document is written.
int exportTestFile(const QString &testFile, ExportFormat format, const QString &output, QTextStream &err);

// Appends the single-answer multiple-choice questions of `source` to
// `testFile` (created if missing), with fresh answer codes. Nothing is
// appended unless the whole source was read. The closing count goes to `out`.
int importIntoTestFile(ImportFormat format, const QString &source, const QString &testFile,
                       QTextStream &out, QTextStream &err);
// The same with the random source for answer codes and KVTML's choices
// given, so that a test can repeat a draw.
int importIntoTestFile(ImportFormat format, const QString &source, const QString &testFile,
                       QTextStream &out, QTextStream &err, QRandomGenerator &random);

// One line for the terminal, without its line end, as the language of the
// translation punctuates it: "file:line: text", "file: text" when `line` is
// 0, and "brinta: text" when `file` is empty too.
// The import format a command line names ("gift", "aiken", "kvtml"); false
// for any other name.
bool parseImportFormat(const QString &name, ImportFormat *format);

QString terminalLine(const QString &file, int line, const QString &text);
inline QString terminalLine(const QString &text) { return terminalLine(QString(), 0, text); }

// --export <gift|aiken|moodlexml> [--output <file>] and --import <gift|aiken|kvtml>.
void addExchangeOptions(QCommandLineParser &parser);

// Whether the processed parser asks for an export or an import.
bool exchangeRequested(const QCommandLineParser &parser);

// Runs the export or import the processed parser asks for and returns the
// exit status; 2 for a wrong use of the options.
int runExchangeCommand(const QCommandLineParser &parser, QTextStream &out, QTextStream &err);

} // namespace exchange
