#include "settings_serialisation.h"

#include <vector>

namespace settings {

namespace {

// Scalars in JSON's compact form; ensure_ascii gives the lower-case \u escapes.
std::string scalar_text(const SettingsObject& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/true);
}

// An object or array being written, and its next member or element.
struct OpenContainer {
    const SettingsObject* container;
    SettingsObject::const_iterator next;
};

}  // namespace

// Walks the value with a stack of its own, so no depth of nesting can exhaust the call stack.
std::string serialise_settings(const SettingsObject& value) {
    std::string out;
    std::vector<OpenContainer> open;
    const auto begin_value = [&](const SettingsObject& element) {
        if (!element.is_object() && !element.is_array()) {
            out += scalar_text(element);
            return;
        }
        out += element.is_object() ? '{' : '[';
        open.push_back({&element, element.cbegin()});
    };
    begin_value(value);
    while (!open.empty()) {
        OpenContainer& top = open.back();
        if (top.next == top.container->cend()) {
            out += top.container->is_object() ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (top.next != top.container->cbegin()) out += ", ";
        const auto element = top.next++;
        if (top.container->is_object()) {
            out += scalar_text(SettingsObject(element.key()));
            out += ": ";
        }
        begin_value(*element);   // may grow the stack: `top` is not used after it
    }
    return out;
}

}  // namespace settings
