#pragma once
// A word bank or sentence bank: the ordered units of one edition, grade, semester and kind.

#include "bank_address.h"
#include "bank_unit.h"

#include <QString>

#include <vector>

namespace bank {

class Bank {
public:
    Bank() = default;
    Bank(BankAddress address, std::vector<BankUnit> units);

    // A bank for an edition and grade without sentences: one unit holding one empty entry.
    static Bank placeholder(BankAddress address);

    const BankAddress& address() const { return address_; }
    QString name() const { return bank_name(address_); }
    int unit_count() const { return static_cast<int>(units_.size()); }
    bool has_unit(int danyuanshu) const { return danyuanshu >= 0 && danyuanshu < unit_count(); }
    // The unit at the 0-based index; nullptr past the last unit.
    const BankUnit* unit_at(int danyuanshu) const;
    const std::vector<BankUnit>& units() const { return units_; }
    std::vector<BankUnit>& units() { return units_; }
    // True for the placeholder of an edition and grade without sentences.
    bool is_placeholder() const;

    // Units are held by value, so a copy is deep: changing it never changes this bank.
    Bank deep_copy() const { return *this; }

private:
    BankAddress address_;
    std::vector<BankUnit> units_;
};

using word_bank = Bank;
using sentence_bank = Bank;

}  // namespace bank
