#include "edition_grids.h"

#include "unit_member_table.h"

namespace editions {

shell::UnitGrid edition_grid(int grade, bank::Edition edition) {
    std::vector<QString> names;
    for (const worksheet::UnitTableRow& row : worksheet::unit_member_table())
        if (row.grade == grade && row.offered_by(edition)) names.push_back(row.name);
    return shell::column_first_grid(names);
}

}  // namespace editions
