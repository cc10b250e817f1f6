/*
 * Dresses a floating object: it either puts a flat icon on one sprite, or shows one of several
 * seals and stands a pooled object or creature skin inside it. The seal path runs on one shared
 * index, which SetMysteriousSeal picks from the seal's ID and which then selects the pivot and the
 * frame size. The seal must therefore be set before the thing inside it. Absent parts, specs or
 * skins end a step early and leave the look as it was.
 */
#include "board/extras/floating/FloatingObjectSkin.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/utils/Ids.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(FloatingObjectSkin);

namespace {

// A seal's place in this list is its size index: 1903201 is at 1, which picks the second seal,
// pivot and frame.
constexpr std::array<int, FloatingObjectSkin::SealSizes> SealIDs{1903101, 1903201, 1903301, 1903401};
constexpr int InnerSortingOrder = 2;
constexpr float InnerCreatureHeight = 50;

std::vector<Handle<Renderer>> RenderersOf(const SceneObject& object) {
    std::vector<Handle<Renderer>> renderers;
    for (const auto& renderer : object.GetComponentsInChildren<SpriteRenderer>(Search::All))
        renderers.emplace_back(*renderer);
    return renderers;
}

}  // namespace

void FloatingObjectSkin::Configure(const Properties& properties) {
    properties.Read("frames", _frames);
}

void FloatingObjectSkin::Bind() {
    // The lists are filled afresh on each bind and take only the parts that are found, so
    // numbering has to run without gaps for an index to match its part's number.
    _spriteRenderer = Optional<SpriteRenderer>("icon");
    _listMysteriousSeal.clear();
    _listPivotSkin.clear();
    for (int number = 1; number <= SealSizes; ++number) {
        if (const auto seal = Optional(fmt::format("seal{}", number))) _listMysteriousSeal.push_back(seal);
        if (const auto pivot = Optional(fmt::format("pivot{}", number))) _listPivotSkin.push_back(pivot);
    }
}

void FloatingObjectSkin::SetSprite(int objectID, bool isLock) {
    if (!_spriteRenderer) return;
    const auto icon = IconManager::Instance().TryGetIconImage(objectID, isLock);
    if (!icon) return;
    const Vec2 pixels = icon->Size();
    const float largest = std::max(pixels.x, pixels.y);
    // Icons are only ever shrunk: one whose longer side is twice BUBBLE_ICON_WIDTH gets 0.5, while
    // a smaller one stays at 1.
    const float scale =
        largest > CampEngineConfig::BUBBLE_ICON_WIDTH ? CampEngineConfig::BUBBLE_ICON_WIDTH / largest : 1;
    _spriteRenderer->SetSprite(*icon);
    _spriteRenderer->Object().SetLocalScale(scale);
}

void FloatingObjectSkin::SetSprite_DimensionConsume(int objectID, int innerObjectID) {
    SetMysteriousSeal(objectID);
    if (Utils::IsObjectID(innerObjectID)) {
        SetInnerObjectSkin(innerObjectID);
    } else {
        SetInnerCreatureSkin(innerObjectID);
    }
}

void FloatingObjectSkin::SetMysteriousSeal(int objectID) {
    if (_listMysteriousSeal.empty()) return;
    // An ID outside the list keeps the size index already set, which is 0 after recycling.
    if (const auto it = std::ranges::find(SealIDs, objectID); it != SealIDs.end()) {
        _sizeIndex = static_cast<int>(it - SealIDs.begin());
    }
    for (int i = 0; i < std::ssize(_listMysteriousSeal); ++i) _listMysteriousSeal[i]->SetActive(i == _sizeIndex);
}

void FloatingObjectSkin::SetInnerObjectSkin(int innerObjectID) {
    const auto spec = Global::SpecMgr().TryGetObjectSpec(innerObjectID);
    // Frame indexes the pivots unchecked, so the size is tested here, before a skin is requested
    // that would have nowhere to stand.
    if (!spec || _sizeIndex >= std::ssize(_listPivotSkin)) return;
    const auto skin = CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec->SkinName, spec->Level,
                                                                                    spec->IsUsingCommonRss);
    if (!skin) return;
    Frame(skin->Object(), Vec3(0), DimensionConsume::FallbackObjectScale(*spec));
}

void FloatingObjectSkin::SetInnerCreatureSkin(int creatureID) {
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(creatureID);
    if (!spec || _sizeIndex >= std::ssize(_listPivotSkin)) return;
    const auto skin = CampEngine::Mod_BindedAssetMgr().GetCreatureSkinWithoutCollider(spec->SkinName, spec->Level);
    if (!skin) return;
    // The creature is shown as a still figure, so its animators are switched off.
    for (const auto& animator : skin->Object().GetComponentsInChildren<Animator>(Search::All))
        animator->SetEnabled(false);
    Frame(skin->Object(), Vec3(0, InnerCreatureHeight, 0), DimensionConsume::FallbackCreatureScale(spec->Level));
}

void FloatingObjectSkin::Frame(SceneObject& skin, Vec3 localPosition, float fallbackScale) {
    SceneObject& pivot = *_listPivotSkin[static_cast<size_t>(_sizeIndex)];
    skin.SetParent(pivot);
    skin.SetLocalPosition(localPosition);

    float scale = fallbackScale;
    const auto skinComponent = skin.GetComponent<ObjectSkin>();
    const auto rect = skinComponent ? skinComponent->TryGetSkinRect() : std::nullopt;
    if (rect && !rect->IsEmpty() && _sizeIndex < std::ssize(_frames)) {
        const Vec2 frame = _frames[static_cast<size_t>(_sizeIndex)];
        // The tighter side decides, and nothing is enlarged: a 200 by 100 skin in a 100 by 80
        // frame gives min(0.5, 0.8, 1) = 0.5.
        scale = std::min({frame.x / rect->Size().x, frame.y / rect->Size().y, 1.0f});
    }
    skin.SetLocalScale(scale);
    // All the skin's sprites get the same order, replacing whatever orders they had among
    // themselves.
    SetOrderInLayer(RenderersOf(skin), InnerSortingOrder);
}

void FloatingObjectSkin::SetOrderInLayer(const std::vector<Handle<Renderer>>& renderers, int sortingOrder) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetSortingOrder(sortingOrder);
    }
}
