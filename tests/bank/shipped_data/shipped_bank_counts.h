#pragma once
// The item counts the shipped banks must have: per unit, and for the merged whole semester.
// They are visible to teachers in workbook names and in the count label.

#include <vector>

struct ShippedBankCounts {
    const char* bank;
    std::vector<int> units;   // distinct keys per unit; {1} for a placeholder
    int merged;
};

inline const std::vector<ShippedBankCounts> shipped_bank_counts{
    {"yilin_grade_1_up_word", {3, 9, 10, 8, 9, 9, 10, 8}, 66},
    {"yilin_grade_1_up_liancichengju", {4, 6, 7, 6, 4, 7, 5, 5}, 42},
    {"yilin_grade_1_down_word", {11, 7, 10, 10, 7, 6, 8, 6}, 65},
    {"yilin_grade_1_down_liancichengju", {9, 6, 6, 8, 8, 4, 5, 10}, 55},
    {"yilin_grade_2_up_word", {8, 10, 11, 12, 11, 9, 8, 6}, 73},
    {"yilin_grade_2_up_liancichengju", {8, 9, 6, 9, 11, 6, 6, 5}, 59},
    {"yilin_grade_2_down_word", {9, 10, 9, 6, 7, 10, 9, 5}, 65},
    {"yilin_grade_2_down_liancichengju", {5, 9, 10, 12, 7, 9, 4, 6}, 62},
    {"yilin_grade_3_up_word", {8, 7, 10, 8, 13, 15, 12, 13}, 86},
    {"yilin_grade_3_up_liancichengju", {6, 10, 8, 8, 7, 6, 6, 13}, 59},
    {"yilin_grade_3_down_word", {18, 13, 12, 14, 15, 16, 15, 11}, 114},
    {"yilin_grade_3_down_liancichengju", {9, 12, 8, 10, 8, 12, 12, 11}, 82},
    {"yilin_grade_4_up_word", {13, 16, 18, 15, 14, 17, 17, 12}, 122},
    {"yilin_grade_4_up_liancichengju", {11, 11, 12, 10, 9, 10, 14, 11}, 84},
    {"yilin_grade_4_down_word", {17, 17, 13, 14, 19, 17, 9, 13}, 118},
    {"yilin_grade_4_down_liancichengju", {13, 14, 9, 12, 16, 15, 12, 19}, 109},
    {"yilin_grade_5_up_word", {20, 14, 11, 19, 17, 21, 15, 31}, 147},
    {"yilin_grade_5_up_liancichengju", {17, 19, 17, 18, 21, 20, 13, 14}, 139},
    {"yilin_grade_5_down_word", {18, 18, 26, 15, 13, 18, 26, 18}, 151},
    {"yilin_grade_5_down_liancichengju", {17, 17, 18, 20, 21, 23, 14, 15}, 145},
    {"yilin_grade_6_up_word", {21, 24, 18, 24, 22, 20, 23, 14}, 165},
    {"yilin_grade_6_up_liancichengju", {13, 16, 20, 13, 23, 18, 15, 13}, 131},
    {"yilin_grade_6_down_word", {25, 13, 7, 14, 7, 23, 13, 16}, 117},
    {"yilin_grade_6_down_liancichengju", {20, 20, 15, 17, 19, 17, 21, 20}, 149},
    {"renjiao_pep_grade_3_up_word", {10, 10, 12, 12, 8, 12}, 64},
    {"renjiao_pep_grade_3_up_liancichengju", {12, 12, 9, 14, 9, 10}, 63},
    {"renjiao_pep_grade_3_down_word", {15, 12, 11, 12, 9, 12}, 71},
    {"renjiao_pep_grade_3_down_liancichengju", {15, 18, 17, 20, 13, 16}, 99},
    {"renjiao_pep_grade_4_up_word", {16, 13, 11, 12, 15, 17}, 84},
    {"renjiao_pep_grade_4_up_liancichengju", {1}, 1},
    {"renjiao_pep_grade_4_down_word", {13, 18, 22, 16, 16, 19}, 104},
    {"renjiao_pep_grade_4_down_liancichengju", {1}, 1},
    {"renjiao_pep_grade_5_up_word", {19, 28, 16, 28, 25, 15}, 130},
    {"renjiao_pep_grade_5_up_liancichengju", {1}, 1},
    {"renjiao_pep_grade_5_down_word", {36, 24, 33, 21, 16, 24}, 152},
    {"renjiao_pep_grade_5_down_liancichengju", {1}, 1},
    {"renjiao_pep_grade_6_up_word", {25, 29, 27, 14, 21, 31}, 146},
    {"renjiao_pep_grade_6_up_liancichengju", {1}, 1},
    {"renjiao_pep_grade_6_down_word", {21, 24, 24, 22}, 91},
    {"renjiao_pep_grade_6_down_liancichengju", {1}, 1},
};
