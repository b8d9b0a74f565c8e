#include "resources_pane.h"

#include "preview_pane.h"

#include <QDir>

namespace shell {

QString no_resource_bundles_line(const QString& deployment_file) {
    return QStringLiteral("\n尚未配置任何资料包（见 %1）。").arg(QDir::toNativeSeparators(deployment_file));
}

ResourcesPane load_resources_pane(const DeploymentData& data, const QString& data_folder, const QString& deployment_file) {
    const QDir folder(data_folder);
    ResourcesPane resources{QImage(folder.filePath(QStringLiteral("resource_img.png"))), {}, data.resource_bundles,
                            deployment_file};
    for (const ResourceBundle& bundle : data.resource_bundles)
        resources.titles.emplace_back(folder.filePath(QStringLiteral("resource/") + bundle.title_picture));
    return resources;
}

void show_resources_pane(PreviewPane& pane, const ResourcesPane& resources) {
    pane.clear_pane();
    pane.append_picture(resources.heading);
    if (resources.bundles.empty()) {
        pane.append_text(no_resource_bundles_line(resources.deployment_file));
        return;
    }
    for (std::size_t index = 0; index < resources.bundles.size(); ++index) {
        const ResourceBundle& bundle = resources.bundles[index];
        pane.append_picture(resources.titles[index]);
        pane.append_text(bundle.link_text + QStringLiteral("\n提取码：") + bundle.code + QStringLiteral("\n\n"));
    }
}

}  // namespace shell
