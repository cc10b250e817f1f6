/*
 * Holds the body of a board creature: its setup, pooling, looks, hovering and the access to its
 * spec and saved record. Initialize stores the spec, then builds skin, relic and state machine,
 * and ActivateFSM starts the machine. Player actions, despawning and release become transitions
 * through Fire, and the present state decides in Update whether the creature has a shadow or
 * hovers. Stamina, house and sleep values live in the shared record, which is dropped on
 * recycling, while spec, skin and machine are kept for the next life.
 */
#include "board/creatures/RoruzeBase.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "base/Random.h"
#include "base/time/DateTime.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/FriendRoruzeBase.h"
#include "board/creatures/ModuleRelic.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleCreatureFactory.h"
#include "board/extras/floating/FloatingHighlight.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/pools/PoolItemDespawner.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/drawing/effects/ParticleEmitter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/creatures/SCreatureData.h"

REGISTER_COMPONENT(RoruzeBase);
REGISTER_COMPONENT(FriendRoruzeBase);

namespace {

constexpr float NewCreatureEffectSeconds = 7;
constexpr float EmoteEffectSeconds = 3;
// The flight over the clouds: how high, how far it bobs, how fast it rises and settles, and how fast it bobs.
constexpr float HoverHeight = 28;
// At full lift the body swings between 22 and 34 units above its rest.
constexpr float HoverBob = 6;
// Counted in shares of the full lift, so rising or settling takes a third of a second.
constexpr float HoverRisePerSecond = 3;
constexpr float HoverBobPerSecond = 3;

/// Takes a pooled effect and hangs it under `parent`, keeping the effect's own placement.
Handle<CampPoolItemContainer> AttachEffect(SceneObject& parent, const std::string& name) {
    const Handle<CampPoolItemContainer> item = CampEngine::Mod_PrefabFct().GetItem(name);
    if (item) item->GetItem().SetParent(parent);
    return item;
}

void DespawnAfter(const Handle<CampPoolItemContainer>& item, float seconds) {
    // An effect that could not be taken arrives as an empty handle and is passed over, so callers
    // need no check.
    if (item) item->Object().GetOrAddComponent<PoolItemDespawner>().Tick(item, seconds);
}

}  // namespace

// Its life.

void RoruzeBase::Bind() {
    _fsm = Object().GetComponent<CreatureFSM>();
    _shadow = Optional("shadow");
    _dust = Optional<ParticleEmitter>("dust");
    _ringPivot = Optional("ringPivot");
    if (Optional("pivot")) {
        // Hover adds its height to this place, so it must be read before the pivot is first moved.
        _pivotRest = Pivot().LocalPosition();
    } else {
        SRLog::LogError("[RoruzeBase] The creature's skin has no pivot.");
    }
    if (_spec) _skin = Pivot().GetComponentInChildren<CreatureSkin>(Search::All);
}

void RoruzeBase::Awake() {
    if (_skin) _skin->Show(true);
}

// The order matters: InitSkin reads the spec and InitRelic needs the skin. When no skin is found,
// the creature still gets its machine.
void RoruzeBase::Initialize(std::shared_ptr<CreatureSpec> spec) {
    if (!spec) {
        SRLog::LogError("[RoruzeBase] 크리처 스펙 정보가 null입니다.");
        return;
    }
    _spec = std::move(spec);
    InitSkin();
    InitRelic();
    InitFSM();
}

void RoruzeBase::InitSkin() {
    const Handle<CreatureSkin> skin = CampEngine::Mod_BindedAssetMgr().GetCreatureSkin(_spec->SkinName, _spec->Level);
    if (!skin) {
        SRLog::LogErrorFormat("[RoruzeBase] No skin {} for the creature.", _spec->SkinName);
        return;
    }
    _skin = skin;
    _skin->Initialize(*this);
}

void RoruzeBase::InitRelic() {
    if (!_skin) return;
    // What is worn is stored for the chain, so a creature made after the relic was equipped wears
    // it from the start.
    if (int relic = 0; CampEngine::Mod_Relic().IsEquippedOnCreature(_spec->ChainID, relic)) _skin->EquipRelic(relic);
}

void RoruzeBase::InitFSM() {
    _fsm = Object().AddComponent<CreatureFSM>();
    AddStates();
}

void RoruzeBase::ActivateFSM(STATE start) {
    if (!_fsm) return;
    _fsm->StartFSM(start);
}

void RoruzeBase::OnSpawn() {
    Object().SetActive(true);
}

// The record is taken out of the save while _data still points to it. With isDontSave the save
// keeps it, and the link lasts until it is replaced or OnRecycle clears it.
void RoruzeBase::OnDespawn(bool isDontSave) {
    if (!isDontSave && _data) Global::DataMgr().RemoveCampCreatureData(CampEngine::CurrentCampType(), _data);
    // The exits still need to know which creature leaves its house.
    Fire(TRANSITION::ON_DESPAWN);
    if (!isDontSave) _data = nullptr;
    Object().SetParent(CampEngine::Mod_CreatureFct().Object());
    Object().SetActive(false);
}

void RoruzeBase::OnRelease() {
    Fire(TRANSITION::RELEASE);
}

void RoruzeBase::Refresh() {
    if (_fsm) _fsm->RefreshFSM();
}

void RoruzeBase::Update() {
    const STATE state = CurrentStateID();
    // Asleep or waiting in a house it has no shadow and does not fly; the same goes for a creature
    // without a machine.
    const bool isOut = _fsm && state != STATE::SLEEP_ING && state != STATE::WAIT_ING;
    const bool isOverLand = Utils::TryGetIsUnderCampCell(Object().Position());
    if (_shadow && _shadow->IsActiveSelf() != (isOut && isOverLand)) _shadow->SetActive(isOut && isOverLand);
    Hover(isOut && !isOverLand);
}

void RoruzeBase::Hover(bool isFlying) {
    // Away from the land a creature roams on its wings: it rises a little over the clouds and the sky and bobs there,
    // so that its walk reads as a flight, and settles again once land is under it.
    const float step = HoverRisePerSecond * Time::Delta();
    _hoverLift = isFlying ? std::min(_hoverLift + step, 1.0f) : std::max(_hoverLift - step, 0.0f);
    // Both must be at zero: in the frame where the lift reaches 0 the height is still the old one,
    // so the pivot gets one last write that puts it exactly at rest.
    if (_hoverLift <= 0 && _hoverHeight == 0) return;
    // Wrapped at a full turn so that the phase stays small and the sine stays precise over a long
    // flight.
    _hoverPhase = std::fmod(_hoverPhase + Time::Delta() * HoverBobPerSecond, 2 * std::numbers::pi_v<float>);
    _hoverHeight = _hoverLift * (HoverHeight + HoverBob * std::sin(_hoverPhase));
    Pivot().SetLocalPosition(_pivotRest + Vec3(0, _hoverHeight, 0));
}

void RoruzeBase::OnDisable() {
    // Fever ends with the life it belongs to, or a reused creature would keep its double speed.
    StopSoloFever();
    // A reused creature starts its next life without the dust of this one.
    if (_dust) _dust->Object().SetActive(false);
    _isRaisingDust = false;
}

void RoruzeBase::OnRecycle() {
    _data = nullptr;
    _idleDuration = 0;
    _waitingOrdered = false;
    _dropTargetCell = nullptr;
    _showEmote = false;
    _speechId = -1;
    _speechDuration = 0;
    _prevHarvestObjectID = NoPreviousHarvest;
    _sleepHouse = nullptr;
    _harvestTarget = nullptr;
    _harvestResultItem = nullptr;
    // Ends the listeners on the former target and the routines of the last state, which would
    // otherwise act on the creature's next life.
    _targetWatch.RenewLife();
    _stay.RenewLife();
    StopSoloFever();
}

std::string RoruzeBase::ToString() const {
    return fmt::format("Name : {}, STATE : {}, waitingOrdered : {}", Name(), CurrentStateID(),
                       _waitingOrdered ? "True" : "False");
}

void RoruzeBase::Fire(TRANSITION transition) {
    // Without a machine the request is dropped, so the player's actions do nothing on a creature
    // that was never initialized.
    if (_fsm) _fsm->Transition(transition);
}

// What the player does to it.

void RoruzeBase::OnSelect() {
    Fire(TRANSITION::SELECT);
}

void RoruzeBase::OnDeSelect() {
    Fire(TRANSITION::UNSELECTED);
}

void RoruzeBase::OnDragBegin() {
    Fire(TRANSITION::DRAG_BEGINS);
}

void RoruzeBase::OnDragEnd() {
    Fire(TRANSITION::DRAG_ENDS);
}

void RoruzeBase::OnDragEndOverHarvestObject(CampObjectBase& object) {
    // Set before the transition fires, so the state that is entered already finds its target.
    OnHarvestTargetAssigned(object);
    Fire(TRANSITION::RELEASE_ON_OBJECT);
}

void RoruzeBase::SetPosition(Vec3 position) {
    // Depth is made equal to y and the given z is ignored: (10, 5, 9) becomes (10, 5, 5).
    Object().SetLocalPosition(Vec3(position.x, position.y, position.y));
}

Vec3 RoruzeBase::GetPosition() const {
    return Object().LocalPosition();
}

void RoruzeBase::SetLookDir(bool right) {
    SceneObject& pivot = Pivot();
    const Vec2 scale = pivot.LocalScale();
    const float magnitude = std::abs(scale.x);
    // The skin faces left at a positive x scale. Starting from the absolute value keeps its size
    // and lets a repeated call change nothing: -2 turned left becomes 2 and stays 2.
    pivot.SetLocalScale(Vec2(right ? -magnitude : magnitude, scale.y));
}

// What it is and how it is.

RoruzeBase::STATE RoruzeBase::CurrentStateID() const {
    return _fsm ? _fsm->CurrentStateID() : STATE::UNKNOWN;
}

RoruzeBase::STATE RoruzeBase::PrevStateID() const {
    return _fsm ? _fsm->PrevStateID() : STATE::UNKNOWN;
}

bool RoruzeBase::IsFreeState() const {
    switch (CurrentStateID()) {
        case STATE::SELECTED:
        case STATE::DRAGING:
        case STATE::DRAG_HARVEST:
        case STATE::WAIT_MOVE_HOME:
        case STATE::WAIT_ING:
        case STATE::HARVEST_MOVE_TARGET:
        case STATE::HARVEST_ING:
        case STATE::HARVEST_MOVE_DROP:
        case STATE::SLEEP_ING: return false;
        // The states not listed, among them roaming and the A_HARVEST ones, leave it free while it
        // has stamina and no waiting order. Without a record the stamina reads 0, so it is not
        // free.
        default: return !_waitingOrdered && GetCurrentStemina() > 0;
    }
}

bool RoruzeBase::IsAwakeState() const {
    const STATE state = CurrentStateID();
    return state != STATE::SLEEP_MOVE_HOME && state != STATE::SLEEP_ING;
}

bool RoruzeBase::IsNeedToSleep() const {
    return GetCurrentStemina() < 1;
}

int RoruzeBase::ChaindID() const {
    return _spec ? _spec->ChainID : 0;
}

int RoruzeBase::Level() const {
    return _spec ? _spec->Level : 0;
}

int RoruzeBase::Power() const {
    return _spec ? _spec->Power : 0;
}

float RoruzeBase::RecoverySpeed() const {
    return _spec ? _spec->RecoverySpeed : 0;
}

int RoruzeBase::MaxStemina() const {
    return _spec ? _spec->MaxStamina : 0;
}

std::string RoruzeBase::Name() const {
    return _spec ? std::to_string(_spec->StrIdName) : std::string();
}

int RoruzeBase::UID() const {
    return _data ? _data->UID : 0;
}

int RoruzeBase::GetCurrentStemina() const {
    return _data ? _data->Stamina : 0;
}

void RoruzeBase::SetStamina(int stamina) {
    if (_data) _data->SetStamina(stamina);
}

void RoruzeBase::DecreaseStamina() {
    SetStamina(GetCurrentStemina() - 1);
    // Going from 1 to 0 writes the wake time at once rather than on arrival at a house.
    if (GetCurrentStemina() < 1) WriteComingNapsWakeTime();
}

void RoruzeBase::RestoreStamina() {
    SetStamina(MaxStemina());
}

void RoruzeBase::SetCreatureData(std::shared_ptr<SCreatureData> record) {
    _data = std::move(record);
}

void RoruzeBase::SetSleepingHouseUID(int houseUID) {
    if (_data) _data->HouseUID = houseUID;
}

void RoruzeBase::SetAwakeTick(int seconds) {
    // Stored as a moment rather than a countdown, so it needs no updating while the creature
    // sleeps.
    SetAwakeTimeInTicks(std::to_string(DateTime::Now().AddSeconds(seconds).Ticks()));
}

void RoruzeBase::SetAwakeTimeInTicks(std::string ticks) {
    if (_data) _data->AwakeTimeInTicks = std::move(ticks);
}

void RoruzeBase::SetRemainSleepSec(double seconds) {
    if (_data) _data->RemainSleepSec = static_cast<int>(seconds);
}

int RoruzeBase::GetSleepDistrubedRemainSec() const {
    return _data ? _data->SleepDistrubed : SCreatureData::NotDisturbed;
}

void RoruzeBase::SetSleepDistrubedRemainSec(int seconds) {
    if (_data) _data->SleepDistrubed = seconds;
}

void RoruzeBase::ClearSleepDistrubedRemainSec() {
    SetSleepDistrubedRemainSec(SCreatureData::NotDisturbed);
}

// Its looks.

void RoruzeBase::EquipRelic(int relicId) {
    if (_skin) _skin->EquipRelic(relicId);
}

void RoruzeBase::UnequipRelic() {
    if (_skin) _skin->UnequipRelic();
}

void RoruzeBase::ShowSkin(bool show) {
    if (_skin) _skin->Show(show);
}

void RoruzeBase::SetHighlight(Handle<FloatingHighlight> highlight) {
    if (!_highlight) _highlight = std::move(highlight);
}

void RoruzeBase::ShowHighlight() {
    if (!_highlight) return SRLog::LogError("[RoruzeBase] The creature has no highlight to show.");
    _highlight->Attach(_ringPivot ? _ringPivot : Handle<SceneObject>(Object()));
}

void RoruzeBase::HideHighlight() {
    if (!_highlight) return SRLog::LogError("[RoruzeBase] The creature has no highlight to show.");
    _highlight->Detach();
}

void RoruzeBase::ShowNewCreatureEffect() {
    DespawnAfter(AttachEffect(Object(), "EffCreatureMerge"), NewCreatureEffectSeconds);
}

void RoruzeBase::ShowEmoteEffect() {
    const Handle<CampPoolItemContainer> item = AttachEffect(Object(), "Eff_Emotes");
    if (!item) return;
    const std::vector<SceneObject*> emotes = item->Object().Children();
    if (!emotes.empty()) {
        const int chosen = Random::Range(0, static_cast<int>(emotes.size()));
        // The others are switched off as well, because a pooled effect may still show the choice
        // of its last use.
        for (int i = 0; i < static_cast<int>(emotes.size()); ++i) emotes[i]->SetActive(i == chosen);
    }
    DespawnAfter(item, EmoteEffectSeconds);
}

void RoruzeBase::ShowFeverTimeEffect() {
    // Gives back an effect that is still running; overwriting its handle would leave it attached
    // with nothing to release it. No timer is set, so the new one stays until it is hidden.
    HideFeverTimeEffect();
    _itemFeverTime = AttachEffect(Object(), "EffFevertime");
}

void RoruzeBase::HideFeverTimeEffect() {
    if (_itemFeverTime) _itemFeverTime->Release();
    // Cleared so that a second call does not release an item which the pool may have given to
    // another user.
    _itemFeverTime = nullptr;
}
