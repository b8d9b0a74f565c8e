// The link buttons and the folder button. The desktop's URL handlers are taken over, so nothing is
// really opened: what would have been handed to the browser or file manager is recorded.

#include "link_buttons.h"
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
        EXPECT_TRUE(status().contains(QDir::toNativeSeparators(test.folders().data_file(QStringLiteral("deployment.json")))));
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

TEST_F(LinkButtonsTest, AMissingOrBrokenDeploymentFileIsReportedAndTheWindowStaysUsable) {
    for (const QByteArray& content : {QByteArray(), QByteArray("{\"web_addresses\": [1, 2")}) {
        if (content.isEmpty()) {
            ASSERT_TRUE(QFile::remove(test.folders().data_file(QStringLiteral("deployment.json"))));
            shell.reset();
            shell = start_shell(test);
            window().show();
        } else {
            configure(content);
        }
        click("b_yanshi");
        EXPECT_TRUE(status().startsWith(QStringLiteral("无法读取部署文件："))) << status().toStdString();
        click("b_biaoqian");
        EXPECT_TRUE(window().preview_pane().toPlainText().startsWith(QStringLiteral("尚未配置任何下载信息")));
        click("b_resource");
        EXPECT_EQ(window().preview_pane().pictures().size(), 1);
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
