#pragma once
// The text chunks of a PNG file (tEXt, zTXt, iTXt) carry notes, never pixels, and the program shows
// no picture's notes. A compressed one unpacks into up to 8 MB, and a file may hold a thousand:
// a 10 × 10 picture of 800 KB once took 3.9 GB and 13 s to read. An ancillary chunk whose length
// runs past the file's end is dropped too: the decoder reserves an ancillary chunk's declared
// length before reading it, so a note of 300 bytes claiming 2 GB reserved 2 GB.

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

// The first eight bytes of every PNG file.
inline constexpr QByteArrayView png_signature("\x89PNG\r\n\x1a\n", 8);

// Removes the text chunks from `file` in place when it holds a PNG, and an ancillary chunk cut
// short at its end. Anything else stays as it is, and so do a PNG's last bytes from a critical
// chunk cut short on, or from a chunk whose type is cut short: the decoder judges them (a file
// whose IEND lacks its checksum still decodes).
void remove_png_text_chunks(QByteArray& file);

}  // namespace platform
