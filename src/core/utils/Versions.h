#pragma once

#include <string>
#include <string_view>

/// Version texts of the form "1.2.3". Any other text throws `std::invalid_argument`.
namespace Utils {

/// The number by which the servers know a version: 1203 for "1.2.3". Codes do not sort as versions do.
int GetBundleCode(std::string_view version);
/// The code of this build.
int GetBundleCode();

/// Whether a version lies in a range, both ends included.
bool CheckVersion(std::string_view minVersion, std::string_view maxVersion, std::string_view currentVersion);

/// The store that this build is for.
std::string GetPlatform();

}  // namespace Utils
