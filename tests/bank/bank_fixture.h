#pragma once
// A folder of small bank files for all 40 banks, written at test time.

#include "bank_address.h"

#include <QString>
#include <QTemporaryDir>

namespace bank_fixture {

// Units per bank as the editions have them: 8 for 译林版, 6 for 人教版（PEP）, 4 for its grade 6 down.
int fixture_unit_count(const bank::BankAddress& address);

// Writes every bank: word units "word<u>a" 词<u>甲 and "word<u>b" 词<u>乙, sentence units
// "This is unit <u>." — and the placeholder line for 人教版（PEP） sentence banks of grades 4 to 6.
void write_complete_fixture(const QString& folder);

void write_file(const QString& path, const QByteArray& content);

}  // namespace bank_fixture
