/*
 * Reads shipped resources as JSON in a routine run by the coroutine manager, reporting progress
 * and then the result through callbacks.
 */
#include "platform_sdk/services/ResourcesAssetManager.h"

#include <optional>

#include "core/resources/ShippedResources.h"
#include "platform_sdk/util/Log.h"

namespace Velmora {
namespace {

std::optional<Json> TryRead(const Path& file) {
    try {
        // An exception from reading or parsing becomes nullopt, so `Load` still reaches
        // `onComplete`.
        return Json::Parse(Files::ReadText(file));
    } catch (const std::exception&) {
        Log::Error("[ResourcesAssetManager] Failed to load");
        return std::nullopt;
    }
}

// Parameters are taken by value because the routine outlives the call that made it.
Routine Load(Path file, Callback<float> onProgress, Callback<const Json*> onComplete) {
    if (Files::Exists(file)) {
        onProgress(0);
        co_await NextFrame();
    }
    onProgress(1);
    const std::optional<Json> json = TryRead(file);
    // The pointer leads into this routine's own local, so it must not be kept after the callback.
    onComplete(json ? &*json : nullptr);
}

}  // namespace

void ResourcesAssetManager::LoadJson(std::string name, Callback<float> onProgress, Callback<const Json*> onComplete) {
    _coroutineManager.Coroutine(Load(ShippedResources::PathOf(name), std::move(onProgress), std::move(onComplete)));
}

}  // namespace Velmora
