#include "bank_fixture.h"

#include <QFile>

#include <stdexcept>

namespace bank_fixture {

int fixture_unit_count(const bank::BankAddress& address) {
    if (address.edition == bank::Edition::yilin) return 8;
    return address.grade == 6 && address.semester == bank::Semester::down ? 4 : 6;
}

void write_file(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

namespace {

QByteArray bank_content(const bank::BankAddress& address) {
    const bool without_sentences = address.edition == bank::Edition::renjiao_pep && address.grade >= 4 &&
                                   address.kind == bank::Kind::liancichengju;
    if (without_sentences) return "1\t\t\n";
    QByteArray content = "# fixture\n";
    for (int unit = 1; unit <= fixture_unit_count(address); ++unit) {
        const QByteArray u = QByteArray::number(unit);
        if (address.kind == bank::Kind::word)
            content += u + "\tword" + u + "a\t词" + u + "甲\n" + u + "\tword" + u + "b\t词" + u + "乙\n";
        else
            content += u + "\tThis is unit " + u + ".\tThis is unit " + u + ".\n";
    }
    return content;
}

}  // namespace

void write_complete_fixture(const QString& folder) {
    for (const bank::BankAddress& address : bank::all_bank_addresses())
        write_file(folder + QLatin1Char('/') + bank::bank_name(address) + QStringLiteral(".tsv"), bank_content(address));
}

}  // namespace bank_fixture
