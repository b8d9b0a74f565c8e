#pragma once
// The directory of an .ico file: the images it holds, each found in the file and sized by its own
// header (a PNG's IHDR or a bitmap's info header), not by the directory's bytes, which say 0 for
// any side of 256 or more.

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>

#include <optional>
#include <vector>

namespace platform {

struct IconImage {
    QSize size;              // as the image's header gives it; sides beyond an int read as too large
    int bits = 0;            // bits a pixel, as the directory gives them
    bool png = false;        // a PNG file, else a bitmap without its file header
    QByteArrayView bytes;    // the image's data, inside the file's bytes
};

// The images of `file`, in the directory's order. nullopt when `file` is no icon file: its first
// six bytes are no icon directory, or the directory runs past the end. An entry whose data lie
// outside the file, or begin with neither a PNG header nor a bitmap info header, is left out.
std::optional<std::vector<IconImage>> icon_directory(QByteArrayView file);

// An icon file of the images in order, each directory entry written from the image's own size
// (a side of 256 or more as 0) and depth.
QByteArray icon_file_of(const std::vector<IconImage>& images);

}  // namespace platform
