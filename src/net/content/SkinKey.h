#pragma once

#include <string>

/// The name of the template or sprite that one level of a chain wears. All levels of a chain with a common skin wear
/// the same.
inline std::string SkinKey(const std::string& skinName, int level, bool isCommon = false) {
    return isCommon ? skinName : skinName + "_" + std::to_string(level);
}
