#include "user_choice.h"

#include <QCheckBox>
#include <QRadioButton>

#include <memory>

namespace shell {

void on_tick_change(QCheckBox& box, std::function<void(bool ticked)> handler) {
    QObject::connect(&box, &QCheckBox::toggled, &box, std::move(handler));
}

void on_radio_choice(QRadioButton& button, std::function<void()> handler) {
    // A click of the chosen button changes no state; pressed tells whether it was chosen before.
    auto chosen_at_press = std::make_shared<bool>(false);
    QObject::connect(&button, &QRadioButton::pressed, &button, [&button, chosen_at_press] { *chosen_at_press = button.isChecked(); });
    QObject::connect(&button, &QRadioButton::toggled, &button, [handler](bool chosen) {
        if (chosen) handler();
    });
    QObject::connect(&button, &QRadioButton::clicked, &button, [handler, chosen_at_press] {
        if (*chosen_at_press) handler();
        *chosen_at_press = false;
    });
}

}  // namespace shell
