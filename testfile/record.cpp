#include "record.h"

#include "errors.h"

namespace testfile {

int textOfLine(const QString &line, QString *text)
{
    const qsizetype size = line.size();
    qsizetype first = 1; // just after the first code point
    if (size >= 2 && line.at(0).isHighSurrogate() && line.at(1).isLowSurrogate())
        first = 2;
    qsizetype last = size - 1; // start of the last code point
    if (size >= 2 && line.at(size - 1).isLowSurrogate() && line.at(size - 2).isHighSurrogate())
        last = size - 2;
    if (size == 0 || last < first) {
        text->clear();
        return Err::InvalidArgument;
    }
    *text = line.mid(first, last - first);
    return Err::None;
}

} // namespace testfile
