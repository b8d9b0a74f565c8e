#include "settings_serialisation.h"

namespace settings {

namespace {

// Scalars in JSON's compact form; ensure_ascii gives the lower-case \u escapes.
std::string scalar_text(const SettingsObject& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/true);
}

void append_value(std::string& out, const SettingsObject& value);

void append_object(std::string& out, const SettingsObject& object) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, member] : object.items()) {
        out += separator;
        out += scalar_text(SettingsObject(key));
        out += ": ";
        append_value(out, member);
        separator = ", ";
    }
    out += '}';
}

void append_array(std::string& out, const SettingsObject& array) {
    out += '[';
    const char* separator = "";
    for (const SettingsObject& element : array) {
        out += separator;
        append_value(out, element);
        separator = ", ";
    }
    out += ']';
}

void append_value(std::string& out, const SettingsObject& value) {
    if (value.is_object()) {
        append_object(out, value);
    } else if (value.is_array()) {
        append_array(out, value);
    } else {
        out += scalar_text(value);
    }
}

}  // namespace

std::string serialise_settings(const SettingsObject& value) {
    std::string out;
    append_value(out, value);
    return out;
}

}  // namespace settings
