#include "bank_unit.h"

namespace bank {

void BankUnit::insert(const QString& key, const QString& value) {
    auto found = positions_.constFind(key);
    if (found != positions_.constEnd()) {
        entries_[static_cast<size_t>(found.value())].value = value;
        return;
    }
    positions_.insert(key, static_cast<int>(entries_.size()));
    entries_.push_back({key, value});
}

const QString* BankUnit::value(const QString& key) const {
    auto found = positions_.constFind(key);
    return found == positions_.constEnd() ? nullptr : &entries_[static_cast<size_t>(found.value())].value;
}

}  // namespace bank
