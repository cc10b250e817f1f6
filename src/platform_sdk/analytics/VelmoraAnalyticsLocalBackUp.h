#pragma once

#include <optional>
#include <vector>

#include "base/files/FileSystem.h"
#include "platform_sdk/analytics/AppEventSend.h"

namespace Velmora::Analytics {

/// Keeps the queue of undelivered events through the end of the app.
class IVelmoraAnalyticsLocalBackUp {
public:
    virtual ~IVelmoraAnalyticsLocalBackUp() = default;

    /// Nothing when there is no file or it is empty. Throws when it cannot be read or is no queue.
    virtual std::optional<std::vector<AppEventSend>> LoadRestoreData() = 0;
    /// Replaces the file whole. Throws when that fails; the old file then stays as it was.
    virtual void SaveRestoreFile(const std::vector<AppEventSend>& target) = 0;
};

/// The queue as one JSON array in "AppEventRestore.json" of the data folder, after a byte-order mark.
class VelmoraAnalyticsLocalBackUp final : public IVelmoraAnalyticsLocalBackUp {
public:
    VelmoraAnalyticsLocalBackUp();

    std::optional<std::vector<AppEventSend>> LoadRestoreData() override;
    void SaveRestoreFile(const std::vector<AppEventSend>& target) override;

private:
    Path _restoreFilePath;
};

}  // namespace Velmora::Analytics
