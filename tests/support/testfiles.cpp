#include "testfiles.h"

#include <QFile>

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

QByteArray record(const QByteArray &question, const QList<QByteArray> &responses,
                  const QByteArray &answerLine, const QByteArray &lineEnd)
{
    QByteArray bytes = '"' + question + '"' + lineEnd;
    for (int k = 0; k < 4; ++k)
        bytes += '"' + responses.value(k) + '"' + lineEnd;
    return bytes + answerLine + lineEnd;
}

QByteArray record(const QString &question, const QStringList &responses, int answerField)
{
    QList<QByteArray> lines;
    for (int k = 0; k < 4; ++k)
        lines << responses.value(k).toUtf8();
    return record(question.toUtf8(), lines, QByteArray::number(answerField));
}

QByteArray numberedRecords(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        const QByteArray q = "Q" + QByteArray::number(n);
        bytes += record(q, { q + "a", q + "b", q + "c", q + "d" }, "412");
    }
    return bytes;
}
