#pragma once

#include "tables/Problems.h"

namespace Tables {

/// Compiles the tables under `content`/tables into their stored form under `output`. When there is any problem,
/// nothing is written.
Problems Compile(const Path& content, const Path& output);

}  // namespace Tables
