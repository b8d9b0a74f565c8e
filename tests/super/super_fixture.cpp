#include "super_fixture.h"

#include "queue_handler.h"
#include "super_build.h"

#include "bank_file_loader.h"
#include "openpyxl.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>

const bank::QuestionBank& shipped_banks() {
    static const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    return banks;
}

void SuperFixture::SetUp() {
    ASSERT_TRUE(output.isValid() && data.isValid());
    state.output_folder = output.path();
    state.data_folder = data.path();
    state.options.var_jiaocai_banben = QStringLiteral("译林版");
    QImage placeholder(320, 200, QImage::Format_RGB32);
    placeholder.fill(Qt::yellow);
    placeholder.save(data.filePath("print_preview.png"));
}

super::SuperContext SuperFixture::context() {
    return {*banks, state, display, pane, nullptr, random, nullptr, after_contributors};
}

void SuperFixture::queue(const char* row, const char* edition) {
    state.options.var_jiaocai_banben = QString::fromUtf8(edition);
    super::SuperContext c = context();
    super::append_unit(*worksheet::find_unit_row(QString::fromLatin1(row)), c);
}

void SuperFixture::build() {
    super::SuperContext c = context();
    super::super_chuti_start(c);
}

QString SuperFixture::saved(const QString& name) const { return output.filePath(name + QStringLiteral(".xlsx")); }

const QJsonObject SuperFixture::workbook(const QString& name) const {
    return spreadsheet::testing::read_with_openpyxl(saved(name));
}

QStringList SuperFixture::column(const QJsonObject& sheet, char column) {
    QStringList values;
    const QJsonObject cells = sheet["cells"].toObject();
    for (int row = 3;; ++row) {
        const QJsonValue value = cells[QStringLiteral("%1%2").arg(QLatin1Char(column)).arg(row)]["value"];
        if (!value.isString()) return values;
        values << value.toString();
    }
}

QStringList SuperFixture::sheet_titles(const QJsonObject& workbook) {
    QStringList titles;
    for (const QJsonValue& title : workbook["sheets"].toArray()) titles << title.toString();
    return titles;
}

QStringList SuperFixture::files_in_output() const { return QDir(output.path()).entryList(QDir::Files, QDir::Name); }
