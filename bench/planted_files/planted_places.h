#pragma once
// Hostile files planted into a benchmark's copy of the shipped folders, as PLANTED describes
// them: KIND[,PARAMS]@PLACE[;KIND[,PARAMS]@PLACE...], e.g.
//   inflate_bomb,9MB,ico@Tavrin图标.ico;deep_interlaced@buttons
// KIND is one of planted_kinds.h. PLACE is the window icon's name beside the data folder, a file
// of the shipped data folder (yanshi.png, print_preview.png, tvn_kousuanchutiqi.ico...), or
//   buttons   the nine pictures of the main window's toolbar buttons;
//   bundles   ten resource bundles' title pictures, with a deployment.json that lists them.

#include "planted_kinds.h"

#include "shell_folders.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace bench {

struct Planting {
    PlantedKind kind;
    QString place;
};

// The plantings `text` lists; none for an empty text; nullopt when a kind or the form does not parse.
std::optional<std::vector<Planting>> parse_plantings(const QString& text);

// Writes each planting's file at its place in `folders` (one file, copied to the place's other
// names), replacing the shipped one. Returns what the files hold beyond their names' promise, one
// note a planting. Throws when a place names no shipped file or a file cannot be written.
QStringList plant(const std::vector<Planting>& plantings, const shell::ShellFolders& folders);

}  // namespace bench
