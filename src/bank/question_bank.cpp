#include "question_bank.h"

namespace bank {

void QuestionBank::add(Bank bank) {
    const QString name = bank.name();
    banks_.insert(name, std::move(bank));
}

const Bank* QuestionBank::find(const QString& name) const {
    auto found = banks_.constFind(name);
    return found == banks_.constEnd() ? nullptr : &found.value();
}

const Bank* QuestionBank::find(const BankAddress& address) const { return find(bank_name(address)); }

std::vector<const Bank*> QuestionBank::collection(Edition edition) const {
    std::vector<const Bank*> banks;
    for (const BankAddress& address : collection_addresses(edition))
        if (const Bank* bank = find(address)) banks.push_back(bank);
    return banks;
}

std::vector<const Bank*> QuestionBank::yilinban_tiku() const { return collection(Edition::yilin); }

std::vector<const Bank*> QuestionBank::renjiaoban_pep_tiku() const { return collection(Edition::renjiao_pep); }

bool QuestionBank::has_sentences(Edition edition, int grade) const {
    if (!edition_has_grade(edition, grade)) return false;
    for (Semester semester : {Semester::up, Semester::down}) {
        const Bank* bank = find(BankAddress{edition, grade, semester, Kind::liancichengju});
        if (!bank || bank->is_placeholder()) return false;
    }
    return true;
}

}  // namespace bank
