#pragma once
// The run's state that builds read and write, owned by the main window for the whole run.

#include "generation_options.h"
#include "super_queue.h"

#include <QImage>
#include <QString>

namespace worksheet {

struct GeneratorState {
    GenerationOptions options;
    LayoutSizes sizes;
    SuperQueue queue;
    QString readyfor_print;     // path without extension of the last saved workbook
    QImage photo_yulan;         // the preview picture shown
    QImage print_preview_img;   // the placeholder picture shown
    QString output_folder;      // where workbooks go (英语题 in the home folder)
    QString data_folder;        // 系统文件
};

}  // namespace worksheet
