// Each place that draws a picture of the data folder draws one up to its bound and nothing of a
// larger one: a planted picture of the bound's size shows, one a pixel wider or taller leaves
// the place as it is without the picture. The bounds are written here as the sizes they must be,
// so that a bound moved in the code shows; and the nine toolbar buttons at theirs hold no more
// than a figure.

#include "audio_failure_window.h"
#include "picture_bounds.h"
#include "preview_picture.h"
#include "preview_pane.h"
#include "started_shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QColor planted_colour(201, 13, 177);

// What the teacher sees where the place draws its picture, once the picture has been asked for.
using DrawnAt = std::function<QColor(app::ProgramStartup&)>;

QColor toolbar_corner(app::ProgramStartup& shell) { return shell.main_window().grab().toImage().pixelColor(2, 2); }

QColor preview_pane_corner(app::ProgramStartup& shell) {
    auto& pane = control<shell::PreviewPane>(shell.main_window(), QStringLiteral("t2"));
    return pane.viewport()->grab().toImage().pixelColor(8, 8);
}

QColor placeholder_corner(app::ProgramStartup& shell) {
    QTest::mouseClick(&control<QPushButton>(shell.main_window(), QStringLiteral("b_grade_1_up_unit_1")), Qt::LeftButton);
    return preview_pane_corner(shell);
}

QColor picture_window_corner(app::ProgramStartup& shell) {
    QTest::mouseClick(&control<QPushButton>(shell.main_window(), QStringLiteral("b_shuxue_guanggao")), Qt::LeftButton);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("shuxue_guanggao_window") && top->isVisible()) {
            const QColor drawn = top->grab().toImage().pixelColor(5, 5);
            top->close();
            return drawn;
        }
    ADD_FAILURE() << "no picture window opened";
    return {};
}

QColor audio_failure_corner(app::ProgramStartup& shell) {
    shell::AudioFailureWindow failure(shell.main_window().state().data_folder);
    return failure.grab().toImage().pixelColor(5, 5);
}

struct Place {
    const char* what;
    const char* file;
    QSize bound;
    DrawnAt drawn;
};

std::ostream& operator<<(std::ostream& out, const Place& place) { return out << place.what; }

class PictureBoundOfAPlace : public testing::TestWithParam<Place> {};

TEST_P(PictureBoundOfAPlace, DrawsAPictureOfItsBoundAndNothingOfALargerOne) {
    const Place& place = GetParam();
    for (const QSize size : {place.bound, place.bound + QSize(1, 0), place.bound + QSize(0, 1)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ShellTestFolders test;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(planted_colour);
        ASSERT_TRUE(picture.save(test.folders().data_file(QString::fromLatin1(place.file))));
        auto shell = start_shell(test);
        shell->main_window().show();
        const bool within = size == place.bound;
        EXPECT_EQ(place.drawn(*shell) == planted_colour, within);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, PictureBoundOfAPlace,
    testing::Values(Place{"a toolbar button", "yanshi.png", QSize(400, 60), toolbar_corner},
                    Place{"the welcome picture", "welcome.png", QSize(800, 1200), preview_pane_corner},
                    Place{"the placeholder", "print_preview.png", QSize(800, 1200), placeholder_corner},
                    Place{"a picture window", "shuxue_guanggao.png", QSize(1920, 1080), picture_window_corner},
                    Place{"the sound failure window", "error.png", QSize(1920, 1080), audio_failure_corner}),
    [](const testing::TestParamInfo<Place>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// The nine toolbar buttons, each given a picture of 16 bits a channel as large as its bound lets
// it be, hold what they draw in under 2 MB: 400 x 60 pixels take 0.2 MB at 64 bits a pixel.
TEST(PictureBoundOfAPlace, NineToolbarButtonsAtTheirBoundHoldUnderTwoMegabytes) {
    const char* const buttons[][2] = {
        {"b_yanshi", "yanshi.png"},
        {"b_taobao", "taobao.png"},
        {"b_weibo", "weibo.png"},
        {"b_dayingji_set", "dayingji_set.png"},
        {"b_column_width_row_height_set", "column_width_row_height_set.png"},
        {"b_open_yingyuti_file", "open_yingyuti_file_button.png"},
        {"b_shuxue_guanggao", "shuxue_guanggao_button.png"},
        {"b_resource", "resource.png"},
        {"b_daili", "daili_button.png"},
    };
    ShellTestFolders test;
    QImage picture(shell::max_button_picture_size, QImage::Format_RGBA64);
    picture.fill(planted_colour);
    for (const auto& [name, file] : buttons) ASSERT_TRUE(picture.save(test.folders().data_file(QString::fromLatin1(file))));
    auto shell = start_shell(test);
    qint64 held = 0;
    for (const auto& [name, file] : buttons) {
        SCOPED_TRACE(name);
        const auto& button = control<QPushButton>(shell->main_window(), QString::fromLatin1(name));
        const QImage drawn = button.icon().pixmap(button.iconSize()).toImage();
        EXPECT_EQ(drawn.size(), shell::max_button_picture_size) << "the button draws its picture";
        held += drawn.sizeInBytes();
    }
    EXPECT_LT(held, 2 * 1024 * 1024);
}

}  // namespace
