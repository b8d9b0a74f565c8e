#pragma once
// A small tmpfs mounted over a folder for the lifetime of the object: a disk that can be filled
// to the last byte or made read-only. Mounting needs root; without it mounted() is false and
// why_not() says so, for the test to skip. A mount is shared by the whole machine: tests that
// use one run alone (RESOURCE_LOCK) and mount only under a private temporary folder.

#include <QString>

class ScopedTmpfs {
public:
    ScopedTmpfs(const QString& folder, long long bytes);
    ~ScopedTmpfs();   // unmounts, even when the test failed
    ScopedTmpfs(const ScopedTmpfs&) = delete;
    ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    const QString& why_not() const { return why_not_; }

    // Writes a filler file until the file system refuses another byte.
    void fill();
    // Remounts the file system read-only; false when that is refused.
    bool make_read_only();

private:
    QString folder_;
    QByteArray options_;
    bool mounted_ = false;
    QString why_not_;
};
