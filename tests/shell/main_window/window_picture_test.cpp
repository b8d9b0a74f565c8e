// The whole window as a picture in the build folder, for a person to look at.

#include "started_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

TEST(WindowPicture, GrabsTheStartedWindowIntoAPicture) {
    ShellTestFolders test;
    auto shell = start_shell(test, {QStringList{QStringLiteral("Classroom")}, QStringLiteral("Classroom")});
    shell::MainWindow& window = shell->main_window();
    window.show();
    const QString file = QDir(QStringLiteral(PICTURE_FOLDER)).filePath(QStringLiteral("main_window.png"));
    const QPixmap picture = window.grab();
    ASSERT_TRUE(picture.save(file));

    const QImage saved(file);
    EXPECT_EQ(saved.size(), QSize(1280, 655) * picture.devicePixelRatio());
    // The first panel's white shows in the gap below the last row of its grid.
    const QPoint panel_gap = window.grade_panels().panel(1).geometry().bottomRight() - QPoint(2, 2);
    EXPECT_EQ(saved.pixelColor(panel_gap), QColor(Qt::white));
}

}  // namespace
