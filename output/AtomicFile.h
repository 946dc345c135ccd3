#pragma once

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A file written aside, in the folder of its name, and renamed over the name
// only when every byte is on disk: a full disk or a crash never leaves half a
// file, and the file there before stays as it was until the rename. Failures
// name the path and the system's reason ("No space left on device"): QFile
// forgets the reason when a write stops short, as it does when a disk fills.
class AtomicFile : public QIODevice {
public:
    // How a name that does not exist yet is written: aside and renamed, like
    // any other, or straight under its name, which halves the folder work of
    // a batch of thousands of new files. A failed write still removes it; a
    // crash halfway may leave it, as there was no file to keep.
    enum class NewName { Aside, InPlace };

    explicit AtomicFile(const QString& path, NewName newName = NewName::Aside)
        : m_path(path)
        , m_newName(newName)
    {
    }
    ~AtomicFile() override
    {
        discard();
        if (isOpen())
            QIODevice::close();
    }

    // Creates the file aside; false with error() set.
    bool open(OpenMode mode = WriteOnly) override
    {
        if (m_newName == NewName::InPlace) {
            // O_EXCL: only a name nothing holds, not even a link.
            QByteArray name = QFile::encodeName(m_path);
            m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                m_temporary = std::move(name);
                m_inPlace = true;
                return QIODevice::open(mode | Unbuffered);
            }
        }
        // A link is followed, as writing through it would.
        const QFileInfo info(m_path);
        m_target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : m_path;
        const QString folder = QFileInfo(m_target).absolutePath();
        m_temporary = QFile::encodeName(folder + QStringLiteral("/.strivo-XXXXXX"));
        m_fd = mkostemp(m_temporary.data(), O_CLOEXEC);
        if (m_fd < 0) {
            m_temporary.clear();
            return fail(errno);
        }
        return QIODevice::open(mode | Unbuffered);
    }

    // Puts the written file in place of the name; with sync, only once it is
    // on the disk itself. False with error() set, the temporary file gone.
    bool commit(bool sync)
    {
        if (!m_reason.isEmpty() || m_fd < 0 || !flushBuffer())
            return failed();
        struct stat written { };
        if (fstat(m_fd, &written) != 0)
            return fail(errno);
        if (written.st_size != m_written)
            return fail(EIO);
        if (m_inPlace)
            return finishInPlace(sync);
        // The old file's permissions carry over; a new file gets what the umask allows.
        struct stat old { };
        const QByteArray target = QFile::encodeName(m_target);
        fchmod(m_fd, stat(target.constData(), &old) == 0 ? old.st_mode & 07777 : 0666 & ~umaskBits());
        if (!syncAndClose(sync))
            return false;
        if (std::rename(m_temporary.constData(), target.constData()) != 0)
            return fail(errno);
        m_temporary.clear();
        QIODevice::close();
        return true;
    }

    // "Unable to write to <path>: <reason>", empty while nothing failed.
    QString error() const
    {
        return m_reason.isEmpty() ? QString() : QStringLiteral("Unable to write to %1: %2").arg(m_path, m_reason);
    }
    // The reason alone, for failures this file did not see itself.
    void setFailure(const QString& reason)
    {
        if (m_reason.isEmpty())
            m_reason = reason;
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (!m_reason.isEmpty() || m_fd < 0)
            return -1;
        m_buffer.insert(m_buffer.end(), data, data + size);
        if (m_buffer.size() >= kBufferSize && !flushBuffer())
            return -1;
        return size;
    }

private:
    // Flushes the file to the disk if asked and closes it; false with error() set.
    bool syncAndClose(bool sync)
    {
        if (sync && fsync(m_fd) != 0)
            return fail(errno);
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || fail(errno);
    }

    // The file under its own name is complete: it stays.
    bool finishInPlace(bool sync)
    {
        if (!syncAndClose(sync))
            return false;
        m_temporary.clear();
        QIODevice::close();
        return true;
    }

    // Writers hand over a few bytes at a time.
    static constexpr std::size_t kBufferSize = 64 << 10;

    bool flushBuffer()
    {
        const char* p = m_buffer.data();
        std::size_t left = m_buffer.size();
        while (left > 0) {
            const ssize_t n = ::write(m_fd, p, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return fail(n < 0 ? errno : ENOSPC);
            p += n;
            left -= std::size_t(n);
            m_written += n;
        }
        m_buffer.clear();
        return true;
    }
    bool fail(int errnum)
    {
        setFailure(QString::fromLocal8Bit(std::strerror(errnum)));
        return failed();
    }
    // The device stays open, so that a writer's further writes fail quietly.
    bool failed()
    {
        discard();
        return false;
    }
    void discard()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (!m_temporary.isEmpty()) {
            ::unlink(m_temporary.constData());
            m_temporary.clear();
        }
    }
    static mode_t umaskBits()
    {
        // Read once: setting it back and forth races with other threads' new files.
        static const mode_t bits = [] {
            const mode_t value = umask(022);
            umask(value);
            return value;
        }();
        return bits;
    }

    QString m_path;
    NewName m_newName;
    bool m_inPlace = false;  // written under its own name, m_temporary
    QString m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    std::vector<char> m_buffer;
    qint64 m_written = 0;
    QString m_reason;
};
