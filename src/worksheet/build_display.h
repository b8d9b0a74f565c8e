#pragma once
// What a build writes to the main window: the status box t1, the preview pane t2 and the count
// label. The main window implements it; tests can too.

#include <QImage>
#include <QString>

namespace worksheet {

class BuildDisplay {
public:
    virtual ~BuildDisplay() = default;
    // The status box holds one message at a time.
    virtual void replace_status(const QString& text) = 0;
    virtual void append_status(const QString& text) = 0;
    // Empties the preview pane and shows the picture in it.
    virtual void show_preview_picture(const QImage& picture) = 0;
    // The count label's variable var_l5.
    virtual void set_count_label(const QString& text) = 0;
};

}  // namespace worksheet
