#pragma once
// PNG files for the picture readers' tests, built in memory: a small picture, chunks of any type
// and compressed notes that unpack into megabytes.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace png_fixtures {

// A 10 × 10 picture whose every pixel differs.
QImage small_picture();

// The picture as a PNG file.
QByteArray png_of(const QImage& picture);

// A chunk with its length, type, data and checksum.
QByteArray png_chunk(const QByteArray& type, const QByteArray& data);

// A zTXt chunk whose note of 7.9 MB of one letter is packed into 8 KB.
QByteArray compressed_note_chunk();

// Where the chunks after IHDR begin, and where IEND begins.
constexpr qsizetype after_header = 8 + 25;
qsizetype iend_at(const QByteArray& png);

// A folder of picture files that lasts as long as the test.
class PictureFolder {
public:
    QString path(const QString& name) const { return folder_.filePath(name); }
    // A one-bit picture: even 5600 × 5600 costs only 4 MB to write, so a test stays light.
    QString save_mono(int width, int height) const;
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir folder_;
};

// The chunk types of a PNG file in order; "(rest)" for bytes that hold no whole chunk.
QStringList chunk_types(const QByteArray& png);

}  // namespace png_fixtures
