// The whole window as a picture in the build folder, for a person to look at.

#include "started_shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <utility>
#include <QImage>
#include <QPixmap>

namespace {

TEST(WindowPicture, GrabsTheStartedWindowIntoAPicture) {
    ShellTestFolders test;
    auto shell = start_shell(test, {QStringList{QStringLiteral("Classroom")}, QStringLiteral("Classroom")});
    app::MainWindow& window = shell->main_window();
    window.show();
    // The status box as a print leaves it, with a third line of Chinese under the two.
    window.replace_status(QStringLiteral("已生成文件 /home/老师/英语题/译林版_四年级（上册）_Unit 3_24词 (保存在主文件夹的英语题文件夹内)\n"
                                         "文件打印中...（每一张题目都不一样）\n第三行：状态框能完整显示三行中文"));
    const QString file = QDir(QStringLiteral(PICTURE_FOLDER)).filePath(QStringLiteral("main_window.png"));
    const QPixmap picture = window.grab();
    ASSERT_TRUE(picture.save(file));

    const QImage saved(file);
    EXPECT_EQ(saved.size(), QSize(1280, 655) * picture.devicePixelRatio());
    // The first panel's white shows in the gap below the last row of its grid.
    const QPoint panel_gap = window.grade_panels().panel(1).geometry().bottomRight() - QPoint(2, 2);
    EXPECT_EQ(saved.pixelColor(panel_gap), QColor(Qt::white));
}

// The secondary windows as a teacher sees them, beside the window's picture.
TEST(WindowPicture, GrabsTheDialogsAndTheResellerWindow) {
    ShellTestFolders test;
    auto shell = start_shell(test, {QStringList{QStringLiteral("Classroom")}, QStringLiteral("Classroom")});
    shell->main_window().show();
    for (const auto& [button, window_name] : {std::pair{"b_dayingji_set", "root_dayingji_set"},
                                              std::pair{"b_column_width_row_height_set", "root_column_width_row_height_set"},
                                              std::pair{"b_daili", "daili_window"}}) {
        SCOPED_TRACE(button);
        control<QPushButton>(shell->main_window(), QString::fromLatin1(button)).click();
        QWidget* opened = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(window_name) && top->isVisible()) opened = top;
        ASSERT_NE(opened, nullptr);
        const QString file = QDir(QStringLiteral(PICTURE_FOLDER)).filePath(QString::fromLatin1(window_name) + QStringLiteral(".png"));
        EXPECT_TRUE(opened->grab().save(file));
        opened->close();
    }
}

}  // namespace
