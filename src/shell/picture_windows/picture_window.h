#pragma once
// A secondary window filled by one drawing area of its size in its background colour, with its
// picture at the top-left corner; the reseller window also carries the voice button. Each press
// of the toolbar button opens one more window; none is modal.

#include "cue_use.h"

#include <QPixmap>
#include <QWidget>

namespace shell {

// What every picture window shows: its name, title, icon and size, and one area of the
// background colour with the picture at (0, 0).
struct PictureFrameLook {
    const char* name;
    const char* title;
    const char* icon;          // under 系统文件/
    QSize size;
    const char* background;    // a named colour
    const char* picture;       // under 系统文件/
};

struct PictureWindowLook : PictureFrameLook {
    bool voice_button;
};

extern const PictureWindowLook sibling_product_window;   // "Tavrin口算出题器"
extern const PictureWindowLook reseller_window;          // "代理"

struct PictureWindowContext {
    QString data_folder;
    CueAccess sound;
};

// The drawing area: the background colour, the picture at (0, 0); a missing picture leaves the colour.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    PictureArea(const QColor& background, QPixmap picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// Makes, without showing it, a new non-modal window of the look over `owner`: title, icon and
// picture read now, a missing file left out. The window deletes itself when closed.
QWidget* make_picture_frame(const PictureFrameLook& look, const QString& data_folder, QWidget* owner);

// Opens a new window of the look: title, icon and picture read now, then the page_3 cue obeying
// mute, then the voice button when the look has one. A missing file leaves it out.
QWidget* open_picture_window(const PictureWindowLook& look, const PictureWindowContext& context, QWidget* owner);

// The sibling product button and the reseller button.
QWidget* shuxue_guanggao(const PictureWindowContext& context, QWidget* owner);
QWidget* daili(const PictureWindowContext& context, QWidget* owner);

}  // namespace shell
