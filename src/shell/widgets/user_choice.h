#pragma once
// Handlers of check and radio buttons that run on the change of state itself, however the user
// made it: a mouse click, the keyboard or an accessibility action. Changes the program makes
// under a QSignalBlocker run nothing.

#include <functional>

class QCheckBox;
class QRadioButton;

namespace shell {

// Runs with the new state whenever the box is ticked or unticked.
void on_tick_change(QCheckBox& box, std::function<void(bool ticked)> handler);

// Runs whenever the button becomes the chosen one, and on a click of the button already chosen.
void on_radio_choice(QRadioButton& button, std::function<void()> handler);

}  // namespace shell
