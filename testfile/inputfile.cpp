#include "inputfile.h"

#include "errors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace testfile::detail {

int InputFile::open(const QString &path)
{
    m_file = FileDescriptor(-1);
    m_size = 0;
    m_bytesRead = 0;
    // A NUL would silently cut the name short at the system call.
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return Err::BadFileName;

    FileDescriptor file(::open(QFile::encodeName(path).constData(),
                               O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isValid())
        return errorFromErrno(errno, path);

    // fstat on the descriptor, not a look at the name: the name may point
    // elsewhere by now.
    struct stat st;
    if (::fstat(file.get(), &st) != 0)
        return errorFromErrno(errno);
    if (!S_ISREG(st.st_mode))
        return Err::PathFileAccessError;

    m_size = st.st_size;
    m_file = std::move(file);
    return Err::None;
}

int InputFile::read(char *buffer, qsizetype size, qsizetype *filled)
{
    *filled = 0;
    if (!m_file.isValid())
        return Err::BadFileNameOrNumber;
    while (*filled < size) {
        const ssize_t n = ::read(m_file.get(), buffer + *filled, size_t(size - *filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errorFromErrno(errno);
        }
        if (n == 0)
            break;
        *filled += n;
        m_bytesRead += n;
    }
    return Err::None;
}

} // namespace testfile::detail
