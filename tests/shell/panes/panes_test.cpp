// The resources pane and the download pane in the preview pane, with the shipped deployment data
// and with bundles configured.

#include "download_pane.h"
#include "preview_pane.h"
#include "resources_pane.h"
#include "started_window_test.h"

#include "fifo_trap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>

namespace {

class PanesTest : public StartedWindowTest {
protected:
    shell::PreviewPane& pane() { return window().preview_pane(); }
    QString pane_text() { return pane().toPlainText(); }
    // The deployment file as the pane names it: relative to the program's folder.
    static QString shown_deployment_file() { return QStringLiteral("系统文件/deployment.json"); }

    // A unit queued for the super worksheet, as a right click leaves it.
    void queue_a_unit() {
        worksheet::SuperQueue& queue = window().state().queue;
        queue.super_chuti_list << QStringLiteral("grade_3_up_unit_1");
        queue.tishu_show.push_back(12);
        window().set_count_label(worksheet::count_label_text(queue.item_sum()));
        pane().clear_pane();
        pane().append_text(QStringLiteral("译林版_三年级（上册）_Unit 1_12词\n"));
    }
};

TEST_F(PanesTest, TheResourcesPaneShowsTheHeadingAndSaysNoBundleIsConfigured) {
    for (int press = 0; press < 2; ++press) click("b_resource");
    const QList<QImage> pictures = pane().pictures();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.front(), QImage(test.folders().data_file(QStringLiteral("resource_img.png"))).convertToFormat(pictures.front().format()));
    EXPECT_EQ(pane().line_count(), 2);
    EXPECT_EQ(pane_text().section(QChar(QChar::ObjectReplacementCharacter), 1), shell::no_resource_bundles_line(shown_deployment_file()));
    EXPECT_FALSE(pane_text().contains(test.folders().working_folder)) << "no absolute path";
    EXPECT_TRUE(pane_text().contains(QStringLiteral("deployment.json")));
    EXPECT_EQ(cues_requested(), (std::vector<QString>{QStringLiteral("page_2.wav"), QStringLiteral("page_2.wav")}));
}

TEST_F(PanesTest, TheDownloadPaneListsTheShippedOfficialPagesOnce) {
    click("b_biaoqian");
    click("b_biaoqian");
    const QString text = pane_text();
    const QStringList entries = text.split(QStringLiteral("\n\n"));
    ASSERT_GE(entries.size(), 1);
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        const QStringList lines = entry.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("【")) && lines[0].endsWith(QStringLiteral("】")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("官方网站：https://")));
    }
    EXPECT_EQ(text.count(QStringLiteral("【")), entries.size());
    EXPECT_TRUE(text.contains(QStringLiteral("https://www.libreoffice.org/download/download-libreoffice/")));
    EXPECT_TRUE(pane().pictures().isEmpty());
    EXPECT_EQ(cues_requested(), (std::vector<QString>{QStringLiteral("page_2.wav"), QStringLiteral("page_2.wav")}));
}

TEST_F(PanesTest, APaneReplacesTheQueueListingWhileQueueAndCountStay) {
    for (const char* button : {"b_resource", "b_biaoqian"}) {
        SCOPED_TRACE(button);
        queue_a_unit();
        const worksheet::SuperQueue before = window().state().queue;
        click(button);
        EXPECT_FALSE(pane_text().contains(QStringLiteral("Unit 1_12词")));
        EXPECT_EQ(window().state().queue.super_chuti_list, before.super_chuti_list);
        EXPECT_EQ(window().state().queue.tishu_show, before.tishu_show);
        EXPECT_EQ(control<QLabel>(window(), QStringLiteral("l5")).text(), worksheet::count_label_text(before.item_sum()));
    }
}

TEST_F(PanesTest, MutedPanesOpenSilently) {
    set_muted(true);
    click("b_resource");
    click("b_biaoqian");
    EXPECT_TRUE(cues_started().empty());
}

TEST(DownloadPaneText, JoinsTheEntriesWithAnEmptyLineAndNothingAfterTheLast) {
    const std::vector<shell::DownloadEntry> entries{{QStringLiteral("甲"), {QStringLiteral("官方网站：https://a.example/")}},
                                                    {QStringLiteral("乙"), {QStringLiteral("链接：x"), QStringLiteral("提取码：ab12")}}};
    EXPECT_EQ(shell::download_pane_text(entries),
              QStringLiteral("【甲】\n官方网站：https://a.example/\n\n【乙】\n链接：x\n提取码：ab12"));
}

// Writes the deployment file with these bundles.
void configure_bundles(const ShellTestFolders& test, const std::vector<shell::ResourceBundle>& bundles) {
    QJsonArray list;
    for (const shell::ResourceBundle& bundle : bundles)
        list.append(QJsonObject{{"title_picture", bundle.title_picture}, {"link_text", bundle.link_text}, {"code", bundle.code}});
    QFile file(test.folders().data_file(QStringLiteral("deployment.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject{{"resource_bundles", list}}).toJson());
}

// A deployment with two bundles configured: heading, then picture, link line, code line, empty line each.
class ConfiguredResourcesTest : public StartedWindowTest {
protected:
    void SetUp() override {
        configure_bundles(test, {{QStringLiteral("resource_1.png"), QStringLiteral("网盘：https://share.example/one"), QStringLiteral("ab12")},
                                 {QStringLiteral("resource_2.png"), QStringLiteral("网盘：https://share.example/two"), QStringLiteral("cd34")}});
        StartedWindowTest::SetUp();
    }
};

TEST_F(ConfiguredResourcesTest, EachBundleShowsItsPictureLinkAndCode) {
    click("b_resource");
    shell::PreviewPane& pane = window().preview_pane();
    EXPECT_EQ(pane.pictures().size(), 3);
    const QString object = QString(QChar(QChar::ObjectReplacementCharacter));
    EXPECT_EQ(pane.toPlainText(), object + object + QStringLiteral("网盘：https://share.example/one\n提取码：ab12\n\n") + object +
                                      QStringLiteral("网盘：https://share.example/two\n提取码：cd34\n\n"));
    // The pictures were read at start: a picture removed since still shows.
    QFile::remove(test.folders().data_file(QStringLiteral("resource/resource_2.png")));
    click("b_resource");
    EXPECT_EQ(pane.pictures().size(), 3);
}

// A one-bit picture: even 5600 × 5600 is written quickly and costs 4 MB.
QImage one_bit_picture(int width, int height) {
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(1);
    return picture;
}

// A working folder whose data folder holds a resource folder, and the deployment's bundles.
class ResourcesPanePictures : public testing::Test {
protected:
    ResourcesPanePictures() { EXPECT_TRUE(QDir(root.path()).mkpath(QStringLiteral("系统文件/resource"))); }
    QString resource(const QString& name) const { return folders.data_file(QStringLiteral("resource/") + name); }
    void save(const QString& name, QImage picture) const { ASSERT_TRUE(picture.save(resource(name))); }

    QTemporaryDir root;
    const shell::ShellFolders folders{root.path(), root.filePath(QStringLiteral("英语题"))};
    shell::DeploymentData deployment;
};

// 20 000 bundles naming one picture once took 2.9 GB: each decoded it again.
TEST_F(ResourcesPanePictures, BundlesThatNameOnePictureShareItsDecodedImage) {
    const QColor colours[] = {Qt::red, Qt::blue};
    const char* const names[] = {"a.png", "b.png"};
    for (int i = 0; i < 2; ++i) {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(colours[i]);
        save(QString::fromLatin1(names[i]), picture);
    }
    for (int i = 0; i < 100; ++i)
        deployment.resource_bundles.push_back({QString::fromLatin1(names[i % 2]), QStringLiteral("网盘：%1").arg(i), "ab12"});
    deployment.resource_bundles.push_back({QStringLiteral("./a.png"), QStringLiteral("网盘：同一张"), "cd34"});
    deployment.resource_bundles.push_back({QStringLiteral("none.png"), QStringLiteral("网盘：没有图"), "ef56"});

    const shell::ResourcesPane resources = shell::load_resources_pane(deployment, folders);

    ASSERT_EQ(resources.titles.size(), 102u);
    EXPECT_NE(resources.titles[0].cacheKey(), resources.titles[1].cacheKey());
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(resources.titles[i].cacheKey(), resources.titles[i % 2].cacheKey()) << i;
        EXPECT_EQ(resources.titles[i].pixelColor(5, 5), colours[i % 2]) << i;
    }
    EXPECT_EQ(resources.titles[100].cacheKey(), resources.titles[0].cacheKey()) << "the same file by another path";
    EXPECT_TRUE(resources.titles[101].isNull());
    EXPECT_TRUE(resources.problem.isEmpty()) << "a missing picture shows nothing without a word";
}

// Ten 5600 × 5600 pictures once took 1.26 GB at start, ten of 4096 × 4096 at 16 bits a channel
// 1.4 GB, and a FIFO stalled it.
TEST_F(ResourcesPanePictures, APictureTooLargeOrNoRegularFileShowsNothingAndTheFirstIsNamed) {
    save(QStringLiteral("small.png"), one_bit_picture(40, 20));
    save(QStringLiteral("big.png"), one_bit_picture(4096, 4096));
    save(QStringLiteral("wide.png"), one_bit_picture(801, 10));
    const FifoTrap trap({resource(QStringLiteral("pipe.png"))});
    for (const char* name : {"small.png", "big.png", "pipe.png", "wide.png", "big.png"})
        deployment.resource_bundles.push_back({QString::fromLatin1(name), QStringLiteral("网盘：x"), "ab12"});

    const shell::ResourcesPane resources = shell::load_resources_pane(deployment, folders);

    ASSERT_EQ(resources.titles.size(), 5u);
    EXPECT_EQ(resources.titles[0].size(), QSize(40, 20));
    for (std::size_t refused = 1; refused < 5; ++refused) EXPECT_TRUE(resources.titles[refused].isNull()) << refused;
    EXPECT_EQ(resources.problem, QStringLiteral("系统文件/resource/big.png 大于 800 × 200 像素或 3 MB"));

    deployment.resource_bundles.erase(deployment.resource_bundles.begin() + 1);
    EXPECT_EQ(shell::load_resources_pane(deployment, folders).problem, QStringLiteral("系统文件/resource/pipe.png 不是普通文件"));
    EXPECT_FALSE(trap.released_a_waiting_reader());
}

// A 16-bit picture with a gradient in every channel, alpha included, so that a picture converted,
// scaled or cut on reading draws other pixels.
QImage deep_picture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGBA64);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor::fromRgba64(static_cast<quint16>(x * 211), static_cast<quint16>(y * 1601),
                                                           static_cast<quint16>((x + y) * 97), static_cast<quint16>(0x8000 + x * 101)));
    return picture;
}

// Bundles whose pictures are of every kind the pane meets: the shipped one, one of 16 bits a
// channel, one at the size bound (wider than the pane, cut at its right edge), and two just beyond
// the bound, one of them deep. The pane is compared, as drawn, with a pane of the same look that
// shows pictures decoded whole, as the pane decoded every picture before it had a bound.
class DrawnResourcesTest : public StartedWindowTest {
protected:
    void SetUp() override {
        save(QStringLiteral("deep.png"), deep_picture(320, 40));
        save(QStringLiteral("edge.png"), deep_picture(800, 200).convertToFormat(QImage::Format_ARGB32));
        save(QStringLiteral("wide.png"), deep_picture(801, 40).convertToFormat(QImage::Format_ARGB32));
        save(QStringLiteral("tall.png"), deep_picture(40, 201));
        for (const char* name : names) bundles.push_back({QString::fromLatin1(name), QStringLiteral("网盘：") + QString::fromLatin1(name), "ab12"});
        configure_bundles(test, bundles);
        StartedWindowTest::SetUp();
    }
    void save(const QString& name, const QImage& picture) const {
        ASSERT_TRUE(picture.save(test.folders().data_file(QStringLiteral("resource/") + name)));
    }
    QImage decoded_whole(const QString& name) const { return QImage(test.folders().data_file(name)); }

    // The pane as the user sees it when it shows these pictures: a pane of t2's look and size.
    QImage drawn(const std::vector<QImage>& titles) {
        shell::PreviewPane& t2 = window().preview_pane();
        shell::PreviewPane pane(&window());
        pane.setFont(t2.font());
        pane.document()->setDocumentMargin(t2.document()->documentMargin());
        pane.setFixedSize(t2.size());
        shell::show_resources_pane(pane, {decoded_whole(QStringLiteral("resource_img.png")), titles, bundles,
                                          QStringLiteral("系统文件/deployment.json"), {}});
        return pane.grab().toImage();
    }
    std::vector<QImage> titles_decoded_whole(std::initializer_list<std::size_t> shown) const {
        std::vector<QImage> titles(bundles.size());
        for (std::size_t index : shown) titles[index] = decoded_whole(QStringLiteral("resource/") + QString::fromLatin1(names[index]));
        return titles;
    }

    static constexpr const char* names[] = {"resource_1.png", "deep.png", "wide.png", "edge.png", "tall.png"};
    std::vector<shell::ResourceBundle> bundles;
};

TEST_F(DrawnResourcesTest, PicturesWithinTheBoundDrawAsDecodedWholeAndThoseBeyondAreLeftOutAndNamed) {
    click("b_resource");
    const QImage shown = window().preview_pane().grab().toImage();
    EXPECT_EQ(shown, drawn(titles_decoded_whole({0, 1, 3})));
    EXPECT_EQ(window().status_box().toPlainText(), QStringLiteral("无法读取部署文件：系统文件/resource/wide.png 大于 800 × 200 像素或 3 MB"));
    // The comparison sees every picture: leaving out any one, or showing one beyond the bound,
    // draws another pane.
    for (const auto& other : {titles_decoded_whole({1, 3}), titles_decoded_whole({0, 3}), titles_decoded_whole({0, 1}),
                              titles_decoded_whole({0, 1, 2, 3}), titles_decoded_whole({0, 1, 3, 4})})
        EXPECT_NE(shown, drawn(other));
}

}  // namespace
