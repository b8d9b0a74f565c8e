#pragma once
// The names of the program's temporary files and the clean-up of those an interrupted writer
// (a crash, a kill, a power cut) left behind.

#include <QDateTime>
#include <QString>

namespace platform {

// ".tavrin-<process id>-<16 hex digits>.tmp": short, hidden, and used by nothing else.
QString temporary_file_name(qint64 process_id, quint64 random);

// Removes from `folder` the regular files named as temporary_file_name gives whose process is no
// longer running, and those of this process older than `started`. Touches no other file; a file
// that cannot be removed stays. Returns how many were removed.
int remove_stale_temporaries(const QString& folder, const QDateTime& started);

}  // namespace platform
