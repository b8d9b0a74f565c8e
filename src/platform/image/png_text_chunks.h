#pragma once
// The text chunks of a PNG file (tEXt, zTXt, iTXt) carry notes, never pixels, and the program shows
// no picture's notes. A compressed one unpacks into up to 8 MB, and a file may hold a thousand:
// a 10 × 10 picture of 800 KB once took 3.9 GB and 13 s to read.

#include <QByteArray>

namespace platform {

// Removes the text chunks from `file` in place when it holds a PNG. Anything else stays as it is,
// and so do a PNG's last bytes from a chunk cut short on: the decoder judges them.
void remove_png_text_chunks(QByteArray& file);

}  // namespace platform
