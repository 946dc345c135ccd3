/*
 * Reads the settings file with POSIX calls so that only a regular file is ever opened. stat sorts
 * out a missing path, a folder and a special file before open, and fstat checks the opened
 * descriptor again. readAll then drains the descriptor until end of file, and any failure leaves
 * the bytes empty with a reason. ReplaceableReason applies the same stat test to a path that is
 * about to be overwritten.
 */
#include "settings/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString NotRegularReason() { return QCoreApplication::translate("IniFile", "not a regular file"); }

namespace {

QString systemReason(int error) { return qt_error_string(error); }

bool readAll(int fd, QByteArray& bytes, qint64 expected)
{
    bytes.resize(qsizetype(expected) + 1);  // one more byte tells a file that grew
    qsizetype done = 0;
    for (;;) {
        // When the buffer is full it doubles, so a file that grew past its stat size is still read
        // to its end.
        if (done == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        // A read interrupted by a signal is retried, not reported.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += got;
    }
    // Trims the buffer to what was actually read; a 0-byte file ends empty.
    bytes.resize(done);
    return true;
}

}  // namespace

FileBytes ReadRegularFile(const QString& path)
{
    FileBytes file;
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    // Decided before opening: opening a named pipe waits for a writer.
    if (::stat(name.constData(), &status) != 0 || S_ISDIR(status.st_mode))
        return file;
    file.exists = true;
    if (!S_ISREG(status.st_mode)) {
        file.reason = NotRegularReason();
        return file;
    }
    // Never waits, and checked again on what was opened: the name may have
    // been given to a pipe in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.reason = systemReason(errno);
        return file;
    }
    const bool described = ::fstat(fd, &status) == 0;
    if (described && !S_ISREG(status.st_mode))
        file.reason = NotRegularReason();
    else if (!described || !readAll(fd, file.bytes, status.st_size))
        file.reason = systemReason(errno);
    ::close(fd);
    // A partly read file is dropped, so bytes never come with a reason.
    if (!file.reason.isEmpty())
        file.bytes.clear();
    return file;
}

QString ReplaceableReason(const QString& path)
{
    struct stat status { };
    // A path that stat cannot describe, such as a missing one, counts as replaceable.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode) ? QString() : NotRegularReason();
}
