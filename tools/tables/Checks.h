#pragma once

#include "tables/Assets.h"
#include "tables/Table.h"

namespace Tables {

/// Reports the gaps that the game would pass over silently.
void Check(const std::vector<Table>& tables, const Assets& assets, Problems& problems);

}  // namespace Tables
