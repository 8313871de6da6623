#pragma once

// Test files and control handles shared by the test window's tests.

#include "testhelpers.h"

#include <QByteArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace taking {

// One six-line record as the program writes it: quoted texts, the answer
// field in decimal, every line ended by CR LF.
inline QByteArray record(const QString &question, const QStringList &responses, int answerField)
{
    QByteArray bytes;
    auto line = [&bytes](const QString &text) { bytes += '"' + text.toUtf8() + "\"\r\n"; };
    line(question);
    for (int k = 0; k < 4; ++k)
        line(responses.value(k));
    bytes += QByteArray::number(answerField) + "\r\n";
    return bytes;
}

// `count` records "Q1".."Qn", each with four responses, correct response 1.
inline QByteArray numberedRecords(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        const QString q = QStringLiteral("Q%1").arg(n);
        bytes += record(q, { q + "a", q + "b", q + "c", q + "d" }, 412);
    }
    return bytes;
}

inline const QString EndMessage =
        QStringLiteral("End of file has been reached.  Call instructor to see your score.");

inline QPushButton *nextButton(Form &w) { return control<QPushButton>(w, "cmdNextQuestion"); }
inline QPushButton *quitButton(Form &w) { return control<QPushButton>(w, "cmdQuit"); }
inline QPlainTextEdit *questionBox(Form &w) { return control<QPlainTextEdit>(w, "txtQuestion"); }
inline QLineEdit *feedbackBox(Form &w) { return control<QLineEdit>(w, "txtFeedback"); }
inline QLineEdit *percentageBox(Form &w) { return control<QLineEdit>(w, "txtPercentage"); }

inline QRadioButton *optionButton(Form &w, int k)
{
    const QByteArray name = "optResponse" + QByteArray::number(k);
    return control<QRadioButton>(w, name.constData());
}

inline QPlainTextEdit *responseBox(Form &w, int k)
{
    const QByteArray name = "txtResponse" + QByteArray::number(k);
    return control<QPlainTextEdit>(w, name.constData());
}

// Which option buttons the user can see, as "1100" for buttons 1 and 2.
inline QString shownButtons(Form &w)
{
    QString shown;
    for (int k = 1; k <= 4; ++k)
        shown += optionButton(w, k)->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    return shown;
}

} // namespace taking
