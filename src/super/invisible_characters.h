#pragma once
// Code points that put nothing on the screen of their own.

namespace super {

// Whether the code point draws nothing by itself: the default-ignorable ones of Unicode (format
// characters, variation selectors, the combining grapheme joiner, the Hangul fillers, tags, and
// the unassigned code points set aside for more of them) and the braille blank, an empty cell.
bool draws_nothing(char32_t c);

}  // namespace super
