#pragma once
// The three link buttons open their configured web address in the default browser; the folder
// button opens the output folder in the desktop's file manager.

#include "generation_options.h"

#include <QString>

#include <optional>

namespace platform {
class CuePlayer;
}

namespace shell {

// Opens a configured web page; the browser's outcome is not reported. When there is nothing to
// open, the line for the status box that says why: no address configured (naming the page and
// the file), or an address that is no web address.
std::optional<QString> open_web_page(const QString& address, const QString& page, const QString& deployment_file);

// Opens the output folder, then plays open.wav obeying mute; a folder that is gone, or a desktop
// that cannot show it, gives neither a message nor the cue.
void open_yingyuti_file(const QString& output_folder, platform::CuePlayer* cues, const worksheet::GenerationOptions& options);

}  // namespace shell
