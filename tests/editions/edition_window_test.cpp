#include "edition_window_test.h"

#include <QImage>

#include <cstdlib>

namespace {

constexpr int grid_rows = 12;
constexpr int grid_cells = 36;

const char* const panel_colours[] = {"white", "green", "purple", "orange", "cyan", "red"};

bool near(const QColor& colour, const QColor& expected, int tolerance) {
    return std::abs(colour.red() - expected.red()) <= tolerance && std::abs(colour.green() - expected.green()) <= tolerance &&
           std::abs(colour.blue() - expected.blue()) <= tolerance;
}

// 15 pixels on both sides of the even grades' tabs, none on the others.
int tab_spacing(int grade) { return grade % 2 == 0 ? 15 : 0; }

}  // namespace

void EditionWindowTest::SetUp() {
    StartedWindowTest::SetUp();
    remember_start_panels();
}

void EditionWindowTest::restart() {
    shell.reset();
    shell = start_shell(test);
    window().show();
    QCoreApplication::processEvents();
    mark_cues();
    remember_start_panels();
}

void EditionWindowTest::remember_start_panels() {
    for (int grade = 1; grade <= 2; ++grade) {
        start_buttons_[grade - 1].clear();
        for (QPushButton* button : panel(grade).findChildren<QPushButton*>())
            start_buttons_[grade - 1].push_back({button, button->text(), button->objectName()});
    }
    panels().set_queue_handler([this](const worksheet::UnitTableRow& row) { queued.push_back(row.name); });
}

void EditionWindowTest::switch_to(Edition edition) {
    mark_cues();
    click(edition == Edition::yilin ? "rdb_yilin" : "rdb_renjiao");
    QCoreApplication::processEvents();
}

void EditionWindowTest::expect_tab_row(Edition edition) {
    QCoreApplication::processEvents();
    const QList<int> row = expected_tab_row(edition);
    EXPECT_EQ(panels().tabs().packed(), row);
    for (int grade = 1; grade <= 6; ++grade) EXPECT_EQ(tab(grade).isVisible(), row.contains(grade)) << grade;
    EXPECT_EQ(tab_left(row.front()), tab_spacing(row.front()));
    for (int index = 1; index < row.size(); ++index)
        EXPECT_EQ(tab_left(row[index]) - tab_right(row[index - 1]), tab_spacing(row[index - 1]) + tab_spacing(row[index]))
            << row[index];
    EXPECT_EQ(panels().tabs().width() - tab_right(row.back()), tab_spacing(row.back()));
}

void EditionWindowTest::expect_shown_panel(Edition edition) {
    QCoreApplication::processEvents();
    const int shown = expected_shown_grade(edition);
    EXPECT_EQ(panels().shown_grade(), shown);
    for (int grade = 1; grade <= 6; ++grade) EXPECT_EQ(panel(grade).isVisible(), grade == shown) << grade;
    EXPECT_EQ(panel(shown).pos(), QPoint(10, 225));
    // The panel's colour shows in the gap left of column 1, in the window's picture.
    const QImage picture = window().grab().toImage();
    const QPushButton& first = *panel(shown).findChildren<QPushButton*>().front();
    const QPoint gap = QPoint(10, 225) + QPoint(first.width() + 10, 3);
    EXPECT_EQ(picture.pixelColor(gap), QColor(QString::fromLatin1(panel_colours[shown - 1])));
}

QPushButton* EditionWindowTest::button_at(int grade, QPoint point) {
    for (QPushButton* button : panel(grade).findChildren<QPushButton*>())
        if (button->geometry().contains(point)) return button;
    return nullptr;
}

void EditionWindowTest::expect_cell(int grade, const QPushButton& button, const QString& caption, const QImage& picture) {
    EXPECT_EQ(button.text(), caption);
    EXPECT_EQ(button.objectName(), caption.isEmpty() ? QString() : expected_button_name(grade, caption));
    EXPECT_EQ(button.cursor().shape(), caption.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The face left of the caption, as drawn: gray on the whole-semester buttons only.
    const QColor face = picture.pixelColor(button.pos() + QPoint(6, button.height() / 2));
    const bool whole = caption.contains(QLatin1Char('-'));
    EXPECT_EQ(near(face, QColor(128, 128, 128), 32), whole) << face.name().toStdString();
}

// Column 0 buttons of odd rows carry 5 pixels above and below, so every cell of such a row
// starts 5 pixels lower; column 1 carries 20 pixels left and right.
void EditionWindowTest::expect_grid(Edition edition, int grade) {
    SCOPED_TRACE(testing::Message() << "panel " << grade);
    QFrame& frame = panel(grade);
    ASSERT_EQ(frame.findChildren<QPushButton*>().size(), grid_cells);
    const int shown = panels().shown_grade();
    panels().show_panel(grade);
    QCoreApplication::processEvents();
    const QImage picture = frame.grab().toImage();
    const QSize size = frame.findChildren<QPushButton*>().front()->size();
    const int column_x[3] = {0, size.width() + 20, 2 * size.width() + 40};
    int row_top = 0;
    for (int row = 0; row < grid_rows; ++row) {
        const bool odd = row % 2 == 1;
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            const QPoint corner(column_x[column], row_top + (odd ? 5 : 0));
            QPushButton* button = button_at(grade, corner + QPoint(1, 1));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->geometry(), QRect(corner, size));
            expect_cell(grade, *button, expected_caption(edition, grade, column * grid_rows + row), picture);
        }
        row_top += odd ? size.height() + 10 : size.height();
    }
    EXPECT_EQ(frame.size(), QSize(3 * size.width() + 40, row_top));
    panels().show_panel(shown);
}

void EditionWindowTest::expect_wiring(int grade) {
    for (QPushButton* button : panel(grade).findChildren<QPushButton*>()) {
        queued.clear();
        QTest::mouseClick(button, Qt::RightButton);
        const std::vector<QString> expected =
            button->objectName().isEmpty() ? std::vector<QString>{} : std::vector<QString>{button->objectName().mid(2)};
        EXPECT_EQ(queued, expected) << button->text().toStdString();
    }
    queued.clear();
}

void EditionWindowTest::expect_start_panels_untouched() {
    for (int grade = 1; grade <= 2; ++grade) {
        const QList<QPushButton*> now = panel(grade).findChildren<QPushButton*>();
        ASSERT_EQ(now.size(), static_cast<qsizetype>(start_buttons_[grade - 1].size()));
        for (const StartButton& earlier : start_buttons_[grade - 1]) {
            ASSERT_FALSE(earlier.button.isNull());
            EXPECT_TRUE(now.contains(earlier.button.data()));
            EXPECT_EQ(earlier.button->text(), earlier.caption);
            EXPECT_EQ(earlier.button->objectName(), earlier.name);
        }
    }
}

void EditionWindowTest::expect_layout(Edition edition) {
    expect_tab_row(edition);
    expect_shown_panel(edition);
    for (int grade = 3; grade <= 6; ++grade) {
        expect_grid(edition, grade);
        expect_wiring(grade);
    }
    expect_start_panels_untouched();
}
