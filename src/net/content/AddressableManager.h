#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ModuleBase.h"

struct AudioClip;

class AddressableManagerMono : public ModuleMonoBase {};

/// Keeps the downloaded content current, and loads assets by key.
class AddressableManager : public GlobalModuleBase<AddressableManagerMono> {
public:
    /// The assets of one type that carry every one of the labels.
    template <typename Asset>
    std::vector<std::shared_ptr<const Asset>> LoadAssetsOverlapOnly(const std::vector<std::string>& keys);

    /// One asset, at once; null when the key is unknown or the asset cannot be had. A design table is `Bytes`.
    template <typename Asset>
    std::shared_ptr<const Asset> LoadAsset(const std::string& /*key*/, bool /*logError*/) {
        return nullptr;  // TODO(net)
    }

    // TODO(net)
};

template <>
std::vector<std::shared_ptr<const AudioClip>> AddressableManager::LoadAssetsOverlapOnly<AudioClip>(
    const std::vector<std::string>& keys);
