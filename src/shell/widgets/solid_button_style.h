#pragma once
// The look of a coloured push button: its face filled with its button colour as one solid fill
// and a thin border, where the desktop style would shade the colour into a pale gradient. Every
// other part of the button (caption, sizes, focus) is drawn by the program's style.

class QStyle;

namespace shell {

// The one style object all coloured buttons share; it goes with the application.
QStyle& solid_button_style();

}  // namespace shell
