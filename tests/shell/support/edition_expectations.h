#pragma once
// What a teacher sees of each edition: the grid of a grade panel cell by cell, the grade tabs in
// the row, the panel shown after a switch and the settings file afterwards.

#include <QByteArray>
#include <QList>
#include <QString>

enum class Edition { yilin, pep };

// The caption of a cell, counted column-first (column 0 rows 0–11, then column 1, column 2);
// empty for a blank button.
QString expected_caption(Edition edition, int grade, int cell);

// The object name a caption of grade g stands for: "Unit 3 (下册)" → b_grade_g_down_unit_3;
// every whole-semester caption → b_grade_g_<semester>_unit_1_8.
QString expected_button_name(int grade, const QString& caption);

// The grades whose tabs stand in the row, left to right.
QList<int> expected_tab_row(Edition edition);
int expected_shown_grade(Edition edition);

// The settings file a first run writes, with the edition's two keys.
QByteArray expected_settings_bytes(Edition edition);
