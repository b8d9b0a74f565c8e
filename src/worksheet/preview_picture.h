#pragma once
// The picture of the first page shown in the preview pane after a build, or the placeholder.

#include "generator_state.h"
#include "spreadsheet.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace worksheet {

// Every preview picture is this wide.
inline constexpr int yulan_picture_size_width = 600;

// The largest picture the preview pane shows from the data folder (the placeholder and the welcome
// picture, both 600 wide): wider than the pane, and two pane heights tall.
inline constexpr QSize max_preview_pane_picture_size{800, 1200};

// The height of a w × h picture scaled to 600 pixels wide: h / (w / 600) in double precision,
// cut toward zero (304 × 228 gives 449).
int preview_height(int width, int height);

// The transient file of the preview, in the output folder.
QString yulan_file(const QString& output_folder);

// Takes the selected sheet's used range through the clipboard (CopyPicture, Paste, Copy), removes
// the pasted picture, scales the picture to 600 pixels wide with a Lanczos filter, holds it in
// photo_yulan, writes it as yulan.png and returns it; the clipboard keeps the sheet's picture.
// Throws spreadsheet::EngineError or std::runtime_error when a step fails; the caller deletes
// the file once the picture is shown, or once the build failed.
QImage preview_picture(spreadsheet::Worksheet& sheet, GeneratorState& state);

// Loads 系统文件/print_preview.png afresh, holds it in print_preview_img and returns it, to be
// shown at its own size; a missing file, or one beyond max_preview_pane_picture_size, gives a null
// picture, which shows nothing.
QImage placeholder_picture(GeneratorState& state);

}  // namespace worksheet
