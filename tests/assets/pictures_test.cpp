// The committed pictures: each exists, decodes as PNG, is a real drawing and has the size its
// place in the program needs.

#include "asset_files.h"
#include "picture_checks.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

namespace asset_test {
namespace {

struct PictureRule {
    QString file;
    int narrowest, widest;
    int lowest, highest;
    bool fills_its_window;  // drawn on a window or pane of its own: no see-through pixels
};

std::ostream& operator<<(std::ostream& out, const PictureRule& rule) { return out << rule.file.toStdString(); }

QImage committed_picture(const QString& file) {
    QString format;
    const QList<QImage> frames = decoded_frames(data_file(file), &format);
    EXPECT_EQ(format, QStringLiteral("png")) << file.toStdString();
    EXPECT_EQ(frames.size(), 1) << file.toStdString();
    return frames.value(0);
}

std::vector<PictureRule> picture_rules() {
    std::vector<PictureRule> rules{
        {QStringLiteral("welcome.png"), 560, 640, 400, 600, true},
        {QStringLiteral("print_preview.png"), 560, 640, 360, 440, true},
        {QStringLiteral("error.png"), 530, 530, 230, 230, true},
        {QStringLiteral("shuomingtujie.png"), 1280, 1280, 685, 685, true},
        {QStringLiteral("shuxue_guanggao.png"), 1280, 1280, 715, 715, true},
        {QStringLiteral("daili.png"), 900, 900, 570, 570, true},
        {QStringLiteral("yanjiang_voice.png"), 16, 40, 16, 40, false},
        {QStringLiteral("daili_button.png"), 60, 77, 18, 26, false},
        {QStringLiteral("resource_img.png"), 560, 640, 40, 80, false},
    };
    for (int bundle = 1; bundle <= 10; ++bundle) {
        rules.push_back({QStringLiteral("resource/resource_%1.png").arg(bundle), 260, 340, 30, 50, false});
    }
    return rules;
}

class CommittedPicture : public testing::TestWithParam<PictureRule> {};

TEST_P(CommittedPicture, IsADrawingOfTheSizeItsPlaceNeeds) {
    const PictureRule& rule = GetParam();
    ASSERT_TRUE(QFileInfo(data_file(rule.file)).isFile());
    const QImage picture = committed_picture(rule.file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), rule.narrowest);
    EXPECT_LE(picture.width(), rule.widest);
    EXPECT_GE(picture.height(), rule.lowest);
    EXPECT_LE(picture.height(), rule.highest);
    EXPECT_EQ(blankness_problem(picture).toStdString(), "");
    if (rule.fills_its_window) {
        EXPECT_TRUE(fully_opaque(picture));
    }
}

INSTANTIATE_TEST_SUITE_P(DataFolder, CommittedPicture, testing::ValuesIn(picture_rules()));

// A toolbar picture button starts where the previous control ends and ends where the next starts.
struct ToolbarSlot {
    QString file;
    int left;
    int next_control_left;
};

std::ostream& operator<<(std::ostream& out, const ToolbarSlot& slot) { return out << slot.file.toStdString(); }

constexpr int toolbar_height = 30;

class ToolbarPicture : public testing::TestWithParam<ToolbarSlot> {};

TEST_P(ToolbarPicture, FillsItsSlotOfTheToolbarExactly) {
    const ToolbarSlot& slot = GetParam();
    const QImage picture = committed_picture(slot.file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), slot.next_control_left - slot.left);
    EXPECT_LE(picture.height(), toolbar_height);
    EXPECT_GE(picture.height(), toolbar_height * 2 / 3);
    EXPECT_EQ(blankness_problem(picture).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ToolbarPicture,
                         testing::Values(ToolbarSlot{QStringLiteral("yanshi.png"), 0, 35},
                                         ToolbarSlot{QStringLiteral("resource.png"), 35, 130},
                                         ToolbarSlot{QStringLiteral("taobao.png"), 130, 165},
                                         ToolbarSlot{QStringLiteral("weibo.png"), 165, 200},
                                         ToolbarSlot{QStringLiteral("dayingji_set.png"), 200, 235},
                                         ToolbarSlot{QStringLiteral("column_width_row_height_set.png"), 235, 271},
                                         ToolbarSlot{QStringLiteral("open_yingyuti_file_button.png"), 271, 307},
                                         ToolbarSlot{QStringLiteral("shuxue_guanggao_button.png"), 307, 550}));

TEST(PlacedPicture, ResellerButtonEndsBeforeThePreviewPane) {
    constexpr int button_left = 585;
    constexpr int preview_pane_left = 663;
    const QImage button = committed_picture(QStringLiteral("daili_button.png"));
    ASSERT_FALSE(button.isNull());
    EXPECT_LT(button_left + button.width(), preview_pane_left);
}

TEST(PlacedPicture, VoiceButtonLiesInsideTheResellerWindowPicture) {
    const QImage window = committed_picture(QStringLiteral("daili.png"));
    const QImage button = committed_picture(QStringLiteral("yanjiang_voice.png"));
    ASSERT_FALSE(window.isNull());
    ASSERT_FALSE(button.isNull());
    EXPECT_LE(858 + button.width(), window.width());
    EXPECT_LE(230 + button.height(), window.height());
}

// The measures above must reject pictures that are not drawings.
TEST(PictureMeasures, RejectEmptyAndNearlyEmptyPictures) {
    QImage empty(200, 100, QImage::Format_ARGB32);
    empty.fill(Qt::white);
    EXPECT_NE(blankness_problem(empty).toStdString(), "");
    QImage speck = empty;
    for (int x = 0; x < 40; ++x) speck.setPixel(x, 0, qRgb(x, 0, 0));
    EXPECT_NE(blankness_problem(speck).toStdString(), "");
    QImage see_through = committed_picture(QStringLiteral("error.png")).convertToFormat(QImage::Format_ARGB32);
    see_through.setPixel(3, 3, qRgba(0, 0, 0, 0));
    EXPECT_FALSE(fully_opaque(see_through));
}

}  // namespace
}  // namespace asset_test
