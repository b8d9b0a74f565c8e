#include "bank_address.h"

#include <QStringList>

namespace bank {

namespace {

const QString yilin_text = QStringLiteral("译林版");
const QString renjiao_pep_text = QStringLiteral("人教版（PEP）");

QString edition_prefix(Edition edition) {
    return edition == Edition::yilin ? QStringLiteral("yilin") : QStringLiteral("renjiao_pep");
}

}  // namespace

QString edition_text(Edition edition) {
    return edition == Edition::yilin ? yilin_text : renjiao_pep_text;
}

std::optional<Edition> edition_from_text(const QString& text) {
    if (text == yilin_text) return Edition::yilin;
    if (text == renjiao_pep_text) return Edition::renjiao_pep;
    return std::nullopt;
}

bool edition_has_grade(Edition edition, int grade) {
    const int lowest = edition == Edition::yilin ? 1 : 3;
    return grade >= lowest && grade <= 6;
}

QString bank_name(const BankAddress& address) {
    return edition_prefix(address.edition) + QStringLiteral("_grade_") + QString::number(address.grade) +
           (address.semester == Semester::up ? QStringLiteral("_up") : QStringLiteral("_down")) +
           (address.kind == Kind::word ? QStringLiteral("_word") : QStringLiteral("_liancichengju"));
}

std::optional<BankAddress> bank_address_from_name(const QString& name) {
    for (const BankAddress& address : all_bank_addresses())
        if (bank_name(address) == name) return address;
    return std::nullopt;
}

std::vector<BankAddress> collection_addresses(Edition edition) {
    std::vector<BankAddress> addresses;
    for (int grade = 1; grade <= 6; ++grade) {
        if (!edition_has_grade(edition, grade)) continue;
        for (Semester semester : {Semester::up, Semester::down})
            for (Kind kind : {Kind::word, Kind::liancichengju})
                addresses.push_back({edition, grade, semester, kind});
    }
    return addresses;
}

std::vector<BankAddress> all_bank_addresses() {
    std::vector<BankAddress> addresses = collection_addresses(Edition::yilin);
    for (const BankAddress& address : collection_addresses(Edition::renjiao_pep)) addresses.push_back(address);
    return addresses;
}

}  // namespace bank
