#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec/Csv.h"

namespace Tables {

/// Turns maps drawn in text into rows of a list; content/tables/README.md gives the format. The legend carries over
/// from one file to the next.
class GridReader {
public:
    explicit GridReader(Codec::Ref list) : _list(list) {}

    /// Appends the cells and gives the line of each. A faulty cell is left out and noted in `errors`.
    std::vector<int> Read(std::string_view text, std::vector<Csv::Error>& errors);

private:
    enum class Section { None, Legend, Map };
    /// Each is "field=value".
    using Settings = std::vector<std::string>;

    void Define(const std::string& symbol, std::span<const std::string> settings);
    void StartMap(std::span<const std::string> settings);
    void AddCell(const std::string& cell, int column);
    void Validate(std::span<const std::string> settings);

    Codec::Ref _list;
    std::map<std::string, Settings> _legend;
    Settings _mapSettings;
    int _mapRow = 0;
    /// The cells read so far that gave their own id.
    int _ownIds = 0;
};

}  // namespace Tables
