#pragma once
// The 40 banks of both editions, looked up by name or by address. Constant after loading.

#include "bank.h"

#include <QHash>
#include <QString>

#include <vector>

namespace bank {

class QuestionBank {
public:
    // Adds a bank under its name; a bank of the same name is replaced.
    void add(Bank bank);

    // The bank of that name or address; nullptr when it is not loaded.
    const Bank* find(const QString& name) const;
    const Bank* find(const BankAddress& address) const;
    int bank_count() const { return static_cast<int>(banks_.size()); }

    // The loaded banks of one edition's collection, in collection order.
    std::vector<const Bank*> yilinban_tiku() const;
    std::vector<const Bank*> renjiaoban_pep_tiku() const;

    // Whether the edition has sentences for the grade (both semesters' sentence banks loaded and
    // neither a placeholder).
    bool has_sentences(Edition edition, int grade) const;

private:
    std::vector<const Bank*> collection(Edition edition) const;
    QHash<QString, Bank> banks_;
};

}  // namespace bank
