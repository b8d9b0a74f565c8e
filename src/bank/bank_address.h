#pragma once
// How banks are addressed: edition, grade, semester and kind, and the bank names built from them.

#include <QString>

#include <optional>
#include <vector>

namespace bank {

enum class Edition { yilin, renjiao_pep };
enum class Semester { up, down };
enum class Kind { word, liancichengju };

struct BankAddress {
    Edition edition = Edition::yilin;
    int grade = 1;
    Semester semester = Semester::up;
    Kind kind = Kind::word;
    bool operator==(const BankAddress&) const = default;
};

// "译林版" or "人教版（PEP）", the texts of the edition radio buttons.
QString edition_text(Edition edition);
std::optional<Edition> edition_from_text(const QString& text);

// The grades an edition covers: 1–6 for 译林版, 3–6 for 人教版（PEP）.
bool edition_has_grade(Edition edition, int grade);

// "yilin_grade_4_up_word", "renjiao_pep_grade_3_down_liancichengju".
QString bank_name(const BankAddress& address);
std::optional<BankAddress> bank_address_from_name(const QString& name);

// The banks of one edition's collection in their order: grade by grade from the lowest,
// within a grade up word, up sentences, down word, down sentences.
std::vector<BankAddress> collection_addresses(Edition edition);

// All 40 banks: the 译林版 collection, then the 人教版（PEP） collection.
std::vector<BankAddress> all_bank_addresses();

}  // namespace bank
