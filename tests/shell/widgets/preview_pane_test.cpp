// The preview pane's lines: appending text and pictures, and deleting from a line to the end.

#include "preview_pane.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>

namespace {

QImage picture(int width, int height, Qt::GlobalColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

struct Removal {
    const char* content;
    int line;
    const char* left;
};

// Lines count from 1; from line 2 on the break ending the line before goes too.
const Removal removals[] = {
    {"a\nb\nc\n", 1, ""},
    {"a\nb\nc\n", 2, "a"},
    {"a\nb\nc\n", 3, "a\nb"},
    {"a\nb\nc\n", 4, "a\nb\nc"},
    {"a\nb\nc\n", 5, "a\nb\nc\n"},
    {"a\nb\nc\n", 40, "a\nb\nc\n"},
    {"a\nb\nc", 3, "a\nb"},
    {"a\nb\nc", 4, "a\nb\nc"},
    {"only", 1, ""},
    {"only", 2, "only"},
    {"", 2, ""},
    {"queue 1\nqueue 2\n", 3, "queue 1\nqueue 2"},
};

TEST(PreviewPane, RemovingFromALineKeepsTheLinesBeforeIt) {
    for (const Removal& removal : removals) {
        SCOPED_TRACE(testing::Message() << '"' << removal.content << "\" from line " << removal.line);
        shell::PreviewPane pane;
        pane.append_text(QString::fromUtf8(removal.content));
        pane.remove_from_line(removal.line);
        EXPECT_EQ(pane.toPlainText(), QString::fromUtf8(removal.left));
    }
}

TEST(PreviewPane, TextGoesAtTheEndAndLinesAreCountedByBreaks) {
    shell::PreviewPane pane;
    EXPECT_EQ(pane.line_count(), 1);
    pane.append_text(QStringLiteral("Unit 1 (上册) 10题\n"));
    pane.append_text(QStringLiteral("Unit 2 (上册) 8题\n"));
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("Unit 1 (上册) 10题\nUnit 2 (上册) 8题\n"));
    EXPECT_EQ(pane.line_count(), 3);
    pane.remove_from_line(2);
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("Unit 1 (上册) 10题"));
}

struct LineAppended {
    const char* content;
    bool picture_last;   // a picture after the content
    const char* after;   // the pane's text once the line "x" and its break are appended
};

// A line starts a line of its own whatever the pane ends with.
const LineAppended appended_lines[] = {
    {"", false, "x\n"},
    {"a\n", false, "a\nx\n"},
    {"a", false, "a\nx\n"},
    {"a\nb", false, "a\nb\nx\n"},
    {"a\n\n", false, "a\n\nx\n"},
    {"", true, "\xEF\xBF\xBC\nx\n"},
    {"a\n", true, "a\n\xEF\xBF\xBC\nx\n"},
};

TEST(PreviewPane, AnAppendedLineStartsOnALineOfItsOwn) {
    for (const LineAppended& appended : appended_lines) {
        SCOPED_TRACE(testing::Message() << '"' << appended.content << '"' << (appended.picture_last ? " and a picture" : ""));
        shell::PreviewPane pane;
        pane.append_text(QString::fromUtf8(appended.content));
        if (appended.picture_last) pane.append_picture(picture(10, 10, Qt::red));
        pane.append_line(QStringLiteral("x\n"));
        EXPECT_EQ(pane.toPlainText(), QString::fromUtf8(appended.after));
    }
}

TEST(PreviewPane, APictureIsOneCharacterOfItsLine) {
    shell::PreviewPane pane;
    pane.append_text(QStringLiteral("above\n"));
    pane.append_picture(picture(40, 30, Qt::red));
    pane.append_text(QStringLiteral("\nbelow\n"));
    EXPECT_EQ(pane.line_count(), 4);
    EXPECT_EQ(pane.document()->findBlockByNumber(1).length(), 2);  // the picture and its line break
    ASSERT_EQ(pane.pictures().size(), 1);
    EXPECT_EQ(pane.pictures().front().size(), QSize(40, 30));
    pane.remove_from_line(2);
    EXPECT_TRUE(pane.pictures().isEmpty());
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("above"));
}

TEST(PreviewPane, ShowingAPictureReplacesEverythingAndKeepsItsPixels) {
    shell::PreviewPane pane;
    pane.append_text(QStringLiteral("queue listing\n"));
    pane.append_picture(picture(10, 10, Qt::blue));
    const QImage preview = picture(600, 449, Qt::green);
    pane.show_picture(preview);
    ASSERT_EQ(pane.pictures().size(), 1);
    EXPECT_EQ(pane.pictures().front(), preview);
    EXPECT_EQ(pane.line_count(), 1);
    // A second preview is not mistaken for the first one.
    const QImage next = picture(600, 300, Qt::yellow);
    pane.show_picture(next);
    ASSERT_EQ(pane.pictures().size(), 1);
    EXPECT_EQ(pane.pictures().front(), next);
}

TEST(PreviewPane, APictureThatCouldNotBeReadShowsNothing) {
    shell::PreviewPane pane;
    pane.append_text(QStringLiteral("earlier"));
    pane.show_picture(QImage(QStringLiteral("/no/such/welcome.png")));
    EXPECT_TRUE(pane.toPlainText().isEmpty());
    EXPECT_TRUE(pane.pictures().isEmpty());
    pane.append_picture(QImage());
    EXPECT_EQ(pane.document()->characterCount(), 1);
}

TEST(PreviewPane, ClearingEmptiesThePane) {
    shell::PreviewPane pane;
    pane.append_text(QStringLiteral("a\nb"));
    pane.append_picture(picture(5, 5, Qt::black));
    pane.clear_pane();
    EXPECT_TRUE(pane.toPlainText().isEmpty());
    EXPECT_TRUE(pane.pictures().isEmpty());
    EXPECT_EQ(pane.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

}  // namespace
