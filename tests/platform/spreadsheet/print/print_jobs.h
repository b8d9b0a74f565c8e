#pragma once
// The spooler's record of print jobs, to see where a job went.

#include <QString>

#include <optional>

namespace printed_pdf {

// The queue that took the job of this title (any state, any user); nullopt when none did.
std::optional<QString> job_destination(const QString& job_title);

// The PDF the test printer wrote for the newest job whose title begins with `title_start`, once it
// has arrived (see wait_for_pdf); nullopt when the spooler has no such job or no PDF arrives. The
// file is found by the job's id: the printer cuts and escapes a Chinese title in the file name.
std::optional<QString> printed_file_of_newest_job(const QString& title_start);

}  // namespace printed_pdf
