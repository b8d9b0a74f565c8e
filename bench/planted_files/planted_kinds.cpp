/*
 * Maps a spec such as "inflate_bomb,2MB" to the writer of that kind of hostile file. Each kind has
 * a usage line, a pattern written with SIZE and WxH placeholders, and a writer that reads its
 * parameters from the regex match. Parsing tries the kinds in list order and takes the first
 * whole-string match. The match is bound into the returned PlantedKind, so a later call to `write`
 * only needs a path.
 */
#include "planted_kinds.h"

#include "chunk_floods.h"
#include "deep_rgb_key.h"
#include "hostile_pngs.h"
#include "other_pictures.h"
#include "shared_stream_icon.h"

#include "picture_file.h"

#include <QRegularExpression>

#include <vector>

namespace bench {

namespace {

// The largest picture a window draws (shell's max_window_picture_size), and the bytes its file may take.
constexpr QSize window_bound{1920, 1080};
// max_picture_file_mb gives megabytes, so shifting by 20 turns the bound into bytes.
const qint64 window_file_bound = qint64{platform::max_picture_file_mb(window_bound)} << 20;

using Writer = std::function<QString(const QRegularExpressionMatch&, const QString& path)>;

// One kind's syntax. `pattern` is turned into an anchored regex by expression_of, and `write` gets
// that regex's match.
struct KindSyntax {
    const char* usage;
    QString pattern;   // SIZE stands for a size, WxH for a picture's or screen's size
    Writer write;
};

// Turns "2MB" into bytes: the unit's letter is found in "KMG" at 1, giving power 2, so 2 << 20 =
// 2097152. With no unit the power is 0. Text that fails the regex, or digits too long for
// toLongLong, yield 0.
qint64 bytes_of(const QString& size) {
    static const QRegularExpression units(QStringLiteral("^(\\d+)(KB|MB|GB)?$"));
    const QRegularExpressionMatch match = units.match(size);
    const QString unit = match.captured(2);
    const qsizetype power = unit.isEmpty() ? 0 : QStringLiteral("KMG").indexOf(unit.front()) + 1;
    return match.captured(1).toLongLong() << (10 * power);
}

// Reads the named SIZE group of an already matched spec.
qint64 bytes_at(const QRegularExpressionMatch& match, const char* name) { return bytes_of(match.captured(name)); }

// A WxH group that took no part in the match leaves the kind's default size.
QSize size_at(const QRegularExpressionMatch& match, QSize otherwise) {
    if (!match.hasCaptured("width")) return otherwise;
    return {match.captured("width").toInt(), match.captured("height").toInt()};
}

QString empty_blocks_note(qint64 blocks) { return QStringLiteral("%1 empty blocks").arg(blocks); }

// Built once on first use. Its order is the order of the usage text and of matching.
const std::vector<KindSyntax>& kinds() {
    static const std::vector<KindSyntax> list{
        {"inflate_bomb,FILE_SIZE[,ico]", "inflate_bomb,(?<file>SIZE)(?<ico>,ico)?",
         [](const QRegularExpressionMatch& match, const QString& path) {
             const qint64 inflated = write_inflate_bomb(path, bytes_at(match, "file"), match.hasCaptured("ico"));
             // Whole megabytes, rounded down by the shift.
             return QStringLiteral("inflates into %1 MB").arg(inflated >> 20);
         }},
        {"repeated_scan_jpeg,WIDTHxHEIGHT,FILE_SIZE", "repeated_scan_jpeg,WxH,(?<file>SIZE)",
         [](const QRegularExpressionMatch& match, const QString& path) {
             // Its pattern requires WxH, so the empty default is never used.
             const qint64 repeats = write_repeated_scan_jpeg(path, size_at(match, {}), bytes_at(match, "file"));
             return QStringLiteral("%1 more scans").arg(repeats);
         }},
        {"wide_screen_gif[,WIDTHxHEIGHT]", "wide_screen_gif(?:,WxH)?",
         [](const QRegularExpressionMatch& match, const QString& path) {
             write_wide_screen_gif(path, size_at(match, {16384, 2048}));
             return QString();
         }},
        {"splt_chunks,COUNT,FILE_SIZE", "splt_chunks,(?<count>\\d+),(?<file>SIZE)",
         [](const QRegularExpressionMatch& match, const QString& path) {
             write_splt_chunks(path, match.captured("count").toInt(), bytes_at(match, "file"));
             return QString();
         }},
        {"exif_chunk,CHUNK_SIZE", "exif_chunk,(?<chunk>SIZE)",
         [](const QRegularExpressionMatch& match, const QString& path) {
             write_exif_chunk(path, bytes_at(match, "chunk"));
             return QString();
         }},
        {"deep_interlaced[,WIDTHxHEIGHT]", "deep_interlaced(?:,WxH)?",
         [](const QRegularExpressionMatch& match, const QString& path) {
             write_deep_interlaced(path, size_at(match, {4096, 4096}));
             return QString();
         }},
        {"broken_deeper_icon_entry", "broken_deeper_icon_entry",
         [](const QRegularExpressionMatch&, const QString& path) {
             write_broken_deeper_icon_entry(path);
             return QString();
         }},
        {"empty_blocks,FILE_SIZE[,WIDTHxHEIGHT][,ico]", "empty_blocks,(?<file>SIZE)(?:,WxH)?(?<ico>,ico)?",
         [](const QRegularExpressionMatch& match, const QString& path) {
             // The size defaults to 16 × 16. A trailing ",ico" asks for the icon form.
             const qint64 blocks = write_empty_blocks(path, bytes_at(match, "file"), size_at(match, {16, 16}), match.hasCaptured("ico"));
             return empty_blocks_note(blocks);
         }},
        {"shared_stream_ico,FILE_SIZE", "shared_stream_ico,(?<file>SIZE)",
         [](const QRegularExpressionMatch& match, const QString& path) {
             return empty_blocks_note(write_shared_stream_icon(path, bytes_at(match, "file")));
         }},
        {"zero_length_chunks,TYPE,COUNT", "zero_length_chunks,(?<type>sRGB|pHYs|tRNS),(?<count>\\d+)",
         [](const QRegularExpressionMatch& match, const QString& path) {
             // The pattern already limits the type to sRGB, pHYs or tRNS.
             write_zero_length_chunks(path, match.captured("type").toLatin1().constData(), match.captured("count").toLongLong());
             return QString();
         }},
        {"zero_length_idats,COUNT[,WIDTHxHEIGHT]", "zero_length_idats,(?<count>\\d+)(?:,WxH)?",
         [](const QRegularExpressionMatch& match, const QString& path) {
             write_zero_length_idats(path, match.captured("count").toLongLong(), size_at(match, window_bound));
             return QString();
         }},
        {"one_byte_idats[,FILE_SIZE][,WIDTHxHEIGHT]", "one_byte_idats(?:,(?<file>SIZE))?(?:,WxH)?",
         [](const QRegularExpressionMatch& match, const QString& path) {
             // Without a size, the file is made as large as the bytes a window picture's file may
             // take.
             const qint64 file_bytes = match.hasCaptured("file") ? bytes_at(match, "file") : window_file_bound;
             const qint64 chunks = write_one_byte_idats(path, file_bytes, size_at(match, window_bound));
             return QStringLiteral("%1 IDAT chunks").arg(chunks);
         }},
        {"deep_rgb_key[,WIDTHxHEIGHT]", "deep_rgb_key(?:,WxH)?",
         [](const QRegularExpressionMatch& match, const QString& path) {
             write_deep_rgb_key(path, size_at(match, {243, 30}));
             return QString();
         }},
        {"bitmap_colour_claim", "bitmap_colour_claim",
         [](const QRegularExpressionMatch&, const QString& path) {
             write_bitmap_colour_claim(path);
             return QString();
         }},
    };
    return list;
}

// Example: "exif_chunk,(?<chunk>SIZE)" becomes "^exif_chunk,(?<chunk>\d+(?:KB|MB|GB)?)$". The
// anchors keep extra text from matching. Each call compiles a fresh expression.
QRegularExpression expression_of(const KindSyntax& kind) {
    QString pattern = kind.pattern;
    pattern.replace(QStringLiteral("SIZE"), QStringLiteral("\\d+(?:KB|MB|GB)?"));
    pattern.replace(QStringLiteral("WxH"), QStringLiteral("(?<width>\\d+)x(?<height>\\d+)"));
    return QRegularExpression(u'^' + pattern + u'$');
}

}  // namespace

// The lambda keeps its own copies of the match and the writer, so the PlantedKind stays valid once
// this returns.
std::optional<PlantedKind> parse_planted_kind(const QString& spec) {
    for (const KindSyntax& kind : kinds()) {
        const QRegularExpressionMatch match = expression_of(kind).match(spec);
        if (match.hasMatch())
            return PlantedKind{spec, [match, write = kind.write](const QString& path) { return write(match, path); }};
    }
    // Reached for an unknown name or for parameters outside a kind's pattern.
    return std::nullopt;
}

// One usage line per kind, in list order.
QString planted_kinds_usage() {
    QStringList lines;
    for (const KindSyntax& kind : kinds()) lines.push_back(QString::fromLatin1(kind.usage));
    return lines.join(u'\n');
}

}  // namespace bench
