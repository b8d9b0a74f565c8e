#include "settings_shape.h"

#include "settings_keys.h"
#include "settings_limits.h"

namespace settings {

namespace {

// Counts as it goes and stops the parser as soon as a bound is passed; keeps nothing.
class ShapeCounter : public nlohmann::json_sax<SettingsObject> {
public:
    bool null() override { return count_value(); }
    bool boolean(bool) override { return count_value(); }
    bool number_integer(number_integer_t) override { return count_value(); }
    bool number_unsigned(number_unsigned_t) override { return count_value(); }
    bool number_float(number_float_t, const string_t&) override { return count_value(); }
    bool string(string_t&) override { return count_value(); }
    bool binary(binary_t&) override { return count_value(); }
    bool start_object(std::size_t) override { return open_container(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close_container(); }
    bool start_array(std::size_t) override { return open_container(); }
    bool end_array() override { return close_container(); }
    bool parse_error(std::size_t, const std::string&, const SettingsObject::exception&) override { return false; }

    bool past_bounds() const { return past_bounds_; }

private:
    bool count_value() {
        if (++values_ > limits::max_values) past_bounds_ = true;
        return !past_bounds_;
    }
    bool open_container() {
        if (++depth_ > limits::max_depth) past_bounds_ = true;
        return count_value();
    }
    bool close_container() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    int values_ = 0;
    bool past_bounds_ = false;
};

}  // namespace

SettingsStatus check_settings_shape(const QByteArray& content) {
    ShapeCounter counter;
    if (SettingsObject::sax_parse(content.cbegin(), content.cend(), &counter)) return SettingsStatus::ok;
    return counter.past_bounds() ? SettingsStatus::too_complex : SettingsStatus::unparsable;
}

}  // namespace settings
