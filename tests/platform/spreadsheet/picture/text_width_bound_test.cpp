// The width bound lets a text skip its layout only when it cannot be wider than the bound: every
// character the bound covers, between Latin and between Chinese neighbours, at each size of the
// builds, on the screen and on the printed page, is drawn no wider than the bound says.
#include "picture/text_width_bound.h"

#include "picture/cell_fonts.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace spreadsheet {
namespace {

struct Device {
    explicit Device(int dpi) : image(1, 1, QImage::Format_RGB32) {
        const int dots_per_meter = static_cast<int>(std::lround(dpi / 0.0254));
        image.setDotsPerMeterX(dots_per_meter);
        image.setDotsPerMeterY(dots_per_meter);
    }
    QImage image;
};

// Texts of every character the bound covers: each character four times over, and 16 characters
// to a text, once between Latin letters and once between Chinese characters, which are drawn in
// different faces.
QStringList texts_of_covered_characters(TextWidthBound& bound) {
    QStringList texts;
    QString run;
    const auto flush = [&] {
        texts << QStringLiteral("a") + run + QStringLiteral("z") << QStringLiteral("天") + run + QStringLiteral("地");
        run.clear();
    };
    for (char32_t code = 0x20; code <= 0xFFFF; ++code) {
        const QChar c(static_cast<char16_t>(code));
        if (c.isSurrogate() || !bound.at_most(QStringView(&c, 1))) continue;
        texts << QString(4, c);
        run += c;
        if (run.size() == 16) flush();
    }
    if (!run.isEmpty()) flush();
    return texts;
}

TEST(TextWidthBound, NoTextItCoversIsDrawnWiderThanItsBound) {
    for (int dpi : {96, 1200}) {
        Device device(dpi);
        CellFonts fonts(&device.image);
        for (double points : {11.0, 16.5, 22.0}) {
            const CellFont& font = fonts.at(points);
            TextWidthBound bound(font.font, &device.image);
            const QStringList texts = texts_of_covered_characters(bound);
            ASSERT_GT(texts.size(), 20000) << "Latin, CJK and full-width characters are covered";
            int wider = 0;
            QString first_wider;
            for (const QString& text : texts) {
                const double drawn = font.metrics.horizontalAdvance(text);
                if (*bound.at_most(text) >= drawn) continue;
                if (wider++ == 0) first_wider = text;
            }
            EXPECT_EQ(wider, 0) << dpi << " dpi, " << points << " points, e.g. " << first_wider.toStdString();
        }
    }
}

// The bound of a text of the builds' characters is near its width: texts far narrower than
// their cell skip their layout.
TEST(TextWidthBound, StaysNearTheWidthOfLatinAndChineseTexts) {
    Device device(96);
    CellFonts fonts(&device.image);
    const CellFont& font = fonts.at(11);
    TextWidthBound bound(font.font, &device.image);
    const QString texts[] = {QStringLiteral("What day is today?  今天星期几？"), QStringLiteral("m_k_ a sentence  造句")};
    for (const QString& text : texts) {
        const double drawn = font.metrics.horizontalAdvance(text);
        EXPECT_GE(*bound.at_most(text), drawn) << text.toStdString();
        EXPECT_LT(*bound.at_most(text), 1.3 * drawn) << text.toStdString();
    }
}

TEST(TextWidthBound, LeavesTextsItCannotBoundWithout) {
    Device device(96);
    CellFonts fonts(&device.image);
    TextWidthBound bound(fonts.at(11).font, &device.image);
    const QString unbounded[] = {
        QStringLiteral("a\tb"),                      // a tab stop
        QStringLiteral("cafe\u0301"),                // a combining mark
        QStringLiteral("\u0645\u0631\u062D\u0628\u0627"),   // Arabic, shaped
        QStringLiteral("\u0915\u094D\u0937"),        // Devanagari, shaped
        QStringLiteral("smile \U0001F600"),          // beyond the first plane
        QStringLiteral("\uE000"),                    // private use
        QStringLiteral("soft\u00ADhyphen"),          // a format character
    };
    for (const QString& text : unbounded) EXPECT_FALSE(bound.at_most(text)) << text.toStdString();
    EXPECT_EQ(bound.at_most(QString()), 0.0);
}

}  // namespace
}  // namespace spreadsheet
