// A drawn picture and the path, under the data folder, it is saved to.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace assets {

struct Picture {
    QString relative_path;
    QImage image;
};

using Pictures = std::vector<Picture>;

}  // namespace assets
