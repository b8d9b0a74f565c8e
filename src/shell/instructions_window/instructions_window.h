#pragma once
// The instructions window "使用说明书": the illustrated guide to the super worksheet.

#include <QSize>
#include <QString>

class QWidget;

namespace shell {

inline constexpr QSize instructions_window_size{1280, 685};

// Opens a new, non-modal window root_shuoming over `parent` (its icon shuomingshu.ico, fixed at
// 1280 × 685), a picture window of blue with shuomingtujie.png at (0, 0); each call opens another.
// A missing picture or icon leaves the blue canvas. The window deletes itself when closed.
QWidget* open_instructions_window(QWidget* parent, const QString& data_folder);

}  // namespace shell
