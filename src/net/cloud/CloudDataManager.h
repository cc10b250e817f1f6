#pragma once

#include "core/ModuleBase.h"
#include "net/cloud/CloudPopupShowData.h"

class CloudDataManagerMono : public ModuleMonoBase {};

/// Keeps the cloud copy of the saved state.
class CloudDataManager : public GlobalModuleBase<CloudDataManagerMono> {
public:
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

    // TODO(net)
};
