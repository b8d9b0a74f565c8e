// The banks compiled into the program, read through the program's own loader: every count a
// teacher sees, the data rules the item builder relies on, and the rows named in its tests.

#include "bank_file_loader.h"
#include "semester_merge.h"
#include "sentence_scramble.h"
#include "shipped_bank_counts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <iconv.h>

namespace {

const bank::QuestionBank& shipped() {
    static const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    return banks;
}

const bank::Bank& shipped_bank(const QString& name) {
    const bank::Bank* found = shipped().find(name);
    if (!found) throw std::runtime_error("bank not shipped: " + name.toStdString());
    return *found;
}

struct Listing {
    QString bank;
    int unit;   // 1-based
    QString key;
    QString value;
};

// Every entry of every bank as the file lists it, duplicates included.
const std::vector<Listing>& raw_listings() {
    static const std::vector<Listing> listings = [] {
        std::vector<Listing> all;
        for (const bank::BankAddress& address : bank::all_bank_addresses()) {
            const QString name = bank::bank_name(address);
            QFile file(bank::builtin_bank_folder() + QLatin1Char('/') + name + QStringLiteral(".tsv"));
            if (!file.open(QIODevice::ReadOnly)) continue;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
                const QStringList fields = line.split(QLatin1Char('\t'));
                all.push_back({name, fields[0].toInt(), fields[1], fields[2]});
            }
        }
        return all;
    }();
    return listings;
}

bool is_sentence_bank(const QString& name) { return name.endsWith(QStringLiteral("_liancichengju")); }

bool encodable_in_gbk(const QString& text) {
    iconv_t converter = iconv_open("GBK", "UTF-8");
    QByteArray input = text.toUtf8();
    QByteArray output(input.size() * 2 + 8, '\0');
    char* in = input.data();
    char* out = output.data();
    size_t in_left = static_cast<size_t>(input.size());
    size_t out_left = static_cast<size_t>(output.size());
    const size_t result = iconv(converter, &in, &in_left, &out, &out_left);
    iconv_close(converter);
    return result != static_cast<size_t>(-1) && in_left == 0;
}

class ShippedBankCountsTest : public testing::TestWithParam<ShippedBankCounts> {};

TEST_P(ShippedBankCountsTest, UnitsAndMergedSemesterHoldTheirItemCounts) {
    const ShippedBankCounts& expected = GetParam();
    const bank::Bank& bank = shipped_bank(expected.bank);
    std::vector<int> counts;
    for (const bank::BankUnit& unit : bank.units()) counts.push_back(unit.item_count());
    EXPECT_EQ(counts, expected.units);
    EXPECT_EQ(worksheet::semester_merge(bank).unit_at(0)->item_count(), expected.merged);
    EXPECT_EQ(bank.is_placeholder(), expected.units == std::vector<int>{1} && expected.merged == 1);
}

INSTANTIATE_TEST_SUITE_P(AllBanks, ShippedBankCountsTest, testing::ValuesIn(shipped_bank_counts),
                         [](const testing::TestParamInfo<ShippedBankCounts>& info) { return std::string(info.param.bank); });

TEST(ShippedBanks, AllFortyLoadThroughTheProgramsLoader) {
    EXPECT_EQ(shipped().bank_count(), 40);
    EXPECT_EQ(shipped().yilinban_tiku().size(), 24u);
    EXPECT_EQ(shipped().renjiaoban_pep_tiku().size(), 16u);
}

// Checks one listing against the data rules; returns what it breaks, or nothing.
QString broken_rule(const Listing& listing) {
    static const QRegularExpression word_key(QStringLiteral("^[A-Za-z0-9 '.\\-=()!?,]+$"));
    static const QRegularExpression sentence_key(QStringLiteral("^[A-Za-z0-9 '.,!?\\-\"]+$"));
    const QString& key = listing.key;
    const bool sentence = is_sentence_bank(listing.bank);
    if (!(sentence ? sentence_key : word_key).match(key).hasMatch()) return "a character outside the allowed set";
    const auto letters = std::count_if(key.begin(), key.end(), [](QChar c) { return c.isLetter(); });
    if (letters == 0) return "no letter";
    if (key.size() == 1 && key != "a" && key != "I") return "a one-character key other than a and I";
    if (key.size() > 1 && letters < 2) return "fewer than two letters";
    if (key.contains(QStringLiteral("  ")) || key.contains(QLatin1Char('\n'))) return "two blanks or a line break";
    if (key.endsWith(QLatin1Char(' '))) return "a trailing blank";
    if (key.startsWith(QLatin1Char(' ')) && key != " I'm Liu Tao.") return "a leading blank";
    if (listing.value.isEmpty()) return "an empty value";
    if (sentence && !worksheet::sentence_can_be_scrambled(key)) return "no two different words";
    if (!encodable_in_gbk(key) || !encodable_in_gbk(listing.value)) return "a text outside GBK";
    return {};
}

TEST(ShippedBanks, EveryKeyKeepsTheDataRules) {
    int checked = 0;
    for (const Listing& listing : raw_listings()) {
        if (listing.key.isEmpty() && shipped_bank(listing.bank).is_placeholder()) continue;
        ++checked;
        const QString broken = broken_rule(listing);
        EXPECT_TRUE(broken.isEmpty()) << listing.bank.toStdString() << " unit " << listing.unit << " \""
                                      << listing.key.toStdString() << "\": " << broken.toStdString();
    }
    EXPECT_GT(checked, 3000);
}

TEST(ShippedBanks, OnlyAAndIAreOneCharacterLongEachInTwoUnits) {
    std::vector<std::pair<QString, QString>> short_keys;
    for (const Listing& listing : raw_listings())
        if (listing.key.size() == 1) short_keys.push_back({listing.bank, listing.key});
    std::sort(short_keys.begin(), short_keys.end());
    const std::vector<std::pair<QString, QString>> expected{
        {"yilin_grade_1_up_word", "I"}, {"yilin_grade_1_up_word", "a"}, {"yilin_grade_3_up_word", "I"}, {"yilin_grade_3_up_word", "a"}};
    EXPECT_EQ(short_keys, expected);
}

TEST(ShippedBanks, ExactlyThreeSentencesYieldAnEmptyToken) {
    QStringList with_empty_token;
    for (const Listing& listing : raw_listings())
        if (is_sentence_bank(listing.bank) && !listing.key.isEmpty() && worksheet::sentence_tokens(listing.key).contains(QString()))
            with_empty_token << listing.key;
    with_empty_token.sort();
    EXPECT_EQ(with_empty_token, (QStringList{" I'm Liu Tao.", "Mmm ... This sandwich is yummy!", "What subjects does he like ?"}));
}

TEST(ShippedBanks, OnlyThreeSentencesOfGrade6UpEndWithoutAFullStopQuestionOrExclamationMark) {
    std::vector<std::pair<int, QChar>> unusual;
    for (const Listing& listing : raw_listings()) {
        if (!is_sentence_bank(listing.bank) || listing.key.isEmpty()) continue;
        if (QStringLiteral(".?!").contains(listing.key.back())) continue;
        EXPECT_EQ(listing.bank, "yilin_grade_6_up_liancichengju") << listing.key.toStdString();
        unusual.push_back({listing.unit, listing.key.back()});
    }
    std::sort(unusual.begin(), unusual.end());
    ASSERT_EQ(unusual.size(), 3u);
    EXPECT_EQ(unusual[0], std::make_pair(1, QChar('"')));
    EXPECT_EQ(unusual[1], std::make_pair(1, QChar('"')));
    EXPECT_EQ(unusual[2].first, 2);
    EXPECT_TRUE(unusual[2].second.isLetter());
    const bank::BankUnit& diary = *shipped_bank("yilin_grade_6_up_liancichengju").unit_at(1);
    EXPECT_TRUE(diary.contains("Sunday, 20th September"));
}

// Where a key stands in a bank: the 1-based units that list it.
std::vector<int> units_listing(const QString& bank_name, const QString& key) {
    std::vector<int> units;
    for (const Listing& listing : raw_listings())
        if (listing.bank == bank_name && listing.key == key) units.push_back(listing.unit);
    return units;
}

TEST(ShippedBanks, NamedWordRowsStandWithTheirGlosses) {
    const std::vector<std::pair<QString, QString>> rows{
        {"ruler", QStringLiteral("尺子")}, {"pencil box", QStringLiteral("铅笔盒")}, {"Good morning!", QStringLiteral("早上好！")},
        {"I'm = I am", QStringLiteral("我是")}, {"first (1st)", QStringLiteral("第一（的）")},
        {"how about ...", QStringLiteral("……怎么样？……情况如何？")}, {"red", QStringLiteral("红色；红色的")},
        {"banana", QString()}, {"book", QString()}, {"T-shirt", QString()}};
    for (const auto& [key, gloss] : rows) {
        const bool found = std::any_of(raw_listings().begin(), raw_listings().end(), [&](const Listing& listing) {
            return !is_sentence_bank(listing.bank) && listing.key == key && (gloss.isEmpty() || listing.value == gloss);
        });
        EXPECT_TRUE(found) << key.toStdString();
    }
    const bank::BankUnit& pep_3a_1 = *shipped_bank("renjiao_pep_grade_3_up_word").unit_at(0);
    QStringList keys;
    for (const bank::BankEntry& entry : pep_3a_1.entries()) keys << entry.key;
    EXPECT_EQ(keys, (QStringList{"ruler", "pencil", "eraser", "crayon", "bag", "pen", "pencil box", "book", "no", "your"}));
}

TEST(ShippedBanks, NamedSentenceRowsStandInTheirUnits) {
    struct Row { const char* bank; int unit; const char* sentence; };
    for (const Row& row : std::vector<Row>{{"renjiao_pep_grade_3_up_liancichengju", 1, "Hello, I'm Mike."},
                                            {"yilin_grade_4_up_liancichengju", 1, "Look at this cat!"}}) {
        const std::vector<int> units = units_listing(row.bank, row.sentence);
        EXPECT_NE(std::find(units.begin(), units.end(), row.unit), units.end()) << row.sentence;
    }
    for (const char* sentence : {"Hello, Wang Bing.", " I'm Liu Tao."})
        EXPECT_FALSE(units_listing("yilin_grade_3_up_liancichengju", sentence).empty()) << sentence;
}

TEST(ShippedBanks, RepeatsOfGrade1And2StandWhereTheBooksHaveThem) {
    const bank::Bank merged = worksheet::semester_merge(shipped_bank("yilin_grade_2_up_word"));
    const bank::BankUnit& whole = *merged.unit_at(0);
    EXPECT_EQ(whole.entries()[7], (bank::BankEntry{"short", QStringLiteral("短的")}));
    EXPECT_EQ(whole.entries()[8], (bank::BankEntry{"have", QStringLiteral("吃；喝")}));
    EXPECT_EQ(units_listing("yilin_grade_2_up_word", "short"), (std::vector<int>{1, 3}));
    EXPECT_EQ(units_listing("yilin_grade_2_up_word", "have"), (std::vector<int>{2, 5}));
    EXPECT_EQ(*shipped_bank("yilin_grade_2_up_word").unit_at(0)->value("short"), QStringLiteral("矮的"));
    EXPECT_EQ(*shipped_bank("yilin_grade_2_up_word").unit_at(1)->value("have"), QStringLiteral("有"));

    const QString grade_1 = "yilin_grade_1_up_liancichengju";
    const std::vector<int> hi = units_listing(grade_1, "Hi, Su Hai.");
    const std::vector<int> thanks = units_listing(grade_1, "Thank you.");
    ASSERT_EQ(hi.size(), 2u);
    ASSERT_EQ(thanks.size(), 2u);
    EXPECT_LT(hi[0], 4);
    EXPECT_EQ(hi[1], 4);
    EXPECT_LT(thanks[0], 6);
    EXPECT_EQ(thanks[1], 6);
}

TEST(ShippedBanks, SentencesListedTwiceInOneUnitCountOnce) {
    for (const auto& [bank_name, unit] : std::vector<std::pair<QString, int>>{{"yilin_grade_5_up_liancichengju", 3},
                                                                             {"yilin_grade_5_down_liancichengju", 2}}) {
        std::vector<Listing> lines;
        for (const Listing& listing : raw_listings())
            if (listing.bank == bank_name && listing.unit == unit) lines.push_back(listing);
        EXPECT_EQ(lines.size(), 18u) << bank_name.toStdString();
        EXPECT_EQ(shipped_bank(bank_name).unit_at(unit - 1)->item_count(), 17) << bank_name.toStdString();
    }
}

TEST(ShippedBanks, HeadwordsInTwoUnitsOfGrade6) {
    struct Repeat { const char* bank; std::vector<int> units; };
    for (const Repeat& repeat : std::vector<Repeat>{{"yilin_grade_6_up_word", {5, 6}},
                                                    {"yilin_grade_6_down_word", {4, 7}},
                                                    {"renjiao_pep_grade_6_up_word", {2, 6}}}) {
        std::map<QString, std::vector<int>> units_of_key;
        for (const Listing& listing : raw_listings())
            if (listing.bank == repeat.bank) units_of_key[listing.key].push_back(listing.unit);
        QStringList repeated;
        for (const auto& [key, units] : units_of_key)
            if (units.size() > 1) {
                repeated << key;
                EXPECT_EQ(units, repeat.units) << repeat.bank << " " << key.toStdString();
            }
        EXPECT_EQ(repeated.size(), 1) << repeat.bank;
        if (repeated.size() != 1) continue;
        const bank::Bank& bank = shipped_bank(repeat.bank);
        const bank::Bank merged = worksheet::semester_merge(bank);
        const bank::BankUnit& whole = *merged.unit_at(0);
        EXPECT_EQ(*whole.value(repeated[0]), *bank.unit_at(repeat.units[1] - 1)->value(repeated[0]));
    }
}

}  // namespace
