// The committed window icons: ICO files with several square sizes of one drawing.

#include "asset_files.h"
#include "picture_checks.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>

namespace asset_test {
namespace {

class WindowIcon : public testing::TestWithParam<QString> {};

TEST_P(WindowIcon, HoldsTheStandardSizesOfOneDrawing) {
    const QString path = repository_file(GetParam());
    ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    QString format;
    const QList<QImage> frames = decoded_frames(path, &format);
    EXPECT_EQ(format, QStringLiteral("ico"));
    ASSERT_GE(frames.size(), 2);
    QSet<int> sizes;
    for (const QImage& frame : frames) {
        EXPECT_EQ(frame.width(), frame.height());
        sizes.insert(frame.width());
    }
    EXPECT_TRUE(sizes == QSet<int>({16, 32, 48}) || sizes == QSet<int>({32, 256}));
    const QImage largest = *std::max_element(frames.cbegin(), frames.cend(),
                                             [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    EXPECT_EQ(blankness_problem(largest).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowIcon,
                         testing::Values(QStringLiteral("Tavrin图标.ico"), QStringLiteral("系统文件/error.ico"),
                                         QStringLiteral("系统文件/shuomingshu.ico"), QStringLiteral("系统文件/daili.ico"),
                                         QStringLiteral("系统文件/tvn_kousuanchutiqi.ico")));

}  // namespace
}  // namespace asset_test
