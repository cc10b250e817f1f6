#pragma once

#include <string>

namespace Utils {

/// The name of an object or creature, or "UNKNOWN".
std::string GetTargetTitle(int id, bool isWithLevel = false);

// For analytics: always in English, with a number in place of a missing name.

std::string GetAppEventObjType(int objectID);
/// Of an object or a creature.
std::string GetObjectChainName(int id);
std::string GetCreatureChainName(int id);

}  // namespace Utils
