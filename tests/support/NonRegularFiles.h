#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Files that are not regular files, put where the settings file goes.
enum class NonRegularFile { Fifo, LinkToFifo, LinkToDevNull, LinkToDevZero, Socket };

inline bool makeNonRegularFile(NonRegularFile kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case NonRegularFile::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case NonRegularFile::LinkToFifo:
        return ::mkfifo((name + ".pipe").constData(), 0600) == 0 && ::symlink((name + ".pipe").constData(), name) == 0;
    case NonRegularFile::LinkToDevNull:
        return ::symlink("/dev/null", name.constData()) == 0;
    case NonRegularFile::LinkToDevZero:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case NonRegularFile::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        return bound;
    }
    }
    return false;
}

// The file type that path itself has (a link stays a link).
inline mode_t fileType(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// While it lives, a reader that got stuck opening the named pipe at path is
// freed after a few seconds (a writer opens it and goes), so that a test of
// code that blocks fails instead of hanging.
class PipeUnblocker {
public:
    explicit PipeUnblocker(const QString& path)
        : m_path(QFile::encodeName(path))
        , m_thread([this] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!m_done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            while (!m_done) {
                if (const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        })
    {
    }
    ~PipeUnblocker()
    {
        m_done = true;
        m_thread.join();
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};
