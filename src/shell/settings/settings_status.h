#pragma once
// What went wrong with the settings file, for callers that tell the user or give up.

namespace settings {

enum class SettingsStatus {
    ok,
    missing,        // no file at the path
    unreadable,     // the file exists but cannot be opened or read
    unparsable,     // the content is no JSON text (or no UTF-8)
    not_an_object,  // valid JSON, but not one object
    key_missing,    // an object that lacks a member the reader needs
    write_failed,   // the new content could not be written; the old file is untouched
};

}  // namespace settings
