#pragma once

#include "tables/Table.h"

namespace Tables {

/// Refuses a string table that leaves a language out: a header without one of the ten columns, an empty cell, a
/// placeholder that one language has and another lacks, or markup that does not close. Developer texts stay English
/// and are exempt, and so are the tables that are not translated yet.
void CheckLanguages(const std::vector<Table>& tables, Problems& problems);

/// Gives the tables that are still English only (and the developer texts) their English in every language.
void FillUntranslated(const std::vector<Table>& tables);

}  // namespace Tables
