#pragma once
// A display that records what a build writes to the status box, preview pane and count label.

#include "build_display.h"

#include <QImage>
#include <QString>

#include <vector>

struct RecordingDisplay : worksheet::BuildDisplay {
    QString status;
    std::vector<QImage> pictures_shown;
    QString count_label;

    void replace_status(const QString& text) override { status = text; }
    void append_status(const QString& text) override { status += text; }
    void show_preview_picture(const QImage& picture) override { pictures_shown.push_back(picture); }
    void set_count_label(const QString& text) override { count_label = text; }
};
