#include "output/AtomicFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writers hand over a few bytes at a time.
constexpr std::size_t kBufferSize = 64 << 10;

mode_t umaskBits()
{
    // Read once: setting it back and forth races with other threads' new files.
    static const mode_t bits = [] {
        const mode_t value = umask(022);
        umask(value);
        return value;
    }();
    return bits;
}

// The file a write to the path lands in: a link is followed, as writing
// through it would.
std::string targetOf(const std::string& path)
{
    struct stat link { };
    struct stat file { };
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) || stat(path.c_str(), &file) != 0)
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path, NewName newName)
    : m_path(std::move(path))
    , m_newName(newName)
{
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

bool AtomicFileWriter::open()
{
    if (m_newName == NewName::InPlace) {
        // O_EXCL: only a name nothing holds, not even a link.
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = m_path;
            m_inPlace = true;
            return true;
        }
    }
    m_temporary = folderOf(targetOf(m_path)) + "/.strivo-XXXXXX";
    m_fd = mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_temporary.clear();
        return fail(errno);
    }
    return true;
}

bool AtomicFileWriter::write(const char* data, std::size_t size)
{
    if (!m_reason.empty() || m_fd < 0)
        return false;
    m_buffer.insert(m_buffer.end(), data, data + size);
    return m_buffer.size() < kBufferSize || flushBuffer();
}

bool AtomicFileWriter::commit(bool sync)
{
    if (!m_reason.empty() || m_fd < 0 || !flushBuffer())
        return failed();
    struct stat written { };
    if (fstat(m_fd, &written) != 0)
        return fail(errno);
    if (written.st_size != m_written)
        return fail(EIO);
    if (m_inPlace) {
        // The file under its own name is complete: it stays.
        if (!syncAndClose(sync))
            return false;
        m_temporary.clear();
        return true;
    }
    // The old file's permissions carry over; a new file gets what the umask allows.
    const std::string target = targetOf(m_path);
    struct stat old { };
    fchmod(m_fd, stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : 0666 & ~umaskBits());
    if (!syncAndClose(sync))
        return false;
    if (std::rename(m_temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    m_temporary.clear();
    return true;
}

void AtomicFileWriter::setFailure(std::string reason)
{
    if (m_reason.empty())
        m_reason = std::move(reason);
}

// Flushes the file to the disk if asked and closes it; false with the reason set.
bool AtomicFileWriter::syncAndClose(bool sync)
{
    if (sync && fsync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0 || fail(errno);
}

bool AtomicFileWriter::flushBuffer()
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

bool AtomicFileWriter::fail(int errnum)
{
    setFailure(std::strerror(errnum));
    return failed();
}

bool AtomicFileWriter::failed()
{
    discard();
    return false;
}

void AtomicFileWriter::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

std::string WriteWholeFile(std::string_view bytes, const std::string& path)
{
    AtomicFileWriter file(path, AtomicFileWriter::NewName::InPlace);
    if (file.open() && !file.write(bytes.data(), bytes.size()))
        file.setFailure("the file could not be written");
    if (file.reason().empty())
        file.commit(false);
    return file.reason().empty() ? std::string() : "Unable to write to " + path + ": " + file.reason();
}
