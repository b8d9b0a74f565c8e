#include "edition_expectations.h"

namespace {

constexpr int rows = 12;

// Row by row, the three columns; an empty text is a blank button.
const char* const yilin_rows[rows][3] = {
    {"Unit 1 (上册)", "Unit 4 (下册)", ""}, {"Unit 2 (上册)", "Unit 5 (下册)", ""},
    {"Unit 3 (上册)", "Unit 6 (下册)", ""}, {"Unit 4 (上册)", "Unit 7 (下册)", ""},
    {"Unit 5 (上册)", "Unit 8 (下册)", ""}, {"Unit 6 (上册)", "Unit 1-8 (下册)", ""},
    {"Unit 7 (上册)", "", ""},              {"Unit 8 (上册)", "", ""},
    {"Unit 1-8 (上册)", "", ""},            {"Unit 1 (下册)", "", ""},
    {"Unit 2 (下册)", "", ""},              {"Unit 3 (下册)", "", ""},
};

const char* const pep_rows[rows][3] = {
    {"Unit 1 (上册)", "Unit 6 (下册)", ""}, {"Unit 2 (上册)", "Unit 1-6 (下册)", ""},
    {"Unit 3 (上册)", "", ""},              {"Unit 4 (上册)", "", ""},
    {"Unit 5 (上册)", "", ""},              {"Unit 6 (上册)", "", ""},
    {"Unit 1-6 (上册)", "", ""},            {"Unit 1 (下册)", "", ""},
    {"Unit 2 (下册)", "", ""},              {"Unit 3 (下册)", "", ""},
    {"Unit 4 (下册)", "", ""},              {"Unit 5 (下册)", "", ""},
};

const char* const pep_grade_6_rows[rows][3] = {
    {"Unit 1 (上册)", "", ""},   {"Unit 2 (上册)", "", ""},   {"Unit 3 (上册)", "", ""},
    {"Unit 4 (上册)", "", ""},   {"Unit 5 (上册)", "", ""},   {"Unit 6 (上册)", "", ""},
    {"Unit 1-6 (上册)", "", ""}, {"Unit 1 (下册)", "", ""},   {"Unit 2 (下册)", "", ""},
    {"Unit 3 (下册)", "", ""},   {"Unit 4 (下册)", "", ""},   {"Unit 1-4 (下册)", "", ""},
};

}  // namespace

QString expected_caption(Edition edition, int grade, int cell) {
    const auto& table = edition == Edition::yilin ? yilin_rows : grade == 6 ? pep_grade_6_rows : pep_rows;
    return QString::fromUtf8(table[cell % rows][cell / rows]);
}

QString expected_button_name(int grade, const QString& caption) {
    const QString semester = caption.contains(QStringLiteral("上")) ? QStringLiteral("up") : QStringLiteral("down");
    const QString unit = caption.section(QLatin1Char(' '), 1, 1);
    return QStringLiteral("b_grade_%1_%2_unit_%3")
        .arg(grade)
        .arg(semester, unit.contains(QLatin1Char('-')) ? QStringLiteral("1_8") : unit);
}

QList<int> expected_tab_row(Edition edition) {
    return edition == Edition::yilin ? QList<int>{1, 2, 3, 4, 5, 6} : QList<int>{3, 4, 5, 6};
}

int expected_shown_grade(Edition edition) { return edition == Edition::yilin ? 1 : 3; }

QByteArray expected_settings_bytes(Edition edition) {
    const bool yilin = edition == Edition::yilin;
    return QByteArray(R"({"jingyin": 0, "zihao_xialakuang_tixing": 1, "putongtixing_column_width": "43", )"
                      R"("putongtixing_row_height": "24.8", "print_preview": 0, "yilin_ban": )") +
           (yilin ? "1" : "0") + R"(, "renjiao_pep_ban": )" + (yilin ? "0" : "1") + "}";
}
