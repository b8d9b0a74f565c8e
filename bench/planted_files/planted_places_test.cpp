// PLANTED's entries and the places they name: each file lands at every name its place stands
// for, in the working folder or the data folder, and a place that names no shipped file is
// refused before anything is written.

#include "planted_places.h"

#include "bench_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An open failure is reported with its path, and the test goes on with whatever readAll returns.
QByteArray content_of(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A parse failure is recorded, and an empty list is returned so the test keeps running.
std::vector<bench::Planting> plantings_of(const QString& text) {
    const std::optional<std::vector<bench::Planting>> plantings = bench::parse_plantings(text);
    if (!plantings) ADD_FAILURE() << "no plantings in " << text.toStdString();
    return plantings.value_or(std::vector<bench::Planting>{});
}

// The same nine names as the "buttons" list in planted_places.cpp. The two lists must be changed
// together.
const QStringList toolbar_pictures{QStringLiteral("yanshi.png"), QStringLiteral("taobao.png"), QStringLiteral("weibo.png"),
                                   QStringLiteral("dayingji_set.png"), QStringLiteral("column_width_row_height_set.png"),
                                   QStringLiteral("open_yingyuti_file_button.png"),
                                   QStringLiteral("shuxue_guanggao_button.png"), QStringLiteral("resource.png"),
                                   QStringLiteral("daili_button.png")};

// The second entry's place is a word, and the first entry's place is a file name with non-ASCII
// characters.
TEST(Plantings, ParseEntriesEachAKindAtAPlace) {
    const std::vector<bench::Planting> plantings =
        plantings_of(QStringLiteral("inflate_bomb,9MB,ico@Tavrin图标.ico;deep_interlaced@buttons"));
    ASSERT_EQ(plantings.size(), 2u);
    EXPECT_EQ(plantings[0].kind.spec, QStringLiteral("inflate_bomb,9MB,ico"));
    EXPECT_EQ(plantings[0].place, QStringLiteral("Tavrin图标.ico"));
    EXPECT_EQ(plantings[1].kind.spec, QStringLiteral("deep_interlaced"));
    EXPECT_EQ(plantings[1].place, QStringLiteral("buttons"));
    // An empty text is an empty list, not a parse failure.
    EXPECT_TRUE(plantings_of(QString()).empty());
    // The texts are, in order: no '@', an empty place, an unknown kind, an empty kind, and a
    // second entry with no place.
    for (const char* text : {"inflate_bomb,2MB", "inflate_bomb,2MB@", "nothing@yanshi.png", "@yanshi.png",
                             "wide_screen_gif@yanshi.png;inflate_bomb"})
        EXPECT_FALSE(bench::parse_plantings(QString::fromUtf8(text))) << text;
}

// A file not named among the buttons must keep its shipped bytes.
TEST(Plantings, ButtonsAreTheNineToolbarPicturesAndNothingElse) {
    const bench::BenchFolders bench;
    const QByteArray shipped_preview = content_of(bench.folders().data_file(QStringLiteral("print_preview.png")));
    // An 8 × 8 image keeps the planted file small.
    bench::plant(plantings_of(QStringLiteral("deep_interlaced,8x8@buttons")), bench.folders());
    const QByteArray planted = content_of(bench.folders().data_file(toolbar_pictures.front()));
    EXPECT_TRUE(planted.startsWith("\x89PNG"));
    // Every button picture must be byte-for-byte the file written at the first one.
    for (const QString& name : toolbar_pictures) EXPECT_EQ(content_of(bench.folders().data_file(name)), planted) << name.toStdString();
    // print_preview.png is read before planting, so any change to it shows.
    EXPECT_EQ(content_of(bench.folders().data_file(QStringLiteral("print_preview.png"))), shipped_preview);
}

// The window icon is resolved outside the data folder, while other icon names resolve inside it.
TEST(Plantings, TheWindowIconIsPlantedBesideTheDataFolderAndDataFilesInIt) {
    const bench::BenchFolders bench;
    const QString shipped_in_data = QDir(bench.folders().data_folder()).filePath(QStringLiteral("Tavrin图标.ico"));
    bench::plant(plantings_of(QStringLiteral("wide_screen_gif@Tavrin图标.ico;broken_deeper_icon_entry@tvn_kousuanchutiqi.ico")),
                 bench.folders());
    EXPECT_TRUE(content_of(bench.folders().window_icon_file()).startsWith("GIF89a"));
    // Planting at the window icon's name must not create a file of that name in the data folder.
    EXPECT_FALSE(QFile::exists(shipped_in_data));
    // The .ico header reads reserved 0, type 1, and 2 entries: the broken entry and the good one.
    EXPECT_TRUE(content_of(bench.folders().data_file(QStringLiteral("tvn_kousuanchutiqi.ico"))).startsWith(QByteArray("\0\0\1\0\2\0", 6)));
}

TEST(Plantings, BundlesAreTenTitlePicturesThatTheDeploymentLists) {
    const bench::BenchFolders bench;
    // A 64KB bomb keeps the ten copies small, and a single planting gives a single note.
    const QStringList notes = bench::plant(plantings_of(QStringLiteral("inflate_bomb,64KB@bundles")), bench.folders());
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].startsWith(QStringLiteral("inflates into "))) << notes[0].toStdString();
    const QJsonArray bundles = QJsonDocument::fromJson(content_of(bench.folders().data_file(QStringLiteral("deployment.json"))))
                                   .object()
                                   .value(QStringLiteral("resource_bundles"))
                                   .toArray();
    // Ten, as planted_bundles sets.
    ASSERT_EQ(bundles.size(), 10);
    // Title picture names in the deployment are relative to the data folder's resource/ folder.
    const QByteArray planted = content_of(
        bench.folders().data_file(QStringLiteral("resource/") + bundles[0].toObject().value(QStringLiteral("title_picture")).toString()));
    EXPECT_TRUE(planted.startsWith("\x89PNG"));
    for (const QJsonValue& bundle : bundles) {
        const QString title = bundle.toObject().value(QStringLiteral("title_picture")).toString();
        EXPECT_EQ(content_of(bench.folders().data_file(QStringLiteral("resource/") + title)), planted) << title.toStdString();
    }
}

TEST(Plantings, APlaceThatNamesNoShippedFileIsRefusedAndNothingWritten) {
    const bench::BenchFolders bench;
    // The places are, in order: a misspelt name, a bundle title that exists only after bundles are
    // planted, and the two special places in the wrong case.
    for (const char* place : {"yanshi.pgn", "resource/title_0.png", "Buttons", "Bundles"}) {
        const QString text = QStringLiteral("wide_screen_gif@") + QString::fromUtf8(place);
        EXPECT_THROW(bench::plant(plantings_of(text), bench.folders()), std::invalid_argument) << place;
        // Each refused place must leave no file created at its name.
        EXPECT_FALSE(QFile::exists(bench.folders().data_file(QString::fromUtf8(place)))) << place;
    }
}

}  // namespace
