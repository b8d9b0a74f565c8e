#include "settings_file.h"

#include "settings_limits.h"
#include "settings_serialisation.h"
#include "settings_shape.h"
#include "settings_values.h"

#include "file_replacement.h"
#include "regular_file.h"

#include <cerrno>
#include <stdexcept>

namespace settings {

namespace {

SettingsRead failed_read(SettingsStatus status) {
    return SettingsRead{SettingsObject::object(), status};
}

// The object in bounded content; the shape is checked in one pass before anything is built.
SettingsRead parse_settings(const QByteArray& content) {
    if (const SettingsStatus shape = check_settings_shape(content); shape != SettingsStatus::ok) {
        return failed_read(shape);
    }
    SettingsObject parsed = SettingsObject::parse(content.cbegin(), content.cend(), nullptr,
                                                  /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return failed_read(SettingsStatus::unparsable);
    }
    if (!parsed.is_object()) {
        return failed_read(SettingsStatus::not_an_object);
    }
    return SettingsRead{std::move(parsed), SettingsStatus::ok};
}

}  // namespace

SettingsRead read_settings(const QString& path) {
    // A FIFO or device at the name would stall the start: it reads as unreadable.
    const platform::RegularFileContent read = platform::read_regular_file(path, qint64(limits::max_file_bytes));
    switch (read.status) {
    case platform::RegularFileStatus::ok: return parse_settings(read.content);
    case platform::RegularFileStatus::missing: return failed_read(SettingsStatus::missing);
    case platform::RegularFileStatus::too_large: return failed_read(SettingsStatus::too_large);
    case platform::RegularFileStatus::not_regular:
    case platform::RegularFileStatus::unreadable: break;
    }
    return failed_read(SettingsStatus::unreadable);
}

SettingsResult write_settings(const QString& path, const SettingsObject& object) {
    std::string text;
    try {
        text = serialise_settings(object);
    } catch (const SettingsObject::type_error&) {
        return {SettingsStatus::write_failed, QStringLiteral("设置中有无法写入的文字")};
    }
    try {
        platform::replace_file(path, QByteArray::fromStdString(text));
    } catch (const platform::FileError& error) {
        return {SettingsStatus::write_failed, error.reason()};
    } catch (const std::bad_alloc&) {
        return {SettingsStatus::write_failed, platform::file_failure_reason(ENOMEM)};
    }
    return {};
}

SettingsResult write_default_settings(const QString& path) {
    return write_settings(path, default_settings());
}

SettingsResult settings_update(const QString& path, const SettingChanges& changes) {
    SettingsRead read = read_settings(path);
    if (read.status != SettingsStatus::ok) {
        return {read.status, {}};
    }
    for (const auto& [key, value] : changes) {
        read.object[key] = value;
    }
    return write_settings(path, read.object);
}

std::optional<bool> read_flag(const QString& path, const std::string& key) {
    const SettingsRead read = read_settings(path);
    if (read.status != SettingsStatus::ok || !read.object.contains(key)) {
        return std::nullopt;
    }
    return is_flag_set(read.object.at(key));
}

}  // namespace settings
