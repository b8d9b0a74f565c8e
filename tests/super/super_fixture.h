#pragma once
// The super worksheet's operations called directly on a state, a recording display and a real
// preview pane, with a seeded generator; workbooks read back with openpyxl.

#include "recorded_messages.h"
#include "recording_display.h"

#include "preview_pane.h"
#include "super_context.h"

#include "question_bank.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTemporaryDir>

// The program's banks.
const bank::QuestionBank& shipped_banks();

class SuperFixture : public testing::Test {
protected:
    void SetUp() override;

    super::SuperContext context();
    // Right-clicks the row's button with the edition in force set to `edition`.
    void queue(const char* row, const char* edition = "译林版");
    // Presses 超 级 出 题.
    void build();

    QString saved(const QString& name) const;
    // Const, so that indexing a temporary reads it.
    const QJsonObject workbook(const QString& name) const;
    // The values of column `column` from row 3 down to the last item.
    static QStringList column(const QJsonObject& sheet, char column);
    static QStringList sheet_titles(const QJsonObject& workbook);
    QStringList files_in_output() const;

    QTemporaryDir output, data;
    worksheet::GeneratorState state;
    RecordingDisplay display;
    shell::PreviewPane pane;
    RecordedMessages messages;
    worksheet::RandomGenerator random{11};
    const bank::QuestionBank* banks = &shipped_banks();
    std::function<void(int)> after_contributors;
};
