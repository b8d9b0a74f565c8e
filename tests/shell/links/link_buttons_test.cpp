// The link buttons and the folder button. The desktop's URL handlers are taken over, so nothing is
// really opened: what would have been handed to the browser or file manager is recorded.

#include "link_buttons.h"
#include "resources_pane.h"
#include "started_window_test.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedUrls() override {
        for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

class LinkButtonsTest : public StartedWindowTest {
protected:
    void configure(const QByteArray& deployment) {
        QFile file(test.folders().data_file(QStringLiteral("deployment.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(deployment);
        file.close();
        shell.reset();
        shell = start_shell(test);
        window().show();
        mark_cues();
    }
    QString status() { return window().status_box().toPlainText(); }
    OpenedUrls opened;
};

const char* const link_buttons[][2] = {{"b_yanshi", "演示视频"}, {"b_taobao", "网店"}, {"b_weibo", "微博主页"}};

TEST_F(LinkButtonsTest, AnAddressNotConfiguredSaysSoInTheStatusBox) {
    for (const auto& [button, page] : link_buttons) {
        SCOPED_TRACE(button);
        click(button);
        EXPECT_TRUE(status().startsWith(QStringLiteral("尚未配置") + QString::fromUtf8(page) + QStringLiteral("的网址")));
        EXPECT_TRUE(status().contains(QStringLiteral("（在 系统文件/deployment.json 中设置）"))) << status().toStdString();
        EXPECT_FALSE(status().contains(test.folders().working_folder)) << "named relative to the program's folder";
    }
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(cues_requested().empty());
    EXPECT_TRUE(messages.all().empty());
}

TEST_F(LinkButtonsTest, AConfiguredWebAddressOpensInTheBrowserWithoutAWord) {
    configure(R"({"web_addresses": {"yanshi": "https://video.example/tavrin?id=3", "taobao": " http://shop.example/ ", "weibo": ""}})");
    const QString status_before = status();
    click("b_yanshi");
    click("b_taobao");
    EXPECT_EQ(opened.urls, (QList<QUrl>{QUrl(QStringLiteral("https://video.example/tavrin?id=3")),
                                        QUrl(QStringLiteral("http://shop.example/"))}));
    EXPECT_EQ(status(), status_before);
    EXPECT_TRUE(cues_requested().empty());
}

TEST_F(LinkButtonsTest, AnAddressThatIsNoWebPageIsNeverOpened) {
    configure(R"({"web_addresses": {"yanshi": "file:///etc/passwd", "taobao": "xdg-open calc", "weibo": "https://"}})");
    for (const auto& [button, page] : link_buttons) {
        SCOPED_TRACE(button);
        click(button);
        EXPECT_TRUE(status().startsWith(QString::fromUtf8(page) + QStringLiteral("的网址不是网页地址")));
    }
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(LinkButtonsTest, AMissingBrokenOrOversizedDeploymentFileIsReportedAndTheWindowStaysUsable) {
    // Over 1 MB, though every address in it is a web page.
    const QByteArray oversized = R"({"web_addresses": {"yanshi": "https://video.example/"}, "pad": ")" +
                                 QByteArray(1024 * 1024, 'x') + "\"}";
    const std::pair<QByteArray, const char*> contents[] = {
        {QByteArray(), "不存在"},
        {QByteArray("{\"web_addresses\": [1, 2"), "不是有效的JSON对象"},
        {oversized, "大于 1 MB"},
    };
    for (const auto& [content, why] : contents) {
        SCOPED_TRACE(why);
        const QString line = QStringLiteral("无法读取部署文件：系统文件/deployment.json ") + QString::fromUtf8(why);
        if (content.isEmpty()) {
            ASSERT_TRUE(QFile::remove(test.folders().data_file(QStringLiteral("deployment.json"))));
            shell.reset();
            shell = start_shell(test);
            window().show();
        } else {
            configure(content);
        }
        click("b_yanshi");
        EXPECT_EQ(status(), line);
        window().status_box().clear();
        click("b_biaoqian");
        EXPECT_EQ(window().preview_pane().toPlainText(), QStringLiteral("尚未配置任何下载信息（见 系统文件/deployment.json）。"));
        EXPECT_EQ(status(), line);
        window().status_box().clear();
        click("b_resource");
        EXPECT_EQ(window().preview_pane().pictures().size(), 1);
        EXPECT_TRUE(window().preview_pane().toPlainText().endsWith(shell::no_resource_bundles_line(QStringLiteral("系统文件/deployment.json"))));
        EXPECT_EQ(status(), line);
    }
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(LinkButtonsTest, TheFolderButtonOpensTheOutputFolderThenPlaysItsCue) {
    click("b_open_yingyuti_file");
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(test.folders().output_folder)});
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("open.wav")});
    set_muted(true);
    mark_cues();
    click("b_open_yingyuti_file");
    EXPECT_TRUE(cues_started().empty());
}

TEST_F(LinkButtonsTest, AFolderThatIsGoneGivesNeitherAWordNorTheCue) {
    ASSERT_TRUE(QDir(test.folders().output_folder).removeRecursively());
    const QString status_before = status();
    click("b_open_yingyuti_file");
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(cues_requested().empty());
    EXPECT_EQ(status(), status_before);
    EXPECT_TRUE(messages.all().empty());
}

}  // namespace

#include "link_buttons_test.moc"
