#pragma once
// The whole-semester unit: all units of one bank merged, on a fresh copy, into unit 0.

#include "bank.h"

namespace worksheet {

// A deep copy of the bank whose unit 0 holds every key of the semester once, at the place of its
// first listing, with the value of its last listing. The bank itself is never changed.
bank::Bank semester_merge(const bank::Bank& bank);

}  // namespace worksheet
