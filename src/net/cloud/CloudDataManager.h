#pragma once

#include <memory>
#include <string>

#include "core/ModuleBase.h"
#include "net/packets/ServerError.h"

struct MPCloudDataContainer;
#include "net/cloud/CloudPopupShowData.h"

class CloudDataManagerMono : public ModuleMonoBase {};

/// Keeps the cloud copy of the saved state.
class CloudDataManager : public GlobalModuleBase<CloudDataManagerMono> {
public:
    void Initialize() {}  // TODO(net/cloud)

    /// Reads the Base64 text of a cloud copy; null when it cannot.
    std::shared_ptr<MPCloudDataContainer> ParsingServerSaveData(const std::string& /*text*/) {
        return nullptr;  // TODO(net/cloud)
    }
    void OnServerDataLoadSuccess(std::shared_ptr<MPCloudDataContainer> /*copy*/) {}  // TODO(net/cloud)
    void OnServerDataLoadFailed(ServerError /*error*/) {}                            // TODO(net/cloud)

    bool IsCloudLoaded() const {
        return false;  // TODO(net)
    }
    CloudPopupShowData GetCloudPopupShowData() const {
        return {};  // TODO(net)
    }

    /// The version of the copy that this device last uploaded or took over.
    int AppliedCloudVersion() const {
        return 0;  // TODO(net)
    }
    /// The version of the copy that was last fetched; 0 when there is none.
    int FetchedCloudVersion() const {
        return 0;  // TODO(net)
    }

    /// The cloud copy and this device's have both moved on since they last met.
    bool IsCloudVersionConflict(bool /*withLog*/) const {
        return false;  // TODO(net/cloud)
    }
    /// Whether the conflict popup is up.
    bool IsCloudConflict = false;

    // TODO(net)
};
