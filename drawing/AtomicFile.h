#pragma once

#include "drawing/FileName.h"
#include "formats/AtomicFileWriter.h"
#include "messages/WriteError.h"

#include <QIODevice>
#include <QString>

// AtomicFileWriter as a QIODevice, for Qt's writers. Failures name the path
// and the system's reason: QFile forgets the reason when a write stops short,
// as it does when a disk fills.
class AtomicFile : public QIODevice {
public:
    using NewName = AtomicFileWriter::NewName;

    explicit AtomicFile(const QString& path, NewName newName = NewName::Aside)
        : m_path(path)
        , m_file(FileNameBytes(path), newName)
    {
    }
    ~AtomicFile() override
    {
        if (isOpen())
            QIODevice::close();
    }

    // Creates the file (aside, unnamed, or opens the pipe or device of the
    // name); false with error() set.
    bool open(OpenMode mode = WriteOnly) override { return m_file.open() && QIODevice::open(mode | Unbuffered); }

    // Puts the written file in place of the name; with sync, only once it is
    // on the disk itself. False with error() set, the temporary file gone.
    // The device stays open after a failure, so that a writer's further
    // writes fail quietly.
    bool commit(bool sync)
    {
        if (!m_file.commit(sync))
            return false;
        QIODevice::close();
        return true;
    }

    // "Unable to write to <path>: <reason>", empty while nothing failed.
    QString error() const
    {
        if (m_file.reason().empty())
            return {};
        return WriteError(m_path, QString::fromLocal8Bit(m_file.reason()));
    }
    // The reason alone, for failures this file did not see itself.
    void setFailure(const QString& reason) { m_file.setFailure(reason.toLocal8Bit().toStdString()); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        return m_file.write(data, std::size_t(size)) ? size : -1;
    }

private:
    QString m_path;
    AtomicFileWriter m_file;
};
