#pragma once

// Control handles shared by the test window's tests.

#include "testhelpers.h"

#include <QByteArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace taking {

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
