#include "print_jobs.h"

#include <QUrl>

#include <cups/cups.h>

namespace printed_pdf {

std::optional<QString> job_destination(const QString& job_title) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::optional<QString> destination;
    for (int index = 0; index < count; ++index)
        if (jobs[index].title && QString::fromUtf8(jobs[index].title) == job_title)
            destination = QUrl::fromPercentEncoding(jobs[index].dest);   // the spooler encodes it
    cupsFreeJobs(count, jobs);
    return destination;
}

}  // namespace printed_pdf
