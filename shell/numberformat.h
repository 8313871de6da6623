#pragma once

#include <QString>

// A number as captions show it after "Question ": a space where a plus sign
// would stand, so "Question " + signPosition(3) reads "Question  3".
inline QString signPosition(qint64 n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}
