#pragma once

#include "tables/Table.h"

namespace Tables {

/// Refuses a string table that leaves a language out: a header without one of the ten columns, an empty cell, a
/// placeholder that one language has and another lacks, or markup that does not close.
void CheckLanguages(const std::vector<Table>& tables, Problems& problems);

}  // namespace Tables
