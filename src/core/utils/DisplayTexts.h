#pragma once

#include <string>

namespace Utils {

/// A text in the current language: "UNDEFINED" when it is empty, and empty while there is no string table.
std::string GetLocalString(int stringTableID);
std::string GetLocalStringForCommonLevel(int level);
/// The row of the words after a count of missions still to clear ("mission to go" for one), in the current language's
/// plural form for that count.
int MissionsToGoTextID(int remaining);

}  // namespace Utils
