#pragma once
// The picture of the first page shown in the preview pane after a build, or the placeholder.

#include "build_display.h"
#include "generator_state.h"
#include "spreadsheet.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace worksheet {

// Every preview picture is this wide.
inline constexpr int yulan_picture_size_width = 600;

// The height of a w × h picture scaled to 600 pixels wide: h / (w / 600) in double precision,
// cut toward zero (304 × 228 gives 449).
int preview_height(int width, int height);

// The transient file of the preview, in the output folder.
QString yulan_file(const QString& output_folder);

// Takes the selected sheet's used range through the clipboard (CopyPicture, Paste, Copy), removes
// the pasted picture, scales the picture to 600 pixels wide with a Lanczos filter, writes it as
// yulan.png, shows it in the pane (held in photo_yulan) and deletes the file; the clipboard keeps
// the sheet's picture. Throws spreadsheet::EngineError or std::runtime_error when a step fails;
// the caller deletes the file.
void preview_picture(spreadsheet::Worksheet& sheet, GeneratorState& state, BuildDisplay& display);

// Loads 系统文件/print_preview.png afresh and shows it at its own size; a missing file shows nothing.
void show_placeholder_picture(GeneratorState& state, BuildDisplay& display);

}  // namespace worksheet
