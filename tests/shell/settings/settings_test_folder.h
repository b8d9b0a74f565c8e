#pragma once
// A fresh data folder with a non-ASCII name for one test, and raw access to its settings file.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("系统文件")));
        folder_ = root_.filePath(QStringLiteral("系统文件"));
        path_ = QDir(folder_).filePath(QStringLiteral("shezhi.json"));
    }

    void write_raw(const std::string& bytes) const {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    std::string read_raw() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot open " << path_.toStdString();
            return {};
        }
        return file.readAll().toStdString();
    }

    // Names in the data folder, to see that no temporary file is left behind.
    QStringList folder_entries() const {
        return QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root_;
    QString folder_;
    QString path_;
};

// The exact first-run file.
inline const std::string default_file_text =
    R"({"jingyin": 0, "zihao_xialakuang_tixing": 1, "putongtixing_column_width": "43", )"
    R"("putongtixing_row_height": "24.8", "print_preview": 0, "yilin_ban": 1, "renjiao_pep_ban": 0})";
