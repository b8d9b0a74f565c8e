#include "bank.h"

namespace bank {

Bank::Bank(BankAddress address, std::vector<BankUnit> units) : address_(address), units_(std::move(units)) {}

Bank Bank::placeholder(BankAddress address) {
    BankUnit unit;
    unit.insert(QString(), QString());
    return Bank(address, {unit});
}

const BankUnit* Bank::unit_at(int danyuanshu) const {
    return has_unit(danyuanshu) ? &units_[static_cast<size_t>(danyuanshu)] : nullptr;
}

bool Bank::is_placeholder() const {
    return units_.size() == 1 && units_.front().item_count() == 1 && units_.front().entries().front().key.isEmpty();
}

}  // namespace bank
