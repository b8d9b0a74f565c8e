#include "super_context.h"

namespace super {

worksheet::Mode current_mode(const worksheet::GenerationOptions& options) {
    return worksheet::mode_from_text(options.var_english).value_or(worksheet::Mode::chinese);
}

}  // namespace super
