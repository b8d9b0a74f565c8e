#include "resources_pane.h"

#include "preview_pane.h"

#include "picture_file.h"

#include <QDir>
#include <QHash>

namespace shell {

namespace {

// Why a picture is refused, for the status box; empty for one that is shown, or missing or broken
// and so shows nothing without a word.
QString refusal_of_picture(platform::RegularFileStatus status) {
    switch (status) {
    case platform::RegularFileStatus::not_regular: return not_a_regular_file;
    case platform::RegularFileStatus::too_large:
        return QStringLiteral("大于 %1 × %2 像素或 %3 MB")
            .arg(max_pane_picture_size.width())
            .arg(max_pane_picture_size.height())
            .arg(platform::max_picture_file_mb(max_pane_picture_size));
    default: return {};
    }
}

class PictureLoader {
public:
    explicit PictureLoader(const ShellFolders& folders) : folders_(folders) {}

    // Files named twice are read once and share one decoded image.
    QImage load(const QString& name) {
        const QString file = QDir::cleanPath(folders_.data_file(name));
        auto found = decoded_.constFind(file);
        if (found == decoded_.constEnd()) found = decoded_.insert(file, read(name, file));
        return *found;
    }
    const QString& first_refusal() const { return first_refusal_; }

private:
    QImage read(const QString& name, const QString& file) {
        const platform::PictureRead picture = platform::read_picture(file, max_pane_picture_size);
        const QString refusal = refusal_of_picture(picture.status);
        if (first_refusal_.isEmpty() && !refusal.isEmpty()) first_refusal_ = folders_.shown_data_file(name) + u' ' + refusal;
        return picture.image;
    }

    const ShellFolders& folders_;
    QHash<QString, QImage> decoded_;
    QString first_refusal_;
};

}  // namespace

QString no_resource_bundles_line(const QString& deployment_file) {
    return QStringLiteral("\n尚未配置任何资料包（见 %1）。").arg(deployment_file);
}

ResourcesPane load_resources_pane(const DeploymentData& data, const ShellFolders& folders) {
    PictureLoader pictures(folders);
    ResourcesPane resources{pictures.load(QStringLiteral("resource_img.png")), {}, data.resource_bundles,
                            folders.shown_data_file(deployment_file_name), {}};
    for (const ResourceBundle& bundle : data.resource_bundles)
        resources.titles.push_back(pictures.load(QStringLiteral("resource/") + bundle.title_picture));
    resources.problem = pictures.first_refusal();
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
