#include "resources_pane.h"

#include "preview_pane.h"

#include <QDir>
#include <QHash>

namespace shell {

QString no_resource_bundles_line(const QString& deployment_file) {
    return QStringLiteral("\n尚未配置任何资料包（见 %1）。").arg(deployment_file);
}

// Bundles that name one picture share one decoded image.
ResourcesPane load_resources_pane(const DeploymentData& data, const QString& data_folder, const QString& deployment_file) {
    const QDir folder(data_folder);
    ResourcesPane resources{QImage(folder.filePath(QStringLiteral("resource_img.png"))), {}, data.resource_bundles,
                            deployment_file};
    QHash<QString, QImage> decoded;
    for (const ResourceBundle& bundle : data.resource_bundles) {
        const QString file = QDir::cleanPath(folder.filePath(QStringLiteral("resource/") + bundle.title_picture));
        auto found = decoded.constFind(file);
        if (found == decoded.constEnd()) found = decoded.insert(file, QImage(file));
        resources.titles.push_back(*found);
    }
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
