#include "net/content/AddressableManager.h"

#include "base/Ambient.h"
#include "engine/audio/AudioLibrary.h"

template <>
std::vector<AudioClipPtr> AddressableManager::LoadAssetsOverlapOnly<AudioClip>(const std::vector<std::string>& keys) {
    // TODO(net): ask the catalogue, so that downloaded clips are found as well as the shipped ones.
    return Ambient<AudioLibrary>::Get().WithLabels(keys);
}
