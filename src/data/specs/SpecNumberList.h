#pragma once

#include <string_view>
#include <vector>

/// The whole numbers in a text of pieces separated by commas. Any other piece is passed over.
std::vector<int> ParseNumberList(std::string_view text);
