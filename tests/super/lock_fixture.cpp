#include "lock_fixture.h"

#include "super_build.h"
#include "super_build_lock.h"

#include "workbook_naming.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace std::chrono_literals;

void LockFixture::build_waiting(std::chrono::milliseconds wait) {
    super::SuperContext c = context();
    c.lock_wait = wait;
    super::super_chuti_start(c);
}

QString LockFixture::lock_file() const { return super::SuperBuildLock::file_name(output.path()); }

bool LockFixture::anything_at(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QByteArray LockFixture::question_file_bytes() const {
    QFile file(output.filePath(QStringLiteral("超级出题.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList LockFixture::items_in(const QString& name) const {
    const QJsonObject sheet = workbook(name)["content"]["单词1"].toObject();
    return column(sheet, 'A') + column(sheet, 'B');
}

QStringList LockFixture::glosses(int unit) const {
    const bank::Bank& bank = *banks->find(bank::BankAddress{bank::Edition::yilin, 1, bank::Semester::up});
    QStringList values;
    for (const bank::BankEntry& entry : bank.unit_at(unit - 1)->entries()) values << entry.value;
    return values;
}

bool LockFixture::age_lock_file_by_a_day() const {
    QFile file(lock_file());
    return file.open(QIODevice::ReadOnly) &&
           file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

bool LockFixture::start_first_holding() {
    first = std::make_unique<OtherProgram>(output, data, QStringLiteral("甲"), "grade_1_up_unit_3", 0ms,
                                           OtherProgram::Holds::in_first_pass);
    return first->says("holding");
}

void LockFixture::expect_first_saves_its_own_items() {
    first->go_on();
    EXPECT_EQ(first->final_status(), worksheet::generated_file_status(path_of(QStringLiteral("甲（10题）"))));
    EXPECT_EQ(items_in(QStringLiteral("甲（10题）")), glosses(3));
}

void LockFixture::expect_built_unit_2_alone() {
    EXPECT_EQ(display.status, worksheet::generated_file_status(path_of(QStringLiteral("超级出题（9题）"))));
    EXPECT_EQ(items_in(QStringLiteral("超级出题（9题）")), glosses(2));
    EXPECT_FALSE(anything_at(lock_file())) << "released at the end";
}
