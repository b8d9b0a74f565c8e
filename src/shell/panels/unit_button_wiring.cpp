#include "unit_button_wiring.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace shell {

namespace {

// Owned by the button it watches. A mouse's right press comes first as the press and then as a
// context-menu request; only the press counts, so one click runs the handler once. A second press
// soon after the first reaches the button as a double-click instead of a press: it counts too, so
// every right click queues whatever the speed.
class RightClick : public QObject {
public:
    RightClick(QPushButton& button, std::function<void()> handler) : QObject(&button), handler_(std::move(handler)) {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!is_right_click(*event)) return false;
        handler_();
        return true;
    }

private:
    static bool is_right_click(const QEvent& event) {
        if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick)
            return static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
        if (event.type() == QEvent::ContextMenu)
            return static_cast<const QContextMenuEvent&>(event).reason() != QContextMenuEvent::Mouse;
        return false;
    }

    std::function<void()> handler_;
};

}  // namespace

void wire_unit_button(QPushButton& button, const worksheet::UnitTableRow& row, const UnitButtonClicks& clicks) {
    QObject::connect(&button, &QPushButton::clicked, &button, [&row, left = clicks.left] { left(row); });
    new RightClick(button, [&row, right = clicks.right] { right(row); });
}

}  // namespace shell
