// Reading data files: regular files are read whole up to a bound; a FIFO, a device or a folder at
// the name is refused at once, as a missing file is.

#include "regular_file.h"

#include "fifo_trap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::RegularFileStatus;

class RegularFileTest : public testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QString write(const char* name, const QByteArray& content) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    QTemporaryDir folder;
};

TEST_F(RegularFileTest, ARegularFileOrALinkToOneIsReadWholeUpToTheBound) {
    const QString file = write("data.json", "{\"a\": 1}");
    ASSERT_TRUE(QFile::link(file, path("link.json")));
    for (const QString& name : {file, path("link.json")}) {
        const platform::RegularFileContent read = platform::read_regular_file(name, 8);
        EXPECT_EQ(read.status, RegularFileStatus::ok);
        EXPECT_EQ(read.content, QByteArray("{\"a\": 1}"));
    }
    const platform::RegularFileContent over = platform::read_regular_file(file, 7);
    EXPECT_EQ(over.status, RegularFileStatus::too_large);
    EXPECT_TRUE(over.content.isEmpty());
}

TEST_F(RegularFileTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("endless")));
    ASSERT_TRUE(QFile::link(path("gone"), path("dangling")));
    const FifoTrap trap({path("pipe"), path("pipe_behind_link")});
    ASSERT_TRUE(QFile::link(path("pipe_behind_link"), path("link_to_pipe")));
    const std::pair<const char*, RegularFileStatus> cases[] = {
        {"pipe", RegularFileStatus::not_regular},
        {"link_to_pipe", RegularFileStatus::not_regular},
        {"endless", RegularFileStatus::not_regular},
        {"folder", RegularFileStatus::not_regular},
        {"gone", RegularFileStatus::missing},
        {"dangling", RegularFileStatus::missing},
        {"gone/below", RegularFileStatus::missing},
    };
    for (const auto& [name, status] : cases) {
        SCOPED_TRACE(name);
        const platform::RegularFileContent read = platform::read_regular_file(path(name), 1024);
        EXPECT_EQ(read.status, status);
        EXPECT_TRUE(read.content.isEmpty());
        QFile file;
        EXPECT_EQ(platform::open_regular_file(path(name), file), status);
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_FALSE(trap.released_a_waiting_reader());
}

}  // namespace
