#pragma once
// Reading a data file without waiting on whatever stands at its name. Opening a FIFO for reading
// waits for a writer, and a device may never end; such a name is refused at once, so a stray
// pipe or device in the data folder cannot stall the program.

#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

enum class RegularFileStatus {
    ok,
    missing,       // nothing at the name
    not_regular,   // a FIFO, device, socket or folder (a link counts as what it points to)
    unreadable,    // the system refused to open or read it
    too_large,     // more bytes than the reader's bound
};

// Opens the file at `path` into `file` for reading when it is a regular file. The check is made on
// the opened file itself, so a file put at the name after the check is never read.
RegularFileStatus open_regular_file(const QString& path, QFile& file);

struct RegularFileContent {
    RegularFileStatus status = RegularFileStatus::ok;
    QByteArray content;   // empty unless status is ok
};

// The whole content of the regular file at `path`, at most `max_bytes` of it.
RegularFileContent read_regular_file(const QString& path, qint64 max_bytes);

}  // namespace platform
