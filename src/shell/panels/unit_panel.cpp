#include "unit_panel.h"

#include "character_size.h"
#include "control_look.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

namespace shell {

namespace {

void remove_buttons(QFrame& panel) {
    delete panel.layout();
    qDeleteAll(panel.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly));
}

QPushButton* make_grid_button(QFrame& panel) {
    auto* button = new QPushButton(&panel);
    size_button(*button, unit_button_characters, unit_button_lines);
    return button;
}

QPushButton* make_unit_button(QFrame& panel, const worksheet::UnitTableRow& row, bank::Edition edition,
                              const UnitButtonClicks& clicks) {
    QPushButton* button = make_grid_button(panel);
    button->setObjectName(row.button_name());
    button->setText(row.button_caption(edition));
    use_hand_pointer(*button);
    if (row.whole_semester) paint_button(*button, named_colour("gray"), named_colour("white"));
    wire_unit_button(*button, row, clicks);
    return button;
}

// Cells as big as a button plus the spacing its column or row carries; buttons centred.
QGridLayout* make_grid(QFrame& panel, QSize button) {
    auto* grid = new QGridLayout(&panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setColumnMinimumWidth(1, button.width() + 2 * middle_column_spacing);
    for (int row = 1; row < unit_grid_rows; row += 2) grid->setRowMinimumHeight(row, button.height() + 2 * odd_row_spacing);
    return grid;
}

}  // namespace

void fill_unit_panel(QFrame& panel, const UnitGrid& grid, bank::Edition edition, const UnitButtonClicks& clicks) {
    remove_buttons(panel);
    std::vector<QPushButton*> cells(grid.size(), nullptr);
    for (std::size_t cell = 0; cell < grid.size(); ++cell) {
        const worksheet::UnitTableRow* row = grid[cell].isEmpty() ? nullptr : worksheet::find_unit_row(grid[cell]);
        if (row) cells[cell] = make_unit_button(panel, *row, edition, clicks);
    }
    for (QPushButton*& button : cells)
        if (!button) button = make_grid_button(panel);
    QGridLayout* layout = make_grid(panel, cells.front()->size());
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        layout->addWidget(cells[cell], grid_row(static_cast<int>(cell)), grid_column(static_cast<int>(cell)), Qt::AlignCenter);
    for (QPushButton* button : cells) button->show();
}

}  // namespace shell
