#pragma once

#include <string>

namespace Utils {

/// A text in the current language: "UNDEFINED" when it is empty, and empty while there is no string table.
std::string GetLocalString(int stringTableID);
std::string GetLocalStringForCommonLevel(int level);

}  // namespace Utils
