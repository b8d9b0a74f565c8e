// At the window's own size every control can be seen whole: none covers another, none reaches
// past the window's edge.

#include "started_window_test.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

class WindowFitTest : public StartedWindowTest {
protected:
    // The controls the window itself shows now.
    std::vector<QWidget*> shown_controls() {
        std::vector<QWidget*> shown;
        for (QWidget* child : window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->objectName().isEmpty() && child->isVisible()) shown.push_back(child);
        return shown;
    }
};

TEST_F(WindowFitTest, NoControlReachesPastTheWindowsEdge) {
    const QRect inside(QPoint(0, 0), window().size());
    for (QWidget* placed : shown_controls())
        EXPECT_TRUE(inside.contains(placed->geometry()))
            << placed->objectName().toStdString() << " at " << placed->geometry().x() << ',' << placed->geometry().y()
            << ' ' << placed->width() << 'x' << placed->height();
}

TEST_F(WindowFitTest, NoControlCoversAnother) {
    const std::vector<QWidget*> shown = shown_controls();
    for (std::size_t first = 0; first < shown.size(); ++first)
        for (std::size_t second = first + 1; second < shown.size(); ++second) {
            const QRect common = shown[first]->geometry() & shown[second]->geometry();
            EXPECT_TRUE(common.isEmpty()) << shown[first]->objectName().toStdString() << " and "
                                          << shown[second]->objectName().toStdString() << " share " << common.width()
                                          << 'x' << common.height() << " pixels";
        }
}

}  // namespace
