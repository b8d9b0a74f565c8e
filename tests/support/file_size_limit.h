#pragma once
// Caps the size of every file this process writes for the lifetime of the object, so a write
// past the cap fails with EFBIG as a full disk fails with ENOSPC: an injected write error that
// needs no root. SIGXFSZ is ignored meanwhile, so the write fails instead of ending the process.

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    struct sigaction previous_action_ {};
};
