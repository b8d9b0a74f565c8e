#include "settings_file.h"

#include "settings_serialisation.h"
#include "settings_values.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace settings {

namespace {

SettingsRead failed_read(SettingsStatus status) {
    return SettingsRead{SettingsObject::object(), status};
}

}  // namespace

SettingsRead read_settings(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return failed_read(SettingsStatus::missing);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failed_read(SettingsStatus::unreadable);
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return failed_read(SettingsStatus::unreadable);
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

SettingsStatus write_settings(const QString& path, const SettingsObject& object) {
    std::string text;
    try {
        text = serialise_settings(object);
    } catch (const SettingsObject::type_error&) {
        return SettingsStatus::write_failed;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return SettingsStatus::write_failed;
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
    }
    return file.commit() ? SettingsStatus::ok : SettingsStatus::write_failed;
}

SettingsStatus write_default_settings(const QString& path) {
    return write_settings(path, default_settings());
}

SettingsStatus settings_update(const QString& path, const SettingChanges& changes) {
    SettingsRead read = read_settings(path);
    if (read.status != SettingsStatus::ok) {
        return read.status;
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
