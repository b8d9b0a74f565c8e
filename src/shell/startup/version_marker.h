#pragma once
// The version and its marker file in the output folder: a start without the marker is the first
// run of this version.

#include <QString>

namespace shell {

inline const QString banbeng = QStringLiteral("v1.0.1");
inline const QString fabu_time = QStringLiteral("2021年4月11日");

// "v1.0.1（更新日志）.txt"
QString version_marker_name();
// The marker's content: the three lines of the update log.
QString update_log_text();

// The status box's text at start: the version and the release date on two lines.
QString startup_status_text();

// The marker stands in the output folder. When that folder cannot take it, start-up keeps it in
// the data folder instead, so that a blocked output folder does not make every start a first run.

// Whether the marker exists as a regular file in `folder`.
bool version_marker_exists(const QString& folder);

// Writes the update log into the marker in `folder`, UTF-8, every line ended by CR LF, through a
// temporary file renamed over it; false when it fails.
bool write_version_marker(const QString& folder);

// Removes the marker from `folder`; false when there was none or it stays.
bool remove_version_marker(const QString& folder);

}  // namespace shell
