#pragma once
// What went wrong with the settings file, for callers that tell the user or give up.

#include <QString>

namespace settings {

enum class SettingsStatus {
    ok,
    missing,        // no file at the path
    unreadable,     // the file exists but cannot be opened or read, or is no regular file
    unparsable,     // the content is no JSON text (or no UTF-8)
    not_an_object,  // valid JSON, but not one object
    key_missing,    // an object that lacks a member the reader needs
    too_large,      // more bytes than any settings file holds
    too_complex,    // nested deeper or holding more values than any settings file does
    write_failed,   // the new content could not be written; the old file is untouched
};

// A status with, for unreadable and write_failed, the system's reason in Chinese words.
struct SettingsResult {
    SettingsStatus status = SettingsStatus::ok;
    QString reason;

    bool ok() const { return status == SettingsStatus::ok; }
    friend bool operator==(const SettingsResult& result, SettingsStatus status) { return result.status == status; }
};

}  // namespace settings
