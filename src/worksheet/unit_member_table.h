#pragma once
// The 108 unit addresses behind the unit buttons: grade 1–6, semester up/down, unit 1–8 or the
// whole semester. Each row holds what tells its unit operation apart; the edition is read when
// the operation runs.

#include "bank_address.h"
#include "exercise_mode.h"

#include <QString>

#include <optional>
#include <vector>

namespace worksheet {

struct UnitTableRow {
    QString name;                 // "grade_4_up_unit_3", "grade_4_up_unit_1_8"
    int grade = 1;
    bank::Semester semester = bank::Semester::up;
    int unit_number = 1;          // 1–8; 0 for the whole semester
    bool whole_semester = false;
    int danyuanshu = 0;           // unit number − 1; 0 for the whole semester (the merged unit)

    QString grade_word() const;   // 一 … 六
    QString semester_character() const;   // 上 or 下
    QString button_name() const { return QStringLiteral("b_") + name; }
    // "Unit 3 (上册)", "Unit 1-8 (上册)" in the 译林版 grid; "Unit 1-6 (上册)" or "Unit 1-4 (下册)" under
    // 人教版（PEP）for the whole semester.
    QString button_caption(bank::Edition edition) const;

    // Whether the edition offers this row (its grade, and a unit its bank has).
    bool offered_by(bank::Edition edition) const;
    // The bank the row builds from in the edition and mode; nullopt where the edition has no bank.
    std::optional<bank::BankAddress> bank_address(bank::Edition edition, Mode mode) const;
    // The sheet title timu_name: "Unit 3 单词", "Unit 1-8 连词成句", "Unit 1-6 单词", "Unit 1-4 单词".
    QString title(bank::Edition edition, Mode mode) const;
    // "译林版_四年级（上册）_", "人教版（PEP）_四年级（上册）_".
    QString edition_prefix(bank::Edition edition) const;
};

// All 108 rows in table order: grade 1 to 6, up before down, units 1 to 8 then the whole semester.
const std::vector<UnitTableRow>& unit_member_table();

// The row of that name; nullptr when there is none.
const UnitTableRow* find_unit_row(const QString& name);

// The number of units the edition's banks have in a grade and semester (8, 6, or 4 for grade 6
// down under 人教版（PEP）); 0 where the edition has no such grade.
int edition_unit_count(bank::Edition edition, int grade, bank::Semester semester);

}  // namespace worksheet
