#include "formats/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writers hand over a few bytes at a time.
constexpr std::size_t kBufferSize = 64 << 10;

// The aside files being written, for the signal handler: a fixed table of
// paths, as a handler may neither allocate nor lock. Two threads write at
// most a few files each at a time.
enum SlotState : int { kFree, kClaimed, kLive };
struct TemporarySlot {
    std::atomic<int> state {kFree};
    char path[PATH_MAX];
};
TemporarySlot g_temporaries[16];

// The slot that now names path, or -1 when the table is full.
int registerTemporary(const std::string& path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < int(std::size(g_temporaries)); ++i) {
        int expected = kFree;
        if (g_temporaries[i].state.compare_exchange_strong(expected, kClaimed)) {
            std::memcpy(g_temporaries[i].path, path.c_str(), path.size() + 1);
            g_temporaries[i].state.store(kLive, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

// Makes a file aside from a mkostemp template and names it in the table,
// with the ending signals held off between the two: a signal in that gap
// would leave the file behind. The file's descriptor, or -1 with errno.
int createTemporary(std::string& pattern, int& slot)
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&ending, signal);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    const int error = errno;
    if (fd >= 0)
        slot = registerTemporary(pattern);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return fd;
}

void releaseTemporary(int& slot)
{
    if (slot >= 0)
        g_temporaries[slot].state.store(kFree, std::memory_order_release);
    slot = -1;
}

void removeTemporaries(int signal)
{
    for (TemporarySlot& slot : g_temporaries) {
        if (slot.state.load(std::memory_order_acquire) == kLive)
            unlink(slot.path);
    }
    // Ends the program as the signal would have, once the handler returns.
    struct sigaction standard { };
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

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

std::string folderOf(const std::string& path);

// Whether the kernel would follow the link for us: in a sticky folder that
// anyone may write to (/tmp), only a link of our own or of the folder's
// owner (fs.protected_symlinks). Another user's link planted there must not
// steer our write elsewhere, the more so as root.
bool mayFollow(const std::string& path, const struct stat& link)
{
    struct stat folder { };
    if (stat(folderOf(path).c_str(), &folder) != 0)
        return true;  // the walk then fails on the folder itself
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// The file a write to the path lands in: a link is followed, as writing
// through it would, and a dangling one to the file it names, which the write
// creates as the shell's > does. False with errno set for a chain of links
// that does not end (ELOOP), or for another user's link in a shared sticky
// folder, which the kernel would not follow either (EACCES).
bool targetOf(const std::string& path, std::string& target)
{
    target = path;
    // The kernel's own limit on links in a row.
    for (int hops = 0;; ++hops) {
        struct stat link { };
        if (lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return true;
        if (hops == 40) {
            errno = ELOOP;
            return false;
        }
        if (!mayFollow(target, link)) {
            errno = EACCES;
            return false;
        }
        std::string text(std::size_t(link.st_size > 0 ? link.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = readlink(target.c_str(), text.data(), text.size());
        if (length < 0 || std::size_t(length) >= text.size()) {
            errno = length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        text.resize(std::size_t(length));
        // A relative link is read from the folder the link is in.
        const std::size_t slash = target.rfind('/');
        if (text.front() == '/' || slash == std::string::npos) {
            target = std::move(text);
        } else {
            target.resize(slash + 1);
            target += text;
        }
    }
}

// The owner, group and permissions of the replaced file carry over to the
// file replacing it. Only root may give a file away: a user's own writes
// keep the group where the user belongs to it, and become the user's.
void keepOwnership(int fd, const struct stat& old)
{
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && errno == EPERM)
        (void)!fchown(fd, uid_t(-1), old.st_gid);
    // After the owner: a change of owner clears the set-user-ID bit.
    fchmod(fd, old.st_mode & 07777);
}

// Gives the unnamed file of fd the name; false with errno set. Linking the
// descriptor itself saves a lookup in /proc, but kernels before 6.10 allow
// it only to a process that may read any file.
bool linkUnder(int fd, const char* name)
{
    static std::atomic<bool> byDescriptor {true};
    if (byDescriptor) {
        if (linkat(fd, "", AT_FDCWD, name, AT_EMPTY_PATH) == 0)
            return true;
        if (errno != ENOENT && errno != EPERM)
            return false;
        byDescriptor = false;
    }
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return linkat(AT_FDCWD, self, AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
}

// Copies the whole of one file into another; 0, or the reason it failed.
int copyFile(int from, int to)
{
    std::vector<char> block(kBufferSize);
    for (off_t offset = 0;;) {
        const ssize_t n = pread(from, block.data(), block.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : 0;
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = ::write(to, block.data() + done, std::size_t(n - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return written < 0 ? errno : ENOSPC;
            done += written;
        }
        offset += n;
    }
}

// What stands at a name: nothing, a file or folder that a rename replaces, or
// something else (a pipe, a device) that is written into. A regular file
// this process may not write is refused, as the shell refuses it, errno set.
enum class Standing { Nothing, Replaceable, WriteInto, Refused };
Standing standingAt(const std::string& path)
{
    struct stat target { };
    if (stat(path.c_str(), &target) != 0)
        return Standing::Nothing;
    if (!S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode))
        return Standing::WriteInto;
    if (S_ISREG(target.st_mode) && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return Standing::Refused;
    return Standing::Replaceable;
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
    if (m_path == "-") {
        m_way = Way::Into;
        m_fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        return m_fd >= 0 || fail(errno);
    }
    if (m_newName == NewName::InPlace) {
        // Whether the name exists shows when the file is linked under it:
        // a look now would cost a batch of new files a third of its time.
        m_fd = ::open(folderOf(m_path).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_way = Way::Unnamed;
            return true;
        }
    }
    switch (standingAt(m_path)) {
    case Standing::WriteInto:
        return openInto();
    case Standing::Refused:
        return fail(errno);
    default:
        return openAside();
    }
}

// Where the name's file is, links followed; false with the reason set for a
// loop of links or a folder, which no file replaces.
bool AtomicFileWriter::findTarget()
{
    if (!targetOf(m_path, m_target))
        return fail(errno);
    struct stat standing { };
    if (stat(m_target.c_str(), &standing) == 0 && S_ISDIR(standing.st_mode))
        return fail(EISDIR);
    return true;
}

bool AtomicFileWriter::openInto()
{
    // A named pipe blocks here until it has a reader, as with the shell.
    m_way = Way::Into;
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    return m_fd >= 0 || fail(errno);
}

bool AtomicFileWriter::openAside()
{
    m_way = Way::Aside;
    if (!findTarget())
        return false;
    std::string temporary = folderOf(m_target) + "/.strivo-XXXXXX";
    m_fd = createTemporary(temporary, m_slot);
    if (m_fd < 0)
        return fail(errno);
    m_temporary = std::move(temporary);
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
    // A pipe or a device has no size to check and no disk of its own.
    if (m_way == Way::Into)
        return syncAndClose(false);
    struct stat written { };
    if (fstat(m_fd, &written) != 0)
        return fail(errno);
    if (written.st_size != m_written)
        return fail(EIO);
    if (m_way == Way::Unnamed) {
        if (sync && fsync(m_fd) != 0)
            return fail(errno);
        return linkUnnamed() && syncAndClose(false);
    }
    // The old file's owner and permissions carry over; a new file gets what
    // the umask allows.
    struct stat old { };
    if (stat(m_target.c_str(), &old) == 0)
        keepOwnership(m_fd, old);
    else
        fchmod(m_fd, 0666 & ~umaskBits());
    if (!syncAndClose(sync))
        return false;
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return fail(errno);
    m_temporary.clear();
    releaseTemporary(m_slot);
    return true;
}

// Gives the complete unnamed file its name; false with the reason set.
bool AtomicFileWriter::linkUnnamed()
{
    if (linkUnder(m_fd, m_path.c_str()))
        return true;
    if (errno != EEXIST)
        return fail(errno);
    switch (standingAt(m_path)) {
    case Standing::WriteInto:
        return copyInto();
    case Standing::Refused:
        return fail(errno);
    default:
        break;
    }
    if (!findTarget())
        return false;
    struct stat old { };
    const bool replaces = stat(m_target.c_str(), &old) == 0;
    // A dangling link: its target is a new name, for the file alone.
    if (!replaces && linkUnder(m_fd, m_target.c_str()))
        return true;
    // The new file replaces the old one through a name of its own and a
    // rename, with the old one's owner and permissions, as any replaced file.
    if (replaces)
        keepOwnership(m_fd, old);
    struct stat unnamed { };
    const bool sameDisk = replaces && fstat(m_fd, &unnamed) == 0 && unnamed.st_dev == old.st_dev;
    if (!replaces)
        fstat(m_fd, &unnamed);
    std::string temporary = folderOf(m_target) + "/.strivo-XXXXXX";
    const int reserved = createTemporary(temporary, m_slot);
    if (reserved < 0)
        return fail(errno);
    m_temporary = temporary;
    if (!sameDisk) {
        // A link to a file on another file system: no link reaches there,
        // so the file is copied beside it.
        if (replaces)
            keepOwnership(reserved, old);
        else
            fchmod(reserved, unnamed.st_mode & 07777);
        const int copyError = copyFile(m_fd, reserved);
        ::close(reserved);
        if (copyError)
            return fail(copyError);
    } else {
        ::close(reserved);
        ::unlink(temporary.c_str());
        if (!linkUnder(m_fd, m_temporary.c_str())) {
            m_temporary.clear();
            return fail(errno);
        }
    }
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return fail(errno);
    m_temporary.clear();
    releaseTemporary(m_slot);
    return true;
}

// Copies the complete unnamed file into the pipe or device of the name.
bool AtomicFileWriter::copyInto()
{
    const int unnamed = m_fd;
    m_fd = -1;
    bool copied = openInto();
    std::vector<char> block(kBufferSize);
    for (off_t offset = 0; copied;) {
        const ssize_t n = pread(unnamed, block.data(), block.size(), offset);
        if (n <= 0) {
            copied = n == 0 || fail(errno);
            break;
        }
        offset += n;
        m_buffer.assign(block.data(), block.data() + n);
        copied = flushBuffer();
    }
    ::close(unnamed);
    return copied;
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
    releaseTemporary(m_slot);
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

void RemoveTemporariesOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous { };
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction handler { };
        handler.sa_handler = removeTemporaries;
        sigaction(signal, &handler, nullptr);
    }
}
