#include "link_buttons.h"

#include "cue_use.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace shell {

std::optional<QString> open_web_page(const QString& address, const QString& page, const QString& deployment_file) {
    const QString file = QDir::toNativeSeparators(deployment_file);
    if (address.trimmed().isEmpty())
        return QStringLiteral("尚未配置%1的网址（在 %2 中设置）。").arg(page, file);
    // Only web pages: a configured address never opens a local file or starts a program.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty())
        return QStringLiteral("%1的网址不是网页地址：%2（在 %3 中设置）。").arg(page, address, file);
    QDesktopServices::openUrl(url);
    return std::nullopt;
}

void open_yingyuti_file(const QString& output_folder, platform::CuePlayer* cues, const worksheet::GenerationOptions& options) {
    if (!QFileInfo(output_folder).isDir()) return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(output_folder))) return;
    play_cue(cues, QStringLiteral("open.wav"), platform::CueRule::obeys_mute, options);
}

}  // namespace shell
