#pragma once

#include <string>

/// What the save asks of customer support's reports: sending an archive of the save files, and the lines that tell
/// the player and the device apart. The network's reports provide it for the whole process.
class SaveFileReports {
public:
    /// Sends an archive of every save file, and waits for no answer. False when no archive could be made.
    virtual bool TrySendSaveFilesToServer(const std::string& reason, const std::string& strReason) = 0;
    /// The player's ids, the version and the device, a line each.
    virtual std::string GetDeviceInfoString() = 0;

protected:
    ~SaveFileReports() = default;
};
