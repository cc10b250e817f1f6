/*
 * Carries out what a creature asks of its look. `Bind` finds the optional parts and fits the touch
 * box; `Initialize` then hangs the skin on the creature's pivot and makes the item pivot above it,
 * from which the gauge hangs. Calls for a part that the skin lacks do nothing. Wearing a sprite or
 * changing the relic fits the box again, since both change what is drawn.
 */
#include "board/objects/skins/CreatureSkin.h"

#include <utility>
#include <vector>

#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/objects/skins/CreatureHarvestGauge.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/objects/skins/SkinSprite.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(CreatureSkin);

void CreatureSkin::Configure(const Properties& properties) {
    properties.Read("isMissing", _isMissing);
    properties.Read("isSpine", _isSpine);
}

void CreatureSkin::CopyState(const Component& original) {
    _isBoxFitted = static_cast<const CreatureSkin&>(original)._isBoxFitted;
}

void CreatureSkin::Bind() {
    _animatorBody = Optional<Animator>();
    _animatorWing = Optional<Animator>("pivotWings");
    _pivotEyes = Optional("pivotEyes");
    _relicPivot = Optional("relicPivot");
    _spriteRenderer = Object().GetComponentInChildren<SpriteRenderer>(Search::All);
    if (_pivotEyes) _pivotEyes->SetActive(false);
    // The exchange sets the flag and returns its old value, so the first bind fits the box and
    // later ones leave it.
    if (!std::exchange(_isBoxFitted, true)) FitBox();
    if (_animatorBody) {
        _animatorBody->OnEvent.Add(this, [this](const AnimationEvent& event) {
            // Events with a number or no argument are ignored.
            if (const auto* text = std::get_if<std::string>(&event.argument)) AnimEvt(*text);
        });
    }
    // The creature re-binds its own parts; the skin's other handles come back through `Initialize`.
    if (const Handle<RoruzeBase> creature = Object().GetComponentInParents<RoruzeBase>()) {
        _creature = creature;
        _pivotItem = creature->Pivot().Find("pivotItem");
    }
}

// Needs a skin with a sprite renderer, which is not checked for here. The box is fitted whatever
// `_isBoxFitted` says, because the picture has changed since `Bind`.
void CreatureSkin::WearSprite(const Sprite& sprite) {
    _spriteRenderer->SetSprite(sprite);
    FitBox();
}

void CreatureSkin::FitBox() {
    // A relic that was taken off is kept, hidden, for the next time, and is left out as hidden.
    FitSkinBox(Object(), TryGetAllSpriteRenderers());
}

void CreatureSkin::Initialize(RoruzeBase& creature) {
    _creature = Handle<RoruzeBase>(&creature);
    SceneObject& pivot = creature.Pivot();
    Object().SetParent(pivot);
    Object().SetLocalPosition(Vec3(0));
    // Without a sprite the item pivot sits at the constant's height alone.
    const float height = _spriteRenderer ? _spriteRenderer->LocalRect().Size().y : 0;
    // Each call adds another child, which is why an instance is initialized only once.
    SceneObject& item = pivot.CreateChild("pivotItem");
    item.SetLocalPosition(Vec3(0, height + GameConst::CREATURE_HARVEST_ITEM_PIVOT_Y, 0));
    _pivotItem = item;
    // Must follow the setting of `_pivotItem`: this call makes the gauge if there is none, and
    // would otherwise hang it on the skin's root.
    GaugeController().SetHide();
}

CreatureHarvestGauge& CreatureSkin::GaugeController() {
    if (!_gaugeController) {
        _itemHarvestGauge = CampEngine::Mod_PrefabFct().GetItem("HarvestGauge");
        SceneObject& gauge = _itemHarvestGauge->GetItem();
        gauge.SetParent(GetItemPivot());
        _gaugeController = gauge.GetComponent<CreatureHarvestGauge>();
        // A gauge from the pool may still show its last harvest, so it starts hidden and empty.
        _gaugeController->SetHide();
        _gaugeController->SetProgress(0);
    }
    return *_gaugeController;
}

void CreatureSkin::Show(bool show) {
    Object().SetActive(show);
}

void CreatureSkin::SetAnimTrigger(const char* name) {
    if (_animatorBody) _animatorBody->SetTrigger(name);
}

void CreatureSkin::ResetAnimTrigger(const char* name) {
    if (_animatorBody) _animatorBody->ResetTrigger(name);
}

void CreatureSkin::SetAnimBool(const char* name, bool value) {
    if (_animatorBody) _animatorBody->SetBool(name, value);
}

void CreatureSkin::PlayAnimation(const char* stateName) {
    // A state that the animator does not have is passed over, so callers may name one that only
    // some skins offer.
    if (_animatorBody && _animatorBody->HasState(stateName)) _animatorBody->Play(stateName);
}

std::string_view CreatureSkin::AnimationState() const {
    return _animatorBody ? _animatorBody->StateName() : std::string_view();
}

SceneObject& CreatureSkin::GetItemPivot() const {
    return _pivotItem ? *_pivotItem : Object();
}

void CreatureSkin::EquipRelic(int relicId) {
    if (!_relicPivot) return;
    const auto spec = Global::SpecMgr().TryGetObjectSpec(relicId);
    if (!spec) {
        SRLog::LogErrorFormat("[ObjectFactory] 오브젝트 스펙을 찾을 수 없습니다. {}", relicId);
        return;
    }
    // The relic last worn is only hidden by `UnequipRelic`, so putting it on again just shows it.
    // Another ID makes a new skin, which may come back empty.
    if (_relicSkin && _relicSkin->RelicID() == relicId) {
        _relicSkin->Object().SetActive(true);
    } else {
        _relicSkin =
            CampEngine::Mod_BindedAssetMgr().GetObjectSkin(spec->SkinName, spec->Level, spec->IsUsingCommonRss);
        if (_relicSkin) _relicSkin->InitializeRelic(*_relicPivot, relicId);
    }
    // The relic's pictures count towards the touch box. The early returns above change nothing
    // drawn and skip this.
    FitBox();
}

void CreatureSkin::UnequipRelic() {
    if (!_relicSkin) return;
    _relicSkin->Object().SetActive(false);
    FitBox();
}

void CreatureSkin::ShowEyes(bool show) {
    // The pivot holds the closed eyes, hence the inversion.
    if (_pivotEyes) _pivotEyes->SetActive(!show);
}

void CreatureSkin::PrepareToSnapshot() {
    if (!_isSpine) return;
    // The first child gives way to the still sprite, which is switched on below. Nothing here
    // undoes this.
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(false);
    if (!_spriteRenderer) _spriteRenderer = Object().GetComponent<SpriteRenderer>();
    if (_spriteRenderer) _spriteRenderer->SetEnabled(true);
}

std::optional<Rect> CreatureSkin::TryGetSkinRect() const {
    const Rect rect = _spriteRenderer ? _spriteRenderer->LocalRect() : Rect{};
    // Only a box with both sides zero counts as no sprite.
    if (rect.Size() == Vec2(0)) return std::nullopt;
    return rect;
}

std::vector<Handle<SpriteRenderer>> CreatureSkin::TryGetAllSpriteRenderers() const {
    return Object().GetComponentsInChildren<SpriteRenderer>(Search::All);
}

void CreatureSkin::AnimEvt(const std::string& evtType) {
    if (evtType == "hide") Show(false);
}
