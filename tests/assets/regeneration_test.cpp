// The committed pictures, icons and cues are what the generator makes today: running it into an
// empty folder gives the same set of files with the same content (the speech, which needs tools
// not installed for tests, is left out).

#include "asset_files.h"
#include "picture_checks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace asset_test {
namespace {

const QString speech_file = QStringLiteral("系统文件/Varnisk.wav");
const QStringList generated_kinds{QStringLiteral("*.png"), QStringLiteral("*.ico"), QStringLiteral("*.wav")};

// Relative paths of the generated kinds of file under a root: the data folder and the window icon.
QSet<QString> asset_paths(const QDir& root) {
    QSet<QString> paths;
    QDirIterator files(root.filePath(QStringLiteral("系统文件")), generated_kinds, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) paths.insert(root.relativeFilePath(files.next()));
    if (root.exists(QStringLiteral("Tavrin图标.ico"))) paths.insert(QStringLiteral("Tavrin图标.ico"));
    return paths;
}

// Runs the generator once for all tests of the suite.
class Regeneration : public testing::Test {
protected:
    static void SetUpTestSuite() {
        output_ = std::make_unique<QTemporaryDir>();
        QProcess generator;
        generator.start(QStringLiteral(ASSET_GENERATOR_PROGRAM), {QStringLiteral("--without-speech"), output_->path()});
        // However long a loaded machine takes: the test run's time limit catches a generator that hangs.
        const bool ran = generator.waitForFinished(-1) && generator.exitStatus() == QProcess::NormalExit;
        if (!ran || generator.exitCode() != 0) {
            failure_ = QStringLiteral("generator failed: ") + generator.errorString() + ' ' +
                       QString::fromLocal8Bit(generator.readAllStandardError());
        }
    }
    static void TearDownTestSuite() { output_.reset(); }

    void SetUp() override { ASSERT_TRUE(failure_.isEmpty()) << failure_.toStdString(); }

    static QDir generated() { return QDir(output_->path()); }
    static QDir committed() { return QDir(repository_file(QStringLiteral("."))); }

private:
    static inline std::unique_ptr<QTemporaryDir> output_;
    static inline QString failure_;
};

TEST_F(Regeneration, MakesExactlyTheCommittedFiles) {
    QSet<QString> expected = asset_paths(committed());
    ASSERT_TRUE(expected.remove(speech_file)) << "the speech is not committed";
    const QSet<QString> made = asset_paths(generated());
    EXPECT_TRUE(made == expected) << "only generated: " << QStringList((made - expected).values()).join(' ').toStdString()
                                  << "; only committed: " << QStringList((expected - made).values()).join(' ').toStdString();
}

TEST_F(Regeneration, GivesTheCommittedSoundsByteForByte) {
    for (const QString& path : asset_paths(generated())) {
        if (!path.endsWith(QStringLiteral(".wav"))) continue;
        EXPECT_TRUE(file_bytes(generated().filePath(path)) == file_bytes(committed().filePath(path))) << path.toStdString();
    }
}

TEST_F(Regeneration, GivesTheCommittedPicturesAndIcons) {
    // Font rasterising may differ in a few edge pixels between machines; a changed drawing differs in many.
    constexpr int channel_tolerance = 24;
    constexpr double share_tolerance = 0.005;
    for (const QString& path : asset_paths(generated())) {
        if (path.endsWith(QStringLiteral(".wav"))) continue;
        QString made_format;
        QString committed_format;
        const QList<QImage> made = decoded_frames(generated().filePath(path), &made_format);
        const QList<QImage> kept = decoded_frames(committed().filePath(path), &committed_format);
        ASSERT_EQ(made.size(), kept.size()) << path.toStdString();
        EXPECT_EQ(made_format, committed_format) << path.toStdString();
        for (qsizetype i = 0; i < made.size(); ++i) {
            ASSERT_EQ(made[i].size(), kept[i].size()) << path.toStdString();
            EXPECT_LE(share_of_differing_pixels(made[i], kept[i], channel_tolerance), share_tolerance) << path.toStdString();
        }
    }
}

}  // namespace
}  // namespace asset_test
