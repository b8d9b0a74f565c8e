#pragma once
// The colours of grade k's tab and panel: the panel's background is the tab's face.

namespace shell {

struct GradeColours {
    const char* face;
    const char* caption;
};

inline constexpr int grade_count = 6;

inline constexpr GradeColours grade_colours[grade_count] = {
    {"white", "black"}, {"green", "white"}, {"purple", "white"},
    {"orange", "black"}, {"cyan", "black"}, {"red", "white"},
};

inline const GradeColours& colours_of_grade(int grade) { return grade_colours[grade - 1]; }

}  // namespace shell
