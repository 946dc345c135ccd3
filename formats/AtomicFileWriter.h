#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A file written aside, in the folder of its name, and renamed over the name
// only when every byte is on disk: a full disk or a crash never leaves half a
// file, and the file there before stays as it was until the rename. Failures
// keep the system's reason ("No space left on device"). Plain C++, so that
// strivo-encode writes its vector files without Qt.
//
// A name that is not a regular file (a device, a named pipe, /dev/stdout) is
// written into, as the shell's > does: a pipe's reader gets the bytes and
// the device stays a device. "-" is standard output. An existing file this
// process may not write to is refused with the system's reason.
//
// A symbolic link stays a link and the file it leads to is replaced; a
// dangling one gets the file it names, as with the shell. A replaced file
// keeps its owner, group and permissions as far as this process may set them.
class AtomicFileWriter {
public:
    // How a name that does not exist yet is written: aside and renamed, like
    // any other, or as a file without a name that gets its name when it is
    // complete, which halves the folder work of a batch of thousands of new
    // files. Either way a crash or a kill never leaves part of a file under
    // the name.
    enum class NewName { Aside, InPlace };

    // The path in the file system's encoding.
    explicit AtomicFileWriter(std::string path, NewName newName = NewName::Aside);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the file; false with reason() set.
    bool open();
    // Buffers the bytes; false once anything has failed.
    bool write(const char* data, std::size_t size);
    // Puts the written file in place of the name; with sync, only once it is
    // on the disk itself. False with reason() set, the temporary file gone.
    bool commit(bool sync);

    // Why it failed, empty while nothing did.
    const std::string& reason() const { return m_reason; }
    // The reason alone, for failures this file did not see itself.
    void setFailure(std::string reason);
    const std::string& path() const { return m_path; }

private:
    // Where the bytes go until commit.
    enum class Way { Aside, Unnamed, Into };

    bool findTarget();
    bool openAside();
    bool openInto();
    bool linkUnnamed();
    bool copyInto();
    bool syncAndClose(bool sync);
    bool flushBuffer();
    bool fail(int errnum);
    bool failed();
    void discard();

    std::string m_path;
    NewName m_newName;
    Way m_way = Way::Aside;
    std::string m_target;  // the file the name leads to, links followed
    std::string m_temporary;  // the aside file's name while it exists
    int m_slot = -1;  // its entry in the table the signal handler clears
    int m_fd = -1;
    std::vector<char> m_buffer;
    long long m_written = 0;
    std::string m_reason;
};

// Writes the bytes to a new or existing file as AtomicFileWriter does, new
// names in place. The error, "Unable to write to <path>: <reason>", empty on
// success.
std::string WriteWholeFile(std::string_view bytes, const std::string& path);

// On SIGINT, SIGTERM and SIGHUP, removes the temporary files being written
// and ends the program as the signal would have; signals the program
// ignores (nohup) stay ignored. For programs that open no window.
void RemoveTemporariesOnSignals();
