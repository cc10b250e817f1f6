#include "board/creatures/CreatureHouse.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Random.h"
#include "base/time/DateTime.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/modules/ModuleTimeManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/world/UIRemainTimer.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/creatures/HouseSpec.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Widget.h"
#include "save/creatures/SCreatureData.h"
#include "save/objects/SCampObjectData.h"

REGISTER_COMPONENT(CreatureHouse);

namespace {

constexpr int NightSleepSeconds = 43200;
constexpr float WakeScatterRadius = 200;
constexpr std::string_view TimerPath = "pivotUI/uiRemainTimer";
constexpr float TimerGap = 30;
/// The house's clock is a small one: at the panel's own size its time and caption spread over the tiles around the
/// house and hid what stood there.
constexpr float TimerScale = 0.8f;
/// The time stands a little left of the middle, so that the wake-up button beside it is under the arrow that points
/// at it.
constexpr float TimerShift = -100 * TimerScale;
constexpr Vec3 AdArrowPosition{95, 250, 0};
/// "Nap ends in", over the house's clock: the time is the nap's.
constexpr int NapCaptionText = 653009;
/// The name over the arrow that points at the wake-up button.
constexpr int WakeButtonName = 510985;
/// The room between the arrow's tip, at the lowest of its bob, and the top of the button that it points at.
constexpr float AdArrowClearance = 28;

/// The middle of a button's top edge, which the arrow over it points at.
Vec2 ButtonTop(const Rect& button) {
    return Vec2(button.Centre().x, button.max.y);
}

Handle<RoruzeBase> FindCreature(int uid) {
    return CampEngine::Mod_CreatureMgr().TryGetCreature(uid);
}

}  // namespace

void CreatureHouse::InitHouse() {
    _now.houseSpec = Global::SpecMgr().TryGetHouseSpec(ObjectID());
    _timer = Optional<UIRemainTimer>(TimerPath);
    if (!_timer) _timer = MakeTimer();
    _timer->AdButtonMoved.RemoveAll(this);
    _timer->AdButtonMoved.Add(this, &CreatureHouse::PointArrowAtAdButton);
    ShowSleepingTimer(false);
}

Handle<UIRemainTimer> CreatureHouse::MakeTimer() {
    // Skins drawn from a plain sprite have no place for the timer: it then stands over the roof, on the house itself,
    // and is kept from one life to the next.
    const Handle<ObjectSkin> skin = NewSkin();
    const std::optional<Rect> drawn = skin ? skin->TryGetSkinRect() : std::nullopt;
    const float roof = drawn ? drawn->max.y : 0;
    SceneObject& pivot = Pivot().CreateChild("pivotUI");
    pivot.SetLocalPosition(Vec3(TimerShift, roof + TimerGap, 0));
    UIRemainTimer& timer = Template::Get("UIRemainTimer").Instantiate<UIRemainTimer>(pivot);
    timer.Object().SetName("uiRemainTimer");
    timer.Object().SetLocalScale(TimerScale);
    // It stands on its foot, the gap over the roof, and grows upwards from there as the view draws back: never down
    // over the house whose nap it counts.
    Widget::Of(timer.Object()).SetPivot(Vec2(0.5f, 0));
    return timer;
}

void CreatureHouse::ToggleDebugging() {
    if (debugToggle && Data()) _uid = Data()->UID;
}

void CreatureHouse::OnRecycle() {
    CampObjectBase::OnRecycle();
    _now = {};
    _sleepWatch.RenewLife();
}

int CreatureHouse::CalcSleepingTime(const RoruzeBase& creature) const {
    if (creature.ChaindID() == CreatureSpec::ID_CHAIN_FRIEND_NIGHT) return NightSleepSeconds;
    const float bonus = _now.houseSpec ? _now.houseSpec->BonusStat : 0;
    const float speed = creature.RecoverySpeed() * (1 + bonus);
    if (speed <= 0) {
        SRLog::LogErrorFormat("[CreatureHouse] {} recovers at no speed: it sleeps the default time.", creature.Name());
        return CampEngineConfig::SLEEP_DEFAULT_SEC;
    }
    return static_cast<int>(static_cast<float>(CampEngineConfig::SLEEP_DEFAULT_SEC) / speed);
}

// Sleeping.

void CreatureHouse::AddSleepingCreature(RoruzeBase& creature) {
    if (creature.Skin()) creature.Skin()->SetAnimTrigger("sleep");
    creature.SetPosition(Object().Position());
    creature.HideFeverTimeEffect();
    int duration = creature.GetSleepDistrubedRemainSec();
    if (duration == SCreatureData::NotDisturbed) {
        duration = CalcSleepingTime(creature);
    } else {
        creature.ClearSleepDistrubedRemainSec();
    }
    StartCreatureSleep(creature, duration);
}

void CreatureHouse::AddContinueSleepingCreature(RoruzeBase& creature, int duration) {
    if (creature.Skin()) creature.Skin()->SetAnimTrigger("off");
    creature.SetPosition(Object().Position());
    StartCreatureSleep(creature, duration);
}

void CreatureHouse::StartCreatureSleep(RoruzeBase& creature, int duration) {
    const int houseUID = Data() ? Data()->UID : 0;
    creature.SetSleepingHouseUID(houseUID);
    const auto seconds = static_cast<float>(std::min(CalcSleepingTime(creature), duration));
    const int uid = creature.UID();
    const auto entry = std::ranges::find(_now.sleeping, uid, &SleepInfo::creatureUID);
    if (CampEngine::Mod_CreatureMgr().CheckAlreadySleepCreature(uid) && entry != _now.sleeping.end()) {
        entry->remainSec = seconds;
    } else {
        _now.sleeping.push_back({uid, houseUID, seconds});
    }
    SortAndRewriteWakeTimes();
    CampEngine::Mod_CreatureMgr().TryUpdateAwakeLocalNotification();
    if (!_now.sleepRoutine.IsRunning()) StartSleepRoutine();
}

void CreatureHouse::SortAndRewriteWakeTimes() {
    std::ranges::stable_sort(_now.sleeping, std::greater{}, &SleepInfo::remainSec);
    RewriteWakeTimes();
}

void CreatureHouse::RewriteWakeTimes() {
    // The last sleeps first, and each one before it wakes after all those behind it.
    DateTime wake = DateTime::Now();
    for (auto entry = _now.sleeping.rbegin(); entry != _now.sleeping.rend(); ++entry) {
        const Handle<RoruzeBase> creature = FindCreature(entry->creatureUID);
        if (!creature) continue;
        wake = wake.AddSeconds(entry->remainSec);
        creature->SetAwakeTimeInTicks(std::to_string(wake.Ticks()));
    }
}

bool CreatureHouse::RemoveSleepingCreature(int creatureUID) {
    const auto removed =
        std::erase_if(_now.sleeping, [=](const SleepInfo& info) { return info.creatureUID == creatureUID; });
    if (removed == 0) return false;
    // The nap that ended may be the one the timer showed: a least time kept from it would stand still over the next.
    _now.shownRemainSec = std::numeric_limits<float>::max();
    RewriteWakeTimes();
    if (_now.sleeping.empty()) ClearSleepRoutine();
    return true;
}

void CreatureHouse::StartSleepRoutine() {
    // Tied to this life rather than to being shown: a camp that is loading registers its sleepers before it shows.
    _now.sleepRoutine = ::StartRoutine(this, Sleep());
    CampEngine::Mod_TimeMgr().APP_RESUMED.Add(_sleepWatch, [this](float seconds) { OnPauseFinished(seconds); });
    ShowSleepingTimer(true);
}

void CreatureHouse::ClearSleepRoutine() {
    _now.sleepRoutine.Stop();
    _now.sleepRoutine = {};
    _sleepWatch.RenewLife();
    ShowSleepingTimer(false);
}

Routine CreatureHouse::Sleep() {
    float& shown = _now.shownRemainSec;
    shown = std::numeric_limits<float>::max();
    _now.pausedDeltaTime = 0;
    _now.debugdeltatime = 0;
    while (true) {
        co_await NextFrame();
        if (!_now.sleeping.empty()) {
            SleepInfo& current = _now.sleeping.back();
            current.remainSec -= Time::Delta();
            if (_now.debugdeltatime > 0) _now.pausedDeltaTime += std::exchange(_now.debugdeltatime, 0.0f);
            if (_now.pausedDeltaTime > 0) {
                // Time in the background goes to one sleeper at a time; what is left over goes to the next.
                const float taken = std::max(0.0f, std::min(current.remainSec, _now.pausedDeltaTime));
                current.remainSec -= taken;
                _now.pausedDeltaTime -= taken;
                RewriteWakeTimes();
                CampEngine::Mod_CreatureMgr().TryUpdateAwakeLocalNotification();
            }
            if (_now.pausedDeltaTime <= 0) _now.pausedDeltaTime = 0;
            if (current.remainSec <= 0) {
                const int uid = current.creatureUID;
                _now.sleeping.pop_back();
                OnSleepFinished(uid);
                shown = std::numeric_limits<float>::max();
            }
        }
        for (const SleepInfo& info : _now.sleeping) shown = std::min(shown, info.remainSec);
        if (_now.sleeping.empty()) {
            ClearSleepRoutine();
            co_return;
        }
        UpdateSleepingTimer(shown);
    }
}

void CreatureHouse::OnSleepFinished(int creatureUID) {
    const Handle<RoruzeBase> creature = FindCreature(creatureUID);
    if (!creature) {
        SRLog::LogErrorFormat("[심각] 수면 종료한 크리처 UID:{} 없음!", creatureUID);
        return;
    }
    creature->SetSleepingHouseUID(0);
    if (CampEngine::Mod_CreatureMgr().IsReachMaximumActiveCreatureCount()) {
        // Rested, but the board has creatures enough: it stays in as a waiting creature, not as a sleeper with no
        // timer, so that letting it out later works.
        AddWaitingCreatures(*creature);
        creature->OnSleepFinishedToWait();
    } else {
        creature->OnWakeUp();
    }
}

int CreatureHouse::AwakeAllCreaturesByMissonClear(int wakeupCount, bool isShowToast) {
    const int wanted = std::max(1, wakeupCount);
    const Vec3 origin = Campcell() ? Campcell()->DisplayPos() : Object().Position();
    int woken = 0;
    for (const SleepInfo& info : std::vector(_now.sleeping)) {
        if (woken >= wanted) break;
        const Handle<RoruzeBase> creature = FindCreature(info.creatureUID);
        if (!creature) {
            SRLog::LogErrorFormat("[심각] 수면 종료한 크리처 UID:{} 없음!", info.creatureUID);
            continue;
        }
        const Vec2 scatter = Random::InsideUnitCircle() * WakeScatterRadius;
        const Vec3 position = origin + Vec3(scatter, 0);
        RemoveSleepingCreature(info.creatureUID);
        creature->SetPosition(position);
        creature->SetSleepingHouseUID(0);
        creature->OnWakeUp();
        if (woken == 0 && isShowToast) CampEngine::Mod_SkillMgr().AddCampAwakeRoruzeEffetSkill(position);
        ++woken;
    }
    if (_now.sleeping.empty()) ShowSleepingTimer(false);
    return woken;
}

void CreatureHouse::ForceWakeUpAllCreatures() {
    ClearSleepRoutine();
    const std::vector<SleepInfo> sleepers = std::exchange(_now.sleeping, {});
    for (const SleepInfo& info : sleepers) {
        const Handle<RoruzeBase> creature = FindCreature(info.creatureUID);
        if (!creature) {
            SRLog::LogErrorFormat("[심각] 수면중이던 크리처 UID:{} 없음!", info.creatureUID);
            continue;
        }
        creature->SetSleepingHouseUID(0);
        creature->OnSleepDisturbed(info.remainSec);
    }
    ShowSleepingTimer(false);
}

void CreatureHouse::MakeWakeUp(RoruzeBase& creature) {
    creature.OnWakeUp();
}

// Waiting.

void CreatureHouse::AddWaitingCreatures(RoruzeBase& creature) {
    _now.waiting.emplace_back(&creature);
    creature.HideFeverTimeEffect();
}

std::optional<int> CreatureHouse::GetHighestWaitingLevel() const {
    std::optional<int> highest;
    for (const Handle<RoruzeBase>& creature : _now.waiting) {
        if (creature && (!highest || creature->Level() > *highest)) highest = creature->Level();
    }
    return highest;
}

void CreatureHouse::GoOutHighestLvCreature() {
    const auto best = std::ranges::max_element(_now.waiting, [](const auto& a, const auto& b) {
        // The earliest arrived wins among equals: max_element keeps the first of equal ones.
        return (a ? a->Level() : INT32_MIN) < (b ? b->Level() : INT32_MIN);
    });
    if (best == _now.waiting.end()) return;
    const Handle<RoruzeBase> creature = std::move(*best);
    _now.waiting.erase(best);
    if (creature) creature->OnGoOut();
}

bool CreatureHouse::RemoveWaitingCreature(const RoruzeBase& creature) {
    return std::erase_if(_now.waiting,
                         [&](const Handle<RoruzeBase>& waiting) { return !waiting || &*waiting == &creature; }) > 0;
}

// The end of the house.

void CreatureHouse::Terminate() {
    LetEveryoneOut();
    CampObjectBase::Terminate();
}

void CreatureHouse::Despawn() {
    // A house that is wrapped into a bubble leaves without being terminated.
    LetEveryoneOut();
    CampObjectBase::Despawn();
}

void CreatureHouse::LetEveryoneOut() {
    if (!_now.sleeping.empty()) ForceWakeUpAllCreatures();
    for (const Handle<RoruzeBase>& creature : std::exchange(_now.waiting, {})) {
        if (creature) creature->OnHomeDestroyed();
    }
}

void CreatureHouse::OnDespawn() {
    _now.sleeping.clear();
    _now.waiting.clear();
    CampObjectBase::OnDespawn();
    ClearSleepRoutine();
}

// The timer over the house, and its offer of an advertisement.

void CreatureHouse::SetSleepAd(bool isSleep, int uID) {
    if (_timer) _timer->SetCreatureAwakeAdButton(isSleep, uID);
    if (isSleep) return;
    if (std::ranges::find(_now.sleeping, uID, &SleepInfo::creatureUID) == _now.sleeping.end()) return;
    ClearSleepRoutine();
    std::erase_if(_now.sleeping, [=](const SleepInfo& info) { return info.creatureUID == uID; });
    OnSleepFinished(uID);
    if (!_now.sleeping.empty()) StartSleepRoutine();
}

void CreatureHouse::InitSleepAdFlag() {
    if (_timer) _timer->SetCreatureAwakeAdButton(false, 0);
    HideArrowGuide();
}

bool CreatureHouse::IsShowAdButton() const {
    return _timer && _timer->IsShowAdButton();
}

Handle<SceneObject> CreatureHouse::ShowArrowGuidForAdButton() {
    if (!IsShowAdButton()) return nullptr;
    Handle<SceneObject> arrow = ShowArrowGuid();
    if (!arrow) {
        SRLog::LogError("ShowArrowGuidForAdButton: Arrow skin is null.");
        return nullptr;
    }
    arrow->SetParent(Pivot());
    arrow->SetLocalPosition(AdArrowPosition);
    // It points at the button, not at the house: its name says what the button does.
    NameArrowAs(WakeButtonName);
    // The arrow points at the button from above: its art, and the name over it, rise until the tip stands clear of
    // the button's top rather than over the button that it asks the player to press, and it stands over the button's
    // middle.
    const std::optional<Rect> button = _timer->AdButtonArea();
    const Handle<SceneObject> tip = arrow->FindDescendant("arrow");
    const Handle<SpriteRenderer> picture = tip ? tip->GetComponent<SpriteRenderer>() : nullptr;
    const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
    _adArrow = nullptr;
    if (!button || !drawn) return arrow;
    const float lift = std::max(button->max.y + AdArrowClearance - drawn->min.y, 0.0f);
    // The whole arrow moves, not its parts: the pool puts back where it stands, not where its parts do, so parts
    // moved here would float over the next object that it points at.
    arrow->SetPosition(arrow->Position() + Vec3(button->Centre().x - drawn->Centre().x, lift, 0));
    // The panel steps aside off what stands about the house, and its button with it: the arrow keeps to the button.
    _adArrow = arrow;
    _adArrowOverButton = Vec2(arrow->Position()) - ButtonTop(*button);
    return arrow;
}

void CreatureHouse::PointArrowAtAdButton() {
    if (!_adArrow || !IsArrowOnAdButton()) return;
    const std::optional<Rect> button = _timer->AdButtonArea();
    if (!button) return;
    _adArrow->SetPosition(Vec3(ButtonTop(*button) + _adArrowOverButton, _adArrow->Position().z));
}

bool CreatureHouse::IsArrowOnAdButton() const {
    return IsArrowGuideShown() && IsShowAdButton();
}

void CreatureHouse::ShowSleepingTimer(bool show) {
    if (!_timer) return;
    _timer->SetCaption(show ? NapCaptionText : 0);
    if (!show) _timer->SetSleeper(0);
    _timer->Object().SetActive(show);
}

void CreatureHouse::UpdateSleepingTimer(float remainSec) {
    if (!_timer) return;
    // Whole seconds rounded up: the last second of a nap reads "1s", and the panel goes as the nap ends, rather than
    // stand at "0s" for a second as if it had stuck there.
    _timer->UpdateTimer(static_cast<int>(std::ceil(remainSec)));
    // The time is the shortest nap's: that sleeper's face goes with it.
    const auto shortest = std::ranges::min_element(_now.sleeping, {}, &SleepInfo::remainSec);
    _timer->SetSleeper(shortest != _now.sleeping.end() ? shortest->creatureUID : 0);
}
