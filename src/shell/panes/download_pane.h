#pragma once
// The download pane: where to obtain a spreadsheet program that opens the saved workbooks.

#include "deployment_data.h"

namespace shell {

class PreviewPane;

// The entries in order, each a heading line in 【】 and its lines, an empty line between two.
QString download_pane_text(const std::vector<DownloadEntry>& entries);

// Replaces whatever the pane showed.
void show_download_pane(PreviewPane& pane, const std::vector<DownloadEntry>& entries);

}  // namespace shell
