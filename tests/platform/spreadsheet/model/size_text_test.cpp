#include "model/engine_error.h"
#include "model/size_text.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

double parse_width(const QString& text) {
    const SizeKind width{255, QStringLiteral("characters"), QStringLiteral("列宽"), QStringLiteral("个字符")};
    return parse_size_text(text, width, QStringLiteral("ColumnWidth"));
}

double parse_width(const char* text) { return parse_width(QString::fromUtf8(text)); }

TEST(SizeText, ReadsDecimalTexts) {
    const std::pair<const char*, double> cases[] = {
        {"43", 43}, {"24.8", 24.8}, {"0", 0}, {"255", 255}, {" 8.43 ", 8.43}, {"+5", 5}, {"0.5", 0.5}, {"1e2", 100},
    };
    for (const auto& [text, size] : cases) EXPECT_DOUBLE_EQ(parse_width(text), size) << text;
}

TEST(SizeText, RefusesTextsThatAreNoNumber) {
    for (const char* text : {"", " ", "abc", "43px", "4 3", "24,8", "nan", "inf", "-inf", "四十三", "0x10"}) {
        try {
            parse_width(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.operation(), QLatin1String("ColumnWidth"));
            EXPECT_EQ(error.reason(), QStringLiteral("\"%1\" is not a number").arg(QString::fromUtf8(text)));
            EXPECT_EQ(error.chinese_reason(), QStringLiteral("列宽不是数字：“%1”").arg(QString::fromUtf8(text)));
        }
    }
}

TEST(SizeText, QuotesOnlyTheStartOfALongBadText) {
    const std::pair<QString, QString> cases[] = {
        {QString(1 << 20, u'4') + u'x', QString(20, u'4') + u'…'},
        {QString(40, u'9'), QString(20, u'9') + u'…'},
        {QStringLiteral("12345678901234567890x"), QStringLiteral("12345678901234567890…")},
    };
    for (const auto& [text, quoted] : cases) {
        try {
            parse_width(text);
            ADD_FAILURE() << "accepted a text of " << text.size() << " characters";
        } catch (const EngineError& error) {
            EXPECT_TRUE(error.reason().contains(quoted)) << error.reason().left(80).toStdString();
            EXPECT_LT(error.reason().size(), 80);
        }
    }
}

TEST(SizeText, RefusesNumbersOutOfRange) {
    for (const char* text : {"-1", "-0.01", "255.01", "256", "1e9"}) {
        try {
            parse_width(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.reason(), QStringLiteral("%1 is outside the range 0 to 255 characters").arg(QLatin1String(text)));
            EXPECT_EQ(error.chinese_reason(), QStringLiteral("列宽超出范围（0 到 255 个字符）：%1").arg(QLatin1String(text)));
        }
    }
}

}  // namespace
}  // namespace spreadsheet
