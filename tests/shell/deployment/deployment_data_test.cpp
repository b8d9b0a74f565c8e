// Reading the deployment file: the shipped file, a configured one, and files that cannot be used.

#include "deployment_data.h"

#include "fifo_trap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

const QString shown = QStringLiteral("系统文件/deployment.json");

TEST(DeploymentData, TheShippedFileConfiguresNoAddressNoBundleAndOfficialDownloadPages) {
    const shell::DeploymentData shipped = shell::read_deployment_data(QStringLiteral(SHIPPED_DEPLOYMENT_FILE), shown);
    EXPECT_TRUE(shipped.problem.isEmpty()) << shipped.problem.toStdString();
    EXPECT_TRUE(shipped.yanshi.isEmpty());
    EXPECT_TRUE(shipped.taobao.isEmpty());
    EXPECT_TRUE(shipped.weibo.isEmpty());
    EXPECT_TRUE(shipped.resource_bundles.empty());
    ASSERT_FALSE(shipped.download_entries.empty());
    for (const shell::DownloadEntry& entry : shipped.download_entries) {
        SCOPED_TRACE(entry.heading.toStdString());
        EXPECT_FALSE(entry.heading.isEmpty());
        ASSERT_EQ(entry.lines.size(), 1);
        const QUrl page(entry.lines.front().section(QStringLiteral("官方网站："), 1), QUrl::StrictMode);
        EXPECT_TRUE(page.isValid());
        EXPECT_EQ(page.scheme(), QStringLiteral("https"));
    }
}

class DeploymentFile : public testing::Test {
protected:
    QString write(const QByteArray& content, const char* name = "deployment.json") {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    QTemporaryDir folder;
};

TEST_F(DeploymentFile, ReadsAddressesBundlesAndEntriesInOrder) {
    const shell::DeploymentData data = shell::read_deployment_data(write(R"({
        "web_addresses": {"yanshi": "https://a.example/", "taobao": "https://b.example/", "weibo": "https://c.example/"},
        "resource_bundles": [{"title_picture": "resource_1.png", "link_text": "网盘：x", "code": "ab12"},
                             {"title_picture": "resource_2.png", "link_text": "网盘：y", "code": "cd34"}],
        "download_entries": [{"heading": "甲", "lines": ["一", "二"]}]})"), shown);
    EXPECT_TRUE(data.problem.isEmpty());
    EXPECT_EQ(data.yanshi, QStringLiteral("https://a.example/"));
    EXPECT_EQ(data.weibo, QStringLiteral("https://c.example/"));
    ASSERT_EQ(data.resource_bundles.size(), 2u);
    EXPECT_EQ(data.resource_bundles[1].title_picture, QStringLiteral("resource_2.png"));
    EXPECT_EQ(data.resource_bundles[1].code, QStringLiteral("cd34"));
    ASSERT_EQ(data.download_entries.size(), 1u);
    EXPECT_EQ(data.download_entries[0].lines, (QStringList{QStringLiteral("一"), QStringLiteral("二")}));
}

TEST_F(DeploymentFile, AFileThatCannotBeUsedGivesEmptyDataAndSaysWhy) {
    const QString missing = folder.filePath(QStringLiteral("none.json"));
    const std::pair<QString, const char*> cases[] = {
        {missing, "不存在"},
        {write("{\"web_addresses\": ", "cut.json"), "不是有效的JSON对象"},
        {write("[1, 2]", "array.json"), "不是有效的JSON对象"},
        {write(R"({"web_addresses": {"yanshi": 5}})", "number.json"), "的内容格式不对"},
        {write(R"({"download_entries": [{"heading": "甲", "lines": [3]}]})", "line.json"), "的内容格式不对"},
    };
    for (const auto& [file, why] : cases) {
        const shell::DeploymentData data = shell::read_deployment_data(file, shown);
        EXPECT_EQ(data.problem, shown + QStringLiteral(" ") + QString::fromUtf8(why));
        EXPECT_TRUE(data.yanshi.isEmpty());
        EXPECT_TRUE(data.download_entries.empty());
        EXPECT_TRUE(data.resource_bundles.empty());
    }
}

TEST_F(DeploymentFile, AFifoOrAFolderAtItsNameIsRefusedWithoutWaiting) {
    const FifoTrap trap({folder.filePath(QStringLiteral("pipe.json"))});
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.json")));
    for (const char* name : {"pipe.json", "folder.json"}) {
        SCOPED_TRACE(name);
        const shell::DeploymentData data = shell::read_deployment_data(folder.filePath(QString::fromLatin1(name)), shown);
        EXPECT_EQ(data.problem, shown + QStringLiteral(" 不是普通文件"));
        EXPECT_TRUE(data.download_entries.empty());
    }
    EXPECT_FALSE(trap.released_a_waiting_reader());
}

// A member of a type the program does not read is refused as a broken file is, never read as
// an empty bundle or entry.
TEST_F(DeploymentFile, AMemberOfTheWrongShapeRefusesTheWholeFile) {
    const char* const wrong_shapes[] = {
        R"({"resource_bundles": "x"})",
        R"({"resource_bundles": 5})",
        R"({"resource_bundles": {"title_picture": "a.png"}})",
        R"({"resource_bundles": [["a.png", "网盘：x", "ab12"]]})",
        R"({"resource_bundles": [{"title_picture": "a.png"}, "b.png"]})",
        R"({"resource_bundles": [{"title_picture": ["a.png"]}]})",
        R"({"resource_bundles": [{"code": 1234}]})",
        R"({"download_entries": "x"})",
        R"({"download_entries": [[]]})",
        R"({"download_entries": [{"heading": "甲", "lines": "官方网站：https://a.example/"}]})",
        R"({"download_entries": [{"heading": {"name": "甲"}}]})",
        R"({"web_addresses": "https://a.example/"})",
        R"({"web_addresses": ["https://a.example/"]})",
        R"({"web_addresses": {"weibo": {"url": "https://a.example/"}}})",
    };
    for (const char* content : wrong_shapes) {
        SCOPED_TRACE(content);
        const shell::DeploymentData data = shell::read_deployment_data(write(content), shown);
        EXPECT_EQ(data.problem, shown + QStringLiteral(" 的内容格式不对"));
        EXPECT_TRUE(data.resource_bundles.empty());
        EXPECT_TRUE(data.download_entries.empty());
    }
    // Absent members and null texts are read as nothing configured.
    const shell::DeploymentData sparse = shell::read_deployment_data(
        write(R"({"web_addresses": {"yanshi": null}, "resource_bundles": [{"title_picture": "a.png", "code": null}],
                  "download_entries": [{"heading": "甲"}], "note": [1, 2]})"), shown);
    EXPECT_TRUE(sparse.problem.isEmpty()) << sparse.problem.toStdString();
    ASSERT_EQ(sparse.resource_bundles.size(), 1u);
    EXPECT_TRUE(sparse.resource_bundles[0].code.isEmpty());
    ASSERT_EQ(sparse.download_entries.size(), 1u);
    EXPECT_TRUE(sparse.download_entries[0].lines.isEmpty());
}

// `count` bundles or download entries, padded with blanks to `bytes` when that is larger.
QByteArray deployment_of(const char* list, int count, qsizetype bytes = 0) {
    const QByteArray item = QByteArray(list) == "resource_bundles"
                                ? R"({"title_picture": "p.png", "link_text": "网盘：x", "code": "ab12"})"
                                : R"({"heading": "甲", "lines": ["官方网站：https://a.example/"]})";
    QByteArrayList items;
    for (int i = 0; i < count; ++i) items << item;
    QByteArray content = "{\"" + QByteArray(list) + "\": [" + items.join(", ") + "]";
    if (content.size() + 1 < bytes) content += QByteArray(bytes - content.size() - 1, ' ');
    return content + "}";
}

// Download entries of 2, then `lines`, then 2 lines.
QByteArray entries_with_lines(int lines) {
    const QByteArray short_entry = R"({"heading": "甲", "lines": ["链接：x", "提取码：ab12"]})";
    QByteArrayList long_lines;
    for (int i = 0; i < lines; ++i) long_lines << "\"" + QByteArray::number(i % 10) + "\"";
    return R"({"download_entries": [)" + short_entry + R"(, {"heading": "乙", "lines": [)" + long_lines.join(",") +
           "]}, " + short_entry + "]}";
}

TEST_F(DeploymentFile, AFileOverOneMegabyteOrWithOverAHundredEntriesOrTwentyLinesInOneIsRefusedWhole) {
    constexpr qsizetype megabyte = 1024 * 1024;
    struct Bounded {
        QByteArray content;
        const char* why;   // empty: read
    };
    const Bounded cases[] = {
        {deployment_of("download_entries", 3, megabyte), ""},
        {deployment_of("download_entries", 3, megabyte + 1), "大于 1 MB"},
        {deployment_of("download_entries", 3, 4 * megabyte), "大于 1 MB"},
        {deployment_of("resource_bundles", 100), ""},
        {deployment_of("resource_bundles", 101), "中的资料包（resource_bundles）超过 100 项"},
        {deployment_of("resource_bundles", 5000), "中的资料包（resource_bundles）超过 100 项"},
        {deployment_of("download_entries", 100), ""},
        {deployment_of("download_entries", 101), "中的下载信息（download_entries）超过 100 项"},
        {entries_with_lines(20), ""},
        {entries_with_lines(21), "中第 2 项下载信息的行（lines）超过 20 行"},
        // Just under 1 MB: it once took the download pane 6.9 s to show.
        {entries_with_lines(209000), "中第 2 项下载信息的行（lines）超过 20 行"},
    };
    for (const Bounded& c : cases) {
        const QString file = write(c.content);
        SCOPED_TRACE(testing::Message() << c.content.size() << " bytes " << c.content.left(20).toStdString());
        const shell::DeploymentData data = shell::read_deployment_data(file, shown);
        if (*c.why == 0) {
            EXPECT_TRUE(data.problem.isEmpty()) << data.problem.toStdString();
            EXPECT_FALSE(data.resource_bundles.empty() && data.download_entries.empty());
            continue;
        }
        EXPECT_EQ(data.problem, shown + QStringLiteral(" ") + QString::fromUtf8(c.why));
        EXPECT_TRUE(data.resource_bundles.empty());
        EXPECT_TRUE(data.download_entries.empty());
    }
}

}  // namespace
