#include "unit_member_table.h"

namespace worksheet {

namespace {

const QString grade_words = QStringLiteral("一二三四五六");

QString semester_suffix(bank::Semester semester) {
    return semester == bank::Semester::up ? QStringLiteral("up") : QStringLiteral("down");
}

UnitTableRow make_row(int grade, bank::Semester semester, int unit_number) {
    UnitTableRow row;
    row.grade = grade;
    row.semester = semester;
    row.whole_semester = unit_number == 0;
    row.unit_number = unit_number;
    row.danyuanshu = row.whole_semester ? 0 : unit_number - 1;
    row.name = QStringLiteral("grade_%1_%2_unit_%3")
                   .arg(grade)
                   .arg(semester_suffix(semester), row.whole_semester ? QStringLiteral("1_8") : QString::number(unit_number));
    return row;
}

std::vector<UnitTableRow> build_table() {
    std::vector<UnitTableRow> rows;
    for (int grade = 1; grade <= 6; ++grade)
        for (bank::Semester semester : {bank::Semester::up, bank::Semester::down}) {
            for (int unit = 1; unit <= 8; ++unit) rows.push_back(make_row(grade, semester, unit));
            rows.push_back(make_row(grade, semester, 0));
        }
    return rows;
}

// "Unit 1-8", "Unit 1-6", "Unit 1-4": the range of a whole semester in the edition.
QString whole_semester_range(bank::Edition edition, int grade, bank::Semester semester) {
    return QStringLiteral("Unit 1-%1").arg(edition_unit_count(edition, grade, semester));
}

QString unit_label(const UnitTableRow& row, bank::Edition edition) {
    return row.whole_semester ? whole_semester_range(edition, row.grade, row.semester)
                              : QStringLiteral("Unit %1").arg(row.unit_number);
}

}  // namespace

int edition_unit_count(bank::Edition edition, int grade, bank::Semester semester) {
    if (!bank::edition_has_grade(edition, grade)) return 0;
    if (edition == bank::Edition::yilin) return 8;
    return grade == 6 && semester == bank::Semester::down ? 4 : 6;
}

QString UnitTableRow::grade_word() const { return grade_words.mid(grade - 1, 1); }

QString UnitTableRow::semester_character() const {
    return semester == bank::Semester::up ? QStringLiteral("上") : QStringLiteral("下");
}

QString UnitTableRow::button_caption(bank::Edition edition) const {
    return unit_label(*this, edition) + QStringLiteral(" (") + semester_character() + QStringLiteral("册)");
}

bool UnitTableRow::offered_by(bank::Edition edition) const {
    const int units = edition_unit_count(edition, grade, semester);
    return units > 0 && (whole_semester || unit_number <= units);
}

std::optional<bank::BankAddress> UnitTableRow::bank_address(bank::Edition edition, Mode mode) const {
    if (!bank::edition_has_grade(edition, grade)) return std::nullopt;
    return bank::BankAddress{edition, grade, semester, bank_kind(mode)};
}

QString UnitTableRow::title(bank::Edition edition, Mode mode) const {
    const QString kind = mode == Mode::liancichengju ? QStringLiteral(" 连词成句") : QStringLiteral(" 单词");
    return unit_label(*this, edition) + kind;
}

QString UnitTableRow::edition_prefix(bank::Edition edition) const {
    return bank::edition_text(edition) + QStringLiteral("_") + grade_word() + QStringLiteral("年级（") +
           semester_character() + QStringLiteral("册）_");
}

const std::vector<UnitTableRow>& unit_member_table() {
    static const std::vector<UnitTableRow> table = build_table();
    return table;
}

const UnitTableRow* find_unit_row(const QString& name) {
    for (const UnitTableRow& row : unit_member_table())
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace worksheet
