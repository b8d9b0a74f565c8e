// Each place that draws a picture of the data folder draws one up to its bound and nothing of a
// larger one: a planted picture of the bound's size shows, one a pixel wider or taller leaves
// the place as it is without the picture.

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
    testing::Values(Place{"a toolbar button", "yanshi.png", shell::max_button_picture_size, toolbar_corner},
                    Place{"the welcome picture", "welcome.png", worksheet::max_preview_pane_picture_size, preview_pane_corner},
                    Place{"the placeholder", "print_preview.png", worksheet::max_preview_pane_picture_size, placeholder_corner},
                    Place{"a picture window", "shuxue_guanggao.png", shell::max_window_picture_size, picture_window_corner},
                    Place{"the sound failure window", "error.png", shell::max_window_picture_size, audio_failure_corner}),
    [](const testing::TestParamInfo<Place>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace
