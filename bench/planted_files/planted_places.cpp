/*
 * Parses PLANTED text into pairs of a kind and a place, and writes each kind at its place in the
 * folders. A place is resolved to one or more paths before anything is written for it. The file is
 * written once at the first path and copied to the others.
 */
#include "planted_places.h"

#include "resource_pictures.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace bench {

namespace {

// The pictures of the toolbar buttons, as the main window's controls name them.
const QStringList toolbar_pictures{
    QStringLiteral("yanshi.png"),        QStringLiteral("taobao.png"),
    QStringLiteral("weibo.png"),         QStringLiteral("dayingji_set.png"),
    QStringLiteral("column_width_row_height_set.png"), QStringLiteral("open_yingyuti_file_button.png"),
    QStringLiteral("shuxue_guanggao_button.png"),      QStringLiteral("resource.png"),
    QStringLiteral("daili_button.png")};
// The number of resource bundles that the "bundles" place writes and lists in its deployment.
constexpr int planted_bundles = 10;

// Only the window icon's own file name maps to the window icon file beside the data folder. Every
// other name is taken inside the data folder. A path that is not an existing file throws before
// the planting writes anything.
QString shipped_file(const shell::ShellFolders& folders, const QString& place) {
    const QString path = place == QFileInfo(folders.window_icon_file()).fileName() ? folders.window_icon_file()
                                                                                    : folders.data_file(place);
    if (!QFileInfo(path).isFile()) throw std::invalid_argument("no shipped file " + place.toStdString() + " to plant at");
    return path;
}

// "bundles" and "buttons" are compared case-sensitively. Any other text, "Buttons" included, is
// looked up as one shipped file name.
QStringList paths_of(const QString& place, const shell::ShellFolders& folders) {
    if (place == QLatin1String("bundles")) return write_bundle_deployment(folders.data_folder(), planted_bundles);
    QStringList paths;
    for (const QString& name : place == QLatin1String("buttons") ? toolbar_pictures : QStringList{place})
        paths.push_back(shipped_file(folders, name));
    return paths;
}

}  // namespace

// The place is the text after the last '@', and everything before it is the kind's spec. An entry
// with no '@' or with nothing after it is refused, and an empty spec fails in parse_planted_kind.
// Empty entries between ';' are skipped, so an empty text gives an empty list.
std::optional<std::vector<Planting>> parse_plantings(const QString& text) {
    std::vector<Planting> plantings;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype at = entry.lastIndexOf(u'@');
        if (at < 0 || at == entry.size() - 1) return std::nullopt;
        std::optional<PlantedKind> kind = parse_planted_kind(entry.left(at));
        if (!kind) return std::nullopt;
        plantings.push_back({std::move(*kind), entry.mid(at + 1)});
    }
    return plantings;
}

QStringList plant(const std::vector<Planting>& plantings, const shell::ShellFolders& folders) {
    QStringList notes;
    for (const Planting& planting : plantings) {
        const QStringList paths = paths_of(planting.place, folders);
        // All of a place's paths are resolved first, so a missing shipped file throws before this
        // planting writes. Files of earlier plantings stay written.
        notes.push_back(planting.kind.write(paths.front()));
        for (const QString& path : paths.sliced(1)) {
            // QFile::copy does not overwrite an existing file, so the shipped copy is removed
            // first.
            QFile::remove(path);
            if (!QFile::copy(paths.front(), path)) throw std::runtime_error("cannot write " + path.toStdString());
        }
    }
    return notes;
}

}  // namespace bench
