#include "unit_grid.h"

#include "unit_member_table.h"

namespace shell {

UnitGrid column_first_grid(const std::vector<QString>& row_names) {
    UnitGrid grid(unit_grid_rows * unit_grid_columns);
    for (std::size_t cell = 0; cell < row_names.size() && cell < grid.size(); ++cell) grid[cell] = row_names[cell];
    return grid;
}

UnitGrid yilin_grid(int grade) {
    std::vector<QString> names;
    for (const worksheet::UnitTableRow& row : worksheet::unit_member_table())
        if (row.grade == grade) names.push_back(row.name);
    return column_first_grid(names);
}

}  // namespace shell
