/*
 * Works out the promotion server's addresses, reads the shipped config and makes the view objects
 * it names. Failures do not leave as exceptions from `Load`, and a missing template is logged;
 * both give null, which callers must expect.
 */
#include "platform_sdk/promotion/CrossPromotionConfig.h"

#include "base/codec/Codec.h"
#include "core/config/GameConfig.h"
#include "core/resources/ShippedResources.h"
#include "engine/scene/World.h"
#include "engine/templates/TemplateLibrary.h"
#include "platform/Settings.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

namespace Velmora::CrossPromotion {
namespace {

/// Our own backend's promotion routes, unless a setting names another server.
std::string Endpoint(std::string_view setting) {
    // The default is built even when the setting exists, as it is an ordinary argument.
    std::string address =
        Ambient<Settings>::Get().GetString(setting, GameConfig::ServerAddress("promotion") + "/promotion");
    // Avoids a double slash: "host/promotion/" and "host/promotion" both become
    // "host/promotion/v1". Only one trailing slash is removed.
    if (address.ends_with('/')) address.pop_back();
    return address + "/v1";
}

SceneObject* Instantiate(const std::string& name) {
    const TemplateLibrary* library = Ambient<TemplateLibrary>::TryGet();
    // No library, an empty name and an unknown name are treated alike: one logged error and null.
    const Template* found = library && !name.empty() ? library->Find(name) : nullptr;
    if (!found) {
        CrossPromotionLog::Error("[VCrossPromotion.Config] No template " + name);
        return nullptr;
    }
    return &found->Instantiate();
}

}  // namespace

std::string CrossPromotionConfig::DevUrl() {
    return Endpoint("promotion.devUrl");
}

std::string CrossPromotionConfig::LiveUrl() {
    return Endpoint("promotion.liveUrl");
}

std::shared_ptr<const CrossPromotionConfig> CrossPromotionConfig::Load() {
    try {
        const Path file = ShippedResources::PathOf(AssetName);
        // A missing file gives null silently, while a file that cannot be read or parsed throws
        // and is logged below.
        if (!Files::Exists(file)) return nullptr;
        return std::make_shared<const CrossPromotionConfig>(
            Codec::FromJsonText<CrossPromotionConfig>(Files::ReadText(file)));
    } catch (const std::exception& error) {
        CrossPromotionLog::Error(error);
        return nullptr;
    }
}

SceneObject* CrossPromotionConfig::InstantiateUI() const {
    return Instantiate(_uiTemplate);
}

SceneObject* CrossPromotionConfig::InstantiateDebuggerUI() const {
    return Instantiate(_debuggerUITemplate);
}

void CrossPromotionConfig::KeepAcrossLoads(SceneObject& object) {
    World::Current().Scenes().KeepAcrossLoads(object);
}

}  // namespace Velmora::CrossPromotion
