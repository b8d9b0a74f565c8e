#include "download_pane.h"

#include "preview_pane.h"

namespace shell {

QString download_pane_text(const std::vector<DownloadEntry>& entries) {
    QStringList texts;
    for (const DownloadEntry& entry : entries)
        texts << (QStringList{QStringLiteral("【") + entry.heading + QStringLiteral("】")} + entry.lines).join(QLatin1Char('\n'));
    return texts.join(QStringLiteral("\n\n"));
}

void show_download_pane(PreviewPane& pane, const std::vector<DownloadEntry>& entries) {
    pane.clear_pane();
    pane.append_text(download_pane_text(entries));
}

}  // namespace shell
