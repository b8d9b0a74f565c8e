#include "window_texts.h"

#include "queue_listing.h"

#include "bank_file_loader.h"
#include "question_bank.h"
#include "unit_member_table.h"

#include <stdexcept>

namespace assets::window_text {
namespace {

constexpr bank::Edition edition = bank::Edition::yilin;
constexpr worksheet::Mode mode = worksheet::Mode::chinese;

const worksheet::UnitTableRow& row_named(const char* name) {
    const worksheet::UnitTableRow* row = worksheet::find_unit_row(QString::fromLatin1(name));
    if (!row) throw std::invalid_argument(std::string("no unit row ") + name);
    return *row;
}

const bank::QuestionBank& shipped_banks() {
    static const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    return banks;
}

}  // namespace

QString unit_button(const char* row_name) { return row_named(row_name).button_caption(edition); }

int item_count(const char* row_name) {
    const worksheet::UnitTableRow& row = row_named(row_name);
    if (row.whole_semester) throw std::invalid_argument("a whole semester counts merged entries");
    const bank::Bank* bank = shipped_banks().find(*row.bank_address(edition, mode));
    const bank::BankUnit* unit = bank ? bank->unit_at(row.danyuanshu) : nullptr;
    if (!unit) throw std::invalid_argument(std::string("no bank unit for ") + row_name);
    return unit->item_count();
}

QString listing_line(const char* row_name) {
    return super::queue_listing_line(row_named(row_name), edition, mode, item_count(row_name)).chopped(1);
}

}  // namespace assets::window_text
