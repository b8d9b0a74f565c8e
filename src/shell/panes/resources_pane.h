#pragma once
// The resources pane: the heading picture, then each configured bundle's title picture, link line
// and extraction code. Its pictures are read once at start and kept for the run.

#include "deployment_data.h"
#include "shell_folders.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace shell {

// The largest heading or title picture the pane shows. Each stands in a line of text: the pane
// shows about 600 pixels of a line and cuts a wider picture at its right edge; the shipped pictures
// are 600 × 60 and 300 × 40. All are kept for the run, so the bound holds their cost: a hundred
// bundles' pictures at 16 bits a channel decode into 130 MB at most, in a fraction of a second.
constexpr QSize max_pane_picture_size{800, 200};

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
// than max_pane_picture_size or its file bound is not decoded, shows nothing and is named in
// `problem`.
ResourcesPane load_resources_pane(const DeploymentData& data, const ShellFolders& folders);

// Replaces whatever the pane showed.
void show_resources_pane(PreviewPane& pane, const ResourcesPane& resources);

}  // namespace shell
