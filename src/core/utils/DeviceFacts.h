#pragma once

#include <string>

#include "base/EnumNames.h"
#include "base/files/FileSystem.h"

namespace Utility {

NAMED_ENUM(E_DeviceQuality, Low, Medium, High);

/// Rates the device by the version of its operating system. Until then it is `Low`.
void SetDeviceQuality();
E_DeviceQuality GetDeviceQuality();

std::string GetDeviceID();
/// The platform as the servers know it.
std::string GetPlatform();

/// Copies a folder with all in it. Throws `FileError`.
void CopyAllFiles(const Path& from, const Path& destination, bool deleteFirst = true);

}  // namespace Utility
