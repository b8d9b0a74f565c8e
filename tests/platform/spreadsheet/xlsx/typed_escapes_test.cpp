// Texts that hold "_xHHHH_" sequences or control characters, saved and read back by the engine's
// reader and by openpyxl decoding every escape as spreadsheet programs do: each reads as typed.

#include "model/sheet_editing.h"
#include "openpyxl.h"
#include "xlsx/xlsx_reader.h"
#include "xlsx/xlsx_writer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

using namespace spreadsheet::testing;

struct TypedText {
    const char* what;
    QString text;
};

const std::vector<TypedText>& typed_texts() {
    static const std::vector<TypedText> texts{
        {"the whole text", QStringLiteral("_x0041_")},
        {"at the start", QStringLiteral("_x0041_复习")},
        {"in the middle", QStringLiteral("复_x0041_习")},
        {"at the end", QStringLiteral("复习_x0041_")},
        {"twice in a row", QStringLiteral("_x0041__x0042_")},
        {"sharing an underscore", QStringLiteral("_x0041_x0042_")},
        {"an escaped underscore typed", QStringLiteral("_x005F_x0041_")},
        {"lower-case digits", QStringLiteral("_x00e9_ _xabcd_")},
        {"three digits", QStringLiteral("_x004_")},
        {"no hex digits", QStringLiteral("_xZZZZ_")},
        {"no leading underscore", QStringLiteral("x0041_")},
        {"upper-case x", QStringLiteral("_X0041_")},
        {"no closing underscore", QStringLiteral("_x0041")},
        {"a control character", QStringLiteral("a\u0001b")},
        {"a control character before a sequence", QStringLiteral("\u001f_x0041_")},
        {"a control character closing a sequence", QStringLiteral("_x0041\u0001")},
        {"a carriage return closing a sequence", QStringLiteral("_x0041\r\n")},
        {"a tab after a sequence", QStringLiteral("_x0041\t_x0042_")},
    };
    return texts;
}

// The texts down column A of one sheet, saved.
class TypedEscapesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        WorkbookData workbook;
        workbook.sheets.resize(1);
        workbook.sheets[0].name = QStringLiteral("Sheet1");
        QStringList texts;
        for (const TypedText& typed : typed_texts()) texts << typed.text;
        write_down_column(workbook.sheets[0], {0, 0}, texts, QStringLiteral("test"));
        file_ = save_xlsx(workbook, folder_.filePath(QStringLiteral("escapes")));
    }

    QTemporaryDir folder_;
    QString file_;
};

TEST_F(TypedEscapesTest, ReadsBackAsTypedWithTheEnginesReader) {
    const SheetData sheet = open_xlsx(file_).data.sheets.at(0);
    for (int row = 0; row < int(typed_texts().size()); ++row) {
        const auto cell = sheet.cells.find({row, 0});
        ASSERT_NE(cell, sheet.cells.end()) << typed_texts()[row].what;
        EXPECT_EQ(cell->second.value, typed_texts()[row].text) << typed_texts()[row].what;
    }
}

TEST_F(TypedEscapesTest, ReadsBackAsTypedWithOpenpyxl) {
    const QJsonObject cells = read_with_openpyxl_decoding_escapes(file_)[u"content"][u"Sheet1"][u"cells"].toObject();
    for (int row = 0; row < int(typed_texts().size()); ++row)
        EXPECT_EQ(cells[QStringLiteral("A%1").arg(row + 1)][u"value"].toString(), typed_texts()[row].text)
            << typed_texts()[row].what;
}

}  // namespace
}  // namespace spreadsheet
