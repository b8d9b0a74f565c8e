#pragma once
// The resources pane: the heading picture, then each configured bundle's title picture, link line
// and extraction code. Its pictures are read once at start and kept for the run.

#include "deployment_data.h"
#include "shell_folders.h"

#include <QImage>

#include <vector>

namespace shell {

class PreviewPane;

// The line the pane shows when the deployment configures no bundle.
QString no_resource_bundles_line(const QString& deployment_file);

struct ResourcesPane {
    QImage heading;                  // 系统文件/resource_img.png
    std::vector<QImage> titles;      // one per bundle, null when its picture could not be read
    std::vector<ResourceBundle> bundles;
    QString deployment_file;         // as the pane names it, e.g. 系统文件/deployment.json
    QString problem;                 // the first picture refused and why; empty when none was
};

// Reads the pictures from the data folder, each file once: bundles that name one picture share
// its image. A picture that cannot be read shows nothing; one that is no regular file or larger
// than platform::max_picture_size is not decoded, shows nothing and is named in `problem`.
ResourcesPane load_resources_pane(const DeploymentData& data, const ShellFolders& folders);

// Replaces whatever the pane showed.
void show_resources_pane(PreviewPane& pane, const ResourcesPane& resources);

}  // namespace shell
