#include "print_jobs.h"

#include "printed_pdf.h"

#include <QUrl>

#include <cups/cups.h>

#include <algorithm>

namespace printed_pdf {
namespace {

// Calls f(job) for every job the spooler has, in any state, of any user.
template <typename F>
void for_each_job(F&& f) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    for (int index = 0; index < count; ++index) f(jobs[index]);
    cupsFreeJobs(count, jobs);
}

QString title_of(const cups_job_t& job) { return QString::fromUtf8(job.title); }   // empty when none

}  // namespace

std::optional<QString> job_destination(const QString& job_title) {
    std::optional<QString> destination;
    for_each_job([&](const cups_job_t& job) {
        if (title_of(job) == job_title) destination = QUrl::fromPercentEncoding(job.dest);   // the spooler encodes it
    });
    return destination;
}

std::optional<QString> printed_file_of_newest_job(const QString& title_start) {
    int newest = 0;
    for_each_job([&](const cups_job_t& job) {
        if (title_of(job).startsWith(title_start)) newest = std::max(newest, job.id);
    });
    if (newest == 0) return std::nullopt;
    return wait_for_pdf(QStringLiteral("-job_%1.pdf").arg(newest));   // the file name ends so
}

}  // namespace printed_pdf
