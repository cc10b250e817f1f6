/*
 * Runs a seal that holds one object or creature until it is paid for or its time runs out. The
 * contained id lives in the host's record; from it come the picture inside, the price and whether
 * the video button shows. A tap or that button opens the offer. Buying releases the contents at
 * once and takes the seal out of the save, and only then does the breaking animation play, whose
 * events hide the picture and remove the seal. Once bought, the popped flag blocks further offers
 * and the time-over path.
 */
#include "board/objects/consume/containers/DimensionConsume.h"

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ObjectPopups.h"
#include "board/objects/skins/AnimEvtHandler.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/resources/E_Resource.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "save/objects/SCampObjectData.h"

namespace {

/// Only the seal holding this object may be opened for an advertisement.
constexpr Utils::ChainAndLevel AdContents{1001, 6};
/// The chain of the temple's seals, whose price is halved in one variant of the remote configuration.
constexpr int TempleSealChain = 3004;
constexpr double PopDelaySeconds = 0.3;
constexpr float CreatedEffectSeconds = 15;
constexpr Vec3 CreatureSkinOffset{0, 50, 0};
constexpr char AdTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

std::string CreatedEffect(eSizeType size) {
    switch (size) {
        case eSizeType::TWO_ONE: return "EffSealCreate_2x1";
        case eSizeType::ONE_TWO: return "EffSealCreate_1x2";
        case eSizeType::TWO_TWO: return "EffSealCreate_2x2";
        default: return "EffSealCreate_1x1";
    }
}

}  // namespace

// Used only when FittedScale has no sizes to work with: 0.9 for a one-cell object, 0.7 for
// anything larger.
float DimensionConsume::FallbackObjectScale(const ObjectSpec& spec) {
    return spec.SizeType == eSizeType::ONE_ONE ? 0.9f : 0.7f;
}

float DimensionConsume::FallbackCreatureScale(int level) {
    // The higher levels of each tier are drawn larger.
    static constexpr float ByLevel[] = {0.55f, 0.85f, 0.75f, 0.65f};
    // The double remainder keeps the index within 0 to 3 even for a negative level: -1 gives 3.
    // Levels 1 to 4 get 0.85, 0.75, 0.65 and 0.55, and level 5 starts again at 0.85.
    return ByLevel[((level % 4) + 4) % 4];
}

void DimensionConsume::Initialize(CampObjectBase& host) {
    TimedOfferConsume::Initialize(host);
    _uiAdsButton = SkinPart("pivotUI/Button_SpeechADS");
    _pivotSkin = SkinPart("pivotSkin");
    if (const Handle<ObjectSkin> skin = host.NewSkin()) {
        _animator = skin->Object().GetComponent<Animator>();
        // The breaking animation tells when to hide the contents and when it has ended.
        if (_animator) {
            AnimEvtHandler& relay = skin->Object().GetOrAddComponent<AnimEvtHandler>();
            relay.AnimEvtIntNotification = {this, &DimensionConsume::OnPopAnimFinished};
        }
    }
    // Nothing is sealed yet: the record and its contents come later, and the button shows with them.
    HideAdsButton();
}

void DimensionConsume::OnCreated() {
    ShowCreatedEffect();
}

void DimensionConsume::ShowCreatedEffect() {
    HostObject()->ShowFXEffectByName(CreatedEffect(HostObject()->Size()), CreatedEffectSeconds);
}

void DimensionConsume::SetOrderInLayerToZero(const std::vector<Handle<SpriteRenderer>>& renderers) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetSortingOrder(0);
    }
}

// Shifts all renderers by one amount, so their order among themselves is kept and the topmost
// lands on the wanted value. Orders 3, 5 and 9 with a wanted highest of 4 become -2, 0 and 4. With
// no live renderer the second loop changes nothing, so the starting minimum is never used in the
// subtraction.
void DimensionConsume::SetHighestOrderInLayer(int highestOrderInLayer,
                                              const std::vector<Handle<SpriteRenderer>>& renderers) {
    int highest = std::numeric_limits<int>::min();
    for (const auto& renderer : renderers) {
        if (renderer) highest = std::max(highest, renderer->SortingOrder());
    }
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetSortingOrder(renderer->SortingOrder() - (highest - highestOrderInLayer));
    }
}

void DimensionConsume::OnSpawn() {
    TimedOfferConsume::OnSpawn();
    _isPoped = false;
    _isShowPurchasePopup = false;
    _pendingTimeOver = false;
    const float duration = CampEngine::CurrentCampType() == eCampType::EVENT
                               ? GameConst::DURATION_SEC_MYSTERIOUS_SEAL_EVENT.Get()
                               : GameConst::DURATION_SEC_MYSTERIOUS_SEAL.Get();
    DimesionDataToSave& seal = *Record().DimensionData;
    // The timer works on the spawn time in the record: it gets the saved value and a setter that
    // writes a new one back to the same place.
    CheckTimer(seal.SpawnTime(), duration, [&seal](std::int64_t ticks) { seal.SetSpawnTime(ticks); });
    // Time over may have despawned it.
    if (!HostObject() || HostObject()->IsTerminated()) return;
    UpdateSkin();
    RefreshAdsButton();
}

void DimensionConsume::OnTimerStarted() {
    if (_animator) _animator->SetTrigger("idle");
}

// Completes a seal whose contents are named after its spawn: with an id of 0, OnSpawn could draw
// no picture and show no button. UpdateSkin keeps a picture that is already there.
void DimensionConsume::SetContainedItem(int id) {
    Record().DimensionData->SetContainedID(id);
    UpdateSkin();
    RefreshAdsButton();
}

// Answers 0 for a missing host, record or seal data as well as for an empty seal, so callers need
// only the one test.
int DimensionConsume::GetHostObjectContainedID() const {
    // The record outlives the save while the paid seal plays its breaking.
    if (!HostObject() || !HasRecord()) return 0;
    const auto& dimension = Record().DimensionData;
    return dimension ? dimension->ContainedID() : 0;
}

bool DimensionConsume::IsDimensionRvOptionEnabled() const {
    const int contained = GetHostObjectContainedID();
    if (contained == 0 || !HostObject()->Spec()) return false;
    const Utils::ChainAndLevel parsed = Utils::ParseObjectID(contained);
    return parsed.chainID == AdContents.chainID && parsed.level == AdContents.level && IsDailyAdAvailable();
}

// Any count but 0 means that a video was used, and then the stored day decides. The calendar day
// in UTC counts, not 24 hours: a video at 23:50 allows the next one at 00:00. A stored time that
// cannot be parsed does not block the offer.
bool DimensionConsume::IsDailyAdAvailable() {
    if (PlayerPrefsManager::GetInt(PlayerPrefsManager::ADS_DIMENSION_COUNT, 0) == 0) return true;
    const auto last =
        DateTime::TryParseExact(PlayerPrefsManager::GetString(PlayerPrefsManager::ADS_DIMENSION_TIME), AdTimeFormat);
    return !last || DateTime::UtcNow().Date() > last->Date();
}

void DimensionConsume::RefreshAdsButton() {
    if (!_uiAdsButton) return;
    const bool enabled = IsDimensionRvOptionEnabled();
    _uiAdsButton->SetActive(enabled);
    // Runs at spawn and again when the contents are set, so the flag keeps the click from being
    // added twice. A disabled button returns before the exchange and stays unwired for a later
    // call.
    if (!enabled || std::exchange(_isAdsButtonWired, true)) return;
    if (const auto button = _uiAdsButton->GetComponent<Button>()) {
        button->OnClick.Add(this, [this] {
            // Goes through the host rather than straight to OnAdConsume, so that the host supplies
            // the callback and handles the result as for a tap.
            if (const Handle<CampObjectBase> host = HostObject()) host->OnConsume(/*isAd=*/true);
        });
    }
}

void DimensionConsume::HideAdsButton() {
    if (!_uiAdsButton) return;
    _uiAdsButton->SetActive(false);
    if (const auto button = _uiAdsButton->GetComponent<Button>()) button->OnClick.RemoveAll(this);
    // Cleared together with the listener; otherwise the next RefreshAdsButton would show a button
    // that does nothing.
    _isAdsButtonWired = false;
}

void DimensionConsume::OnConsume(Callback<bool> onFinished) {
    OpenPurchasePopup(std::move(onFinished), /*isAd=*/false);
}

void DimensionConsume::OnAdConsume(Callback<bool> onFinished) {
    OpenPurchasePopup(std::move(onFinished), /*isAd=*/true);
}

void DimensionConsume::OpenPurchasePopup(Callback<bool> onFinished, bool isAd) {
    if (_isPoped) return;
    // Stored before the popup is asked, because both answers, and the failure to show it, end by
    // calling it.
    _consumeFinished = std::move(onFinished);
    _isShowPurchasePopup = true;
    ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get();
    if (!popups || !popups->OfferSealOpen(HostObject(), *this, {this, &DimensionConsume::OnPurchaseSuccess},
                                          {this, &DimensionConsume::OnPurchaseFail}, isAd)) {
        // An offer that cannot be shown counts as declined, so the tap still gets its answer.
        return OnPurchaseFail();
    }
}

void DimensionConsume::OnPurchaseSuccess() {
    // A second success is ignored, and from here on OnTimeOver and OpenPurchasePopup return at
    // once.
    if (std::exchange(_isPoped, true)) return;
    _isShowPurchasePopup = false;
    _pendingTimeOver = false;
    HideAdsButton();
    ShowTimer(false);
    HostObject()->UnselectObject();
    // The report reads the contained id from the record, so it comes before the seal's data is
    // cleared below; the same holds for SpawnContainedItem.
    ReportDeal(static_cast<int>(DealWithMysterious::DEAL::Buy));
    if (CampEngine::CurrentCampType() != eCampType::EVENT) {
        AppEventManager::Instance().SendTutorialMysteriousSeal(MysteriousSealType::Buy);
    }
    // Paid for: the contents come out now and the seal leaves the save, whatever happens to the animation.
    SpawnContainedItem();
    HostObject()->SetTerminated();
    HostObject()->ClearSelfData();
    StartRoutine(Pop());
}

Routine DimensionConsume::Pop() {
    co_await Seconds(PopDelaySeconds);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_unlock_jar);
    // A seal that plays no breaking animation has nothing to wait for.
    if (!_animator) co_return FinishPop();
    // The routine ends here; the animation's events carry on in OnPopAnimFinished, where step 2
    // removes the seal.
    _animator->SetTrigger("pop");
}

// Receives the numbers that the animation sends: 1 hides the contents' picture, 2 ends the
// breaking, others do nothing. Events before the purchase are ignored.
void DimensionConsume::OnPopAnimFinished(int step) {
    if (!_isPoped) return;
    if (step == 1) DestroyHeldSkin();
    if (step == 2) FinishPop();
}

void DimensionConsume::FinishPop() {
    // False although the seal was paid for: CleanUp removes the host itself, so no use may be
    // counted for it.
    _consumeFinished(false);
    CleanUp();
}

void DimensionConsume::OnPurchaseFail() {
    _consumeFinished(false);
    OnPurchasePopupClosed();
}

void DimensionConsume::OnTimeOver() {
    // A paid seal is breaking already, and goes when its animation ends.
    if (_isPoped) return;
    // The report needs the saved seal data for its contained id; without it the seal is only
    // cleaned up.
    if (HostObject() && HostObject()->Data() && HostObject()->Data()->DimensionData) {
        ReportDeal(static_cast<int>(DealWithMysterious::DEAL::Dismissed));
    }
    CleanUp();
}

// Shared end of a bought and an expired seal. It also takes down an offer that is still open for
// this seal, and despawns the host last because the popup call needs it.
void DimensionConsume::CleanUp() {
    DestroyHeldSkin();
    ShowTimer(false);
    const Handle<CampObjectBase> host = HostObject();
    if (!host) return;
    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) popups->CloseSealOpen(*host);
    host->DespawnByDimension();
}

void DimensionConsume::SpawnContainedItem() {
    // The contents can leave only once, whoever calls.
    if (std::exchange(_isReleased, true)) return;
    CampObjectBase& host = *HostObject();
    const int contained = GetHostObjectContainedID();
    // Taken before the detaching, which frees the cell so that the contents can be placed where
    // the seal stood.
    CampCell* cell = host.Campcell();
    host.DetachFromCampCells();
    if (contained == 0) return;

    const bool isDragging = CampEngine::EngineState() == eEngineState::HOVERINGOBJECT;
    if (!Utils::IsObjectID(contained)) {
        if (const auto creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(contained)) {
            creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
            if (cell) creature->SetPosition(cell->DisplayPos());
        }
        // A creature does not take over the drag: the seal is only removed from it. An object
        // released below replaces the seal in the player's hand instead.
        if (isDragging) CampEngine::RemoveFromPreviousPushedObject(host);
        return;
    }
    const auto placed = CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(
        cell, contained, eAttachType::DIMENSION_CONSUME_RELEASE);
    if (placed && isDragging) CampEngine::SwapFromPreviousPushedObject(host, *placed);
}

// Builds the picture of the contents and reads their price from the object or creature spec. Does
// nothing for an empty seal or when a picture exists, so it may be called again at any time. The
// price is set even if no picture can be made.
void DimensionConsume::UpdateSkin() {
    const int contained = GetHostObjectContainedID();
    if (contained == 0 || _goSkin) return;
    // A skin without its own frame for the contents shows them in its middle.
    SceneObject* parent = PictureHolder(_pivotSkin);
    ModuleBindedAssetManager& assets = CampEngine::Mod_BindedAssetMgr();
    const SpecManager& specs = Global::SpecMgr();

    if (Utils::IsObjectID(contained)) {
        const auto spec = specs.TryGetObjectSpec(contained);
        if (!spec) return;
        _price = spec->DimensionPrice;
        const auto skin = assets.GetObjectSkinWithoutCollider(spec->SkinName, spec->Level, spec->IsUsingCommonRss);
        if (skin && parent) {
            skin->Object().SetParent(*parent);
            skin->Object().SetLocalPosition(Vec3{0});
            skin->Object().SetLocalScale(FittedScale(skin->TryGetSkinRect()).value_or(FallbackObjectScale(*spec)));
            _goSkin = skin->Object();
        }
    } else {
        const auto spec = specs.TryGetCreatureSpec(contained);
        if (!spec) return;
        _price = spec->DimensionPrice;
        const auto skin = assets.GetCreatureSkinWithoutCollider(spec->SkinName, spec->Level);
        if (skin && parent) {
            SceneObject& object = skin->Object();
            // Stops the creature's own animation, so that it holds still inside the seal.
            if (const auto animation = object.GetComponent<Animator>()) animation->SetEnabled(false);
            object.SetParent(*parent);
            object.SetLocalPosition(CreatureSkinOffset);
            object.SetLocalScale(FittedScale(skin->TryGetSkinRect()).value_or(FallbackCreatureScale(spec->Level)));
            SetOrderInLayerToZero(object.GetComponentsInChildren<SpriteRenderer>());
            _goSkin = object;
        }
    }
    // Halves the price just read from the spec, so a repeated call cannot halve it twice: 30
    // becomes 15 each time.
    if (GameConst::MysteriousSealPriceHalf && HostObject()->ChainID() == TempleSealChain) _price /= 2;
    // What the seal holds is part of what the player taps.
    if (_goSkin) RefitBox();
}

// Finds the largest scale at which the picture fits its room, without ever enlarging it. A picture
// of 200 by 100 in a room of 100 by 80 gives 0.5 and 0.8, so 0.5; one of 50 by 40 would give 2 and
// stays at 1. Empty when a size is unknown or not positive, which also avoids dividing by zero;
// the caller then takes its fallback.
std::optional<float> DimensionConsume::FittedScale(const std::optional<Rect>& skinRect) const {
    const Handle<Widget> room = _pivotSkin ? _pivotSkin->GetComponent<Widget>() : nullptr;
    if (!skinRect || !room || skinRect->Size().x <= 0 || skinRect->Size().y <= 0) return std::nullopt;
    const Vec2 fit = room->Size() / skinRect->Size();
    return std::min({fit.x, fit.y, 1.0f});
}

void DimensionConsume::DestroyHeldSkin() {
    if (_goSkin) _goSkin->Destroy();
    // Forgetting the picture makes repeated calls harmless, as from the animation, CleanUp and
    // OnDespawn in turn, and lets UpdateSkin build a new one.
    _goSkin = nullptr;
}

void DimensionConsume::OnSold() {
    ReportDeal(static_cast<int>(DealWithMysterious::DEAL::Sell));
}

// Covers a despawn that did not come through CleanUp, such as a sale, so that the picture does not
// outlive its seal.
void DimensionConsume::OnDespawn() {
    DestroyHeldSkin();
}

// Sends the price that UpdateSkin stored, halving included, with the contained id; the event camp
// has its own report.
void DimensionConsume::ReportDeal(int deal) const {
    const auto type = static_cast<DealWithMysterious::DEAL>(deal);
    const int contained = GetHostObjectContainedID();
    if (CampEngine::CurrentCampType() == eCampType::EVENT) {
        AppEventManager::Instance().EventDealWithMysterious(type, _price, contained);
    } else {
        AppEventManager::Instance().DealWithMysterious(type, _price, contained);
    }
}
