// What the writer hands libxlsxwriter for a typed text: only the underscores the reader would take
// as the start of an escape are written as escapes themselves.

#include "xlsx/text_escapes.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

struct Written {
    QString typed;
    QString handed_on;   // to libxlsxwriter, which adds the escapes of control characters
};

TEST(EscapedText, WritesTheUnderscoreOfEverySequenceTheReaderWouldDecodeAsAnEscape) {
    const std::vector<Written> cases{
        {QStringLiteral("_x0041_"), QStringLiteral("_x005F_x0041_")},
        {QStringLiteral("复习_x0041_"), QStringLiteral("复习_x005F_x0041_")},
        {QStringLiteral("_x0041__x0042_"), QStringLiteral("_x005F_x0041__x005F_x0042_")},
        // The closing underscore of one opens the next.
        {QStringLiteral("_x0041_x0042_"), QStringLiteral("_x005F_x0041_x005F_x0042_")},
        {QStringLiteral("_x005F_x0041_"), QStringLiteral("_x005F_x005F_x005F_x0041_")},
        {QStringLiteral("_x00e9_ _xaBcD_"), QStringLiteral("_x005F_x00e9_ _x005F_xaBcD_")},
        // libxlsxwriter writes these controls as "_x0001_" and "_x000D_", which close the sequence.
        {QStringLiteral("_x0041\u0001"), QStringLiteral("_x005F_x0041\u0001")},
        {QStringLiteral("_x0041\r"), QStringLiteral("_x005F_x0041\r")},
    };
    for (const Written& written : cases)
        EXPECT_EQ(escaped_text(written.typed), written.handed_on) << written.typed.toStdString();
}

TEST(EscapedText, LeavesTextsThatOnlyLookLikeEscapesAsTheyAre) {
    const QString texts[] = {
        QStringLiteral("_x004_"),   QStringLiteral("_xZZZZ_"),  QStringLiteral("x0041_"),
        QStringLiteral("_X0041_"),  QStringLiteral("_x0041"),   QStringLiteral("_x00G1_"),
        QStringLiteral("__x_x"),    QStringLiteral("_x0041 _"),
        // Tab and line feed stay as they are in the file, so they close nothing.
        QStringLiteral("_x0041\t"), QStringLiteral("_x0041\n"),
    };
    for (const QString& text : texts) EXPECT_EQ(escaped_text(text), text) << text.toStdString();
}

TEST(EscapedText, HandsOnATextWithoutEscapeStartAsItIsWithoutCopyingIt) {
    const QString text = QStringLiteral("Unit 1 单词 a_b x_ _X0041_");
    EXPECT_EQ(escaped_text(text).constData(), text.constData());
}

}  // namespace
}  // namespace spreadsheet
