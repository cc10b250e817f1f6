#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/codec/Codec.h"
#include "platform_sdk/util/CoroutineManager.h"

namespace Velmora {

/// Loads records by name.
class IAssetManager : public Service {
public:
    /// `onComplete` gets null for an asset that is missing or is no `T`.
    template <typename T>
    void LoadAsset(std::string name, Callback<float> onProgress, Callback<std::shared_ptr<T>> onComplete) {
        const auto decode = [onComplete](const Json* json) { onComplete(json ? TryDecode<T>(*json) : nullptr); };
        LoadJson(std::move(name), std::move(onProgress), {onComplete.Life(), decode});
    }

private:
    virtual void LoadJson(std::string name, Callback<float> onProgress, Callback<const Json*> onComplete) = 0;

    template <typename T>
    static std::shared_ptr<T> TryDecode(const Json& json) {
        try {
            return std::make_shared<T>(Codec::FromJson<T>(json));
        } catch (const Codec::Error&) {
            return nullptr;
        }
    }
};

/// Loads the shipped resources, a frame after it is asked.
class ResourcesAssetManager final : public IAssetManager {
public:
    explicit ResourcesAssetManager(ICoroutineManager& coroutineManager) : _coroutineManager(coroutineManager) {}

private:
    void LoadJson(std::string name, Callback<float> onProgress, Callback<const Json*> onComplete) override;

    ICoroutineManager& _coroutineManager;
};

}  // namespace Velmora
