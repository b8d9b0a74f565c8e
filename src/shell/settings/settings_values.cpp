#include "settings_values.h"

#include "settings_serialisation.h"

namespace settings {

bool is_flag_set(const SettingsObject& value) {
    using Type = SettingsObject::value_t;
    switch (value.type()) {
    case Type::boolean:
        return value.get<bool>();
    case Type::number_integer:
        return value.get<SettingsObject::number_integer_t>() != 0;
    case Type::number_unsigned:
        return value.get<SettingsObject::number_unsigned_t>() != 0;
    case Type::number_float:
        return value.get<SettingsObject::number_float_t>() != 0.0;
    case Type::string:
        return !value.get_ref<const SettingsObject::string_t&>().empty();
    case Type::array:
    case Type::object:
        return !value.empty();
    case Type::null:
    case Type::binary:
    case Type::discarded:
        return false;
    }
    return false;
}

QString size_text(const SettingsObject& value) {
    if (value.is_string()) {
        return QString::fromStdString(value.get_ref<const SettingsObject::string_t&>());
    }
    return QString::fromStdString(serialise_settings(value));
}

}  // namespace settings
