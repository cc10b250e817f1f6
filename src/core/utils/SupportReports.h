#pragma once

#include <string>

#include "base/EnumNames.h"

/// Why the save files go to customer support. The server gets the name.
NAMED_ENUM(eTransferSaveToServerReason, cs, save, load, backupload, specialuser, loaderror, clouddata);

namespace Utils {

/// Sends an archive of every save file, and waits for no answer. False when no archive could be made.
bool TrySendSaveFilesToServer(const std::string& reason, const std::string& strReason);
bool TrySendSaveFilesToServer(eTransferSaveToServerReason reason, const std::string& strReason);

/// The player's ids, the version and the device, a line each.
std::string GetDeviceInfoString();

}  // namespace Utils
