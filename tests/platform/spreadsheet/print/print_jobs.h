#pragma once
// The spooler's record of print jobs, to see where a job went.

#include <QString>

#include <optional>

namespace printed_pdf {

// The queue that took the job of this title (any state, any user); nullopt when none did.
std::optional<QString> job_destination(const QString& job_title);

}  // namespace printed_pdf
