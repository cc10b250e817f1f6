#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/files/FileSystem.h"

namespace Tables {

struct Location {
    Path file;
    int line = 1;

    std::string ToString() const { return fmt::format("{}:{}", file.string(), line); }
};

/// Everything found wrong with the tables, so that one run reports it all.
class Problems {
public:
    template <class... Args>
    void Add(const Location& where, fmt::format_string<Args...> reason, Args&&... args) {
        _lines.push_back(where.ToString() + ": error: " + fmt::format(reason, std::forward<Args>(args)...));
    }

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

}  // namespace Tables
