/*
 * Carries out what is done to an object on the board: tapping, selecting, selling and throwing
 * away. A tap goes to one behaviour, and consume and charge report back through a callback, where
 * only success brings effects, a quest event and perhaps a despawn. Listeners to that event may
 * change or remove the object, so the result handlers take what they need beforehand. Sell and
 * Trash both end in Discard.
 */
#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ChargeBehaviourNew.h"
#include "board/objects/behaviours/CreationPackBehaviour.h"
#include "board/objects/consume/land/CreatureDyeConsume.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/resources/E_Resource.h"
#include "core/sound/SoundManager.h"
#include "data/specs/CurrencyType.h"

namespace {

// Sprites and effects are numbered from 1 up to and including this.
constexpr int LeafPileKinds = 4;
constexpr float LeafEffectSeconds = 1;
constexpr float DiscardEffectSeconds = 2;

}  // namespace

void CampObjectBase::RaiseQuestEvent(QuestType type, int targetID) const {
    EventManager::TriggerEvent(QuestEvent(type, {.targetId = targetID}));
}

bool CampObjectBase::HasSingleTapAction() const {
    return HasCreationPackBehaviourForTap() || HasConsumeBehaviour() || HasChargeBehaviour();
}

bool CampObjectBase::PlaySingleTabAction() {
    // A pack with items left comes first, and while it is not tapable it still swallows the tap.
    // Once empty, it lets the tap through to consume, then to charge.
    if (_now->creationPack && _now->creationPack->IsItemRemained()) {
        if (_now->creationPack->IsTapable()) OnCreationPackTap();
    } else if (_now->consume) {
        OnConsume(/*isAd=*/false);
    } else if (_now->charge) {
        if (!_now->charge->IsTapable()) return false;
        OnChargeTap();
    }
    // True even if nothing happened; only a charge that is not tapable gives false.
    return true;
}

void CampObjectBase::OnCreationPackTap() {
    if (_now->creationPack) _now->creationPack->OnTap();
}

void CampObjectBase::OnConsume(bool isAd) {
    // Without its record it is used up already, and must not pay twice.
    if (!_now->consume || !_data) return;
    const Callback<bool> onFinished{this, &CampObjectBase::OnConsumeResult};
    if (isAd) {
        _now->consume->OnAdConsume(onFinished);
    } else {
        _now->consume->OnConsume(onFinished);
    }
}

void CampObjectBase::OnConsumeResult(bool isSuccess) {
    // The record is tested again, as it may have gone between the request and its result.
    if (!isSuccess || !_data) return;
    // The event below may end this object, so its life is noted first and no member is touched
    // afterwards unless it still lives.
    const Lifetime life = Life();
    TestTapShowEffect();
    RaiseQuestEvent(QuestType::CONSUME, ChainID());
    if (!life.IsAlive()) return;

    DecreaseConsumeCount();
    // With 3 uses left the count is now 2 and only the images change; with 1 left it is 0 and the
    // object goes.
    if (IsConsumed()) {
        DespawnByConsume();
    } else if (_now->consume) {
        _now->consume->UpdateImages();
    }
}

void CampObjectBase::OnChargeTap() {
    if (_now->charge && _data) _now->charge->OnTap({this, &CampObjectBase::OnChargeTapResult});
}

void CampObjectBase::OnChargeTapResult(bool isSuccess) {
    if (!isSuccess) return;
    // Held from before the event, so the despawn test asks the behaviour that was tapped.
    const Handle<ChargeBehaviourNew> charge = _now->charge;
    TestTapShowEffect();
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_put_down);
    RaiseQuestEvent(QuestType::TAP_COLLECT, ChainID());
    if (charge && charge->IsReadyToDespawn()) DespawnByTapCharge();
}

void CampObjectBase::TestTapShowEffect() const {
    if (!_skin) return;
    for (int kind = 1; kind <= LeafPileKinds; ++kind) {
        if (_skin->GetSprite().Name() != fmt::format("PileOfLeaves_{}", kind)) continue;
        // The effect's name has a small "of", unlike the sprite's: PileOfLeaves_3 gives
        // EffPileofLeaves_3. It is played only if E_Resource lists it.
        const std::string effect = fmt::format("EffPileofLeaves_{}", kind);
        if (TryParseEnum<E_Resource>(effect)) {
            CampEngine::Mod_SkillMgr().AddCampFX(effect, LeafEffectSeconds, GetPosition());
        }
    }
}

void CampObjectBase::OnSelect() {
    OnObjectEvt(EVT_OBJECT::SELECTED);
    DoSelectTween();
}

void CampObjectBase::OnDeselect() {
    HideForgottenStatueSelectedHighlight();
    if (_skin) _skin->SetSortOrder(GameConst::CAMPOBJECTBASE_DEFAULT_SORTORDER);
    if (ChainType() != eChainType::CREATURE_CAMP_DYE) return;
    // The cast comes back empty for another kind of consume, or for none.
    if (const auto dye = _now->consume.As<CreatureDyeConsume>()) dye->UnSelect();
}

void CampObjectBase::UnselectObject() {
    // Does nothing unless this object is the selected one, so another's selection stays.
    if (CampEngine::SelectedObject().Get() == this) CampEngine::OnCampObjectDeselected(*this);
}

void CampObjectBase::ShowForgottenStatueSelectedHighlight() {
    if (_skin) _skin->ShowForgottenStatueSelectedHighlight(true);
}

void CampObjectBase::HideForgottenStatueSelectedHighlight() {
    if (_skin) _skin->ShowForgottenStatueSelectedHighlight(false);
}

void CampObjectBase::Sell() {
    CampEngine::Mod_SkillMgr().AddCampCurrencyFX(eCurrencyType::COIN, _objectSpec->Price, GetPosition());
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_sell);
    Discard("EffSellObject");
}

void CampObjectBase::Trash() {
    Discard("EffDestroyObject");
}

void CampObjectBase::Discard(const std::string& effect) {
    // Discarding is reported by object ID, while consuming and charge taps report the chain ID.
    RaiseQuestEvent(QuestType::DISCARD_OBJECT, ObjectID());
    CampEngine::Mod_SkillMgr().AddCampFX(effect, DiscardEffectSeconds, GetPosition());
    // The data goes before the tween starts, while the object itself stays to be drawn; Terminate
    // is handed to the tween as its callback.
    ClearSelfData();
    DoSoldTween({this, &CampObjectBase::Terminate});
}
