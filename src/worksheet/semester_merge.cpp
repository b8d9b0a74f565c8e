#include "semester_merge.h"

namespace worksheet {

bank::Bank semester_merge(const bank::Bank& bank) {
    bank::Bank merged = bank.deep_copy();
    std::vector<bank::BankUnit>& units = merged.units();
    for (size_t p = 1; p < units.size(); ++p)
        for (const bank::BankEntry& entry : units[p].entries()) units[0].insert(entry.key, entry.value);
    return merged;
}

}  // namespace worksheet
