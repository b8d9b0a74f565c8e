#pragma once
// The super build's lock between two open programs: this test's build in the fixture's output
// folder, and another program's (OtherProgram) in the same one.

#include "other_program.h"
#include "super_fixture.h"

#include <chrono>
#include <memory>

class LockFixture : public SuperFixture {
protected:
    // Presses 超 级 出 题, waiting at most `wait` for another program's build.
    void build_waiting(std::chrono::milliseconds wait);
    QString path_of(const QString& name) const { return output.path() + QLatin1Char('/') + name; }
    QString lock_file() const;
    // Whether anything, a dangling link too, stands at `path`.
    static bool anything_at(const QString& path);
    QByteArray question_file_bytes() const;
    // The items of the workbook's one question sheet, column A then B.
    QStringList items_in(const QString& name) const;
    // The glosses of 译林版 grade 1 上册 unit `unit` in order: the 中文 items of its unit button.
    QStringList glosses(int unit) const;
    bool age_lock_file_by_a_day() const;
    // The first program: 甲 of unit 3's ten words, holding in its first pass with its items written.
    bool start_first_holding();
    void expect_first_saves_its_own_items();
    // This test's build of unit 2 saved, with the lock released.
    void expect_built_unit_2_alone();

    std::unique_ptr<OtherProgram> first;
};
