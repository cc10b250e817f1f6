// Sleep and waking: the rebuilding of the houses' queues after a load, the wake-ups of a new or cleared mission, the
// day's allowance of wake-ups by advertisement, and the reminder of when the creatures are awake again.

#include <algorithm>
#include <iterator>
#include <map>

#include "analytics/AppEventManager.h"
#include "base/Random.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEventType.h"
#include "core/services/LocalPushManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "save/DataManager.h"
#include "save/creatures/SCreatureData.h"
#include "save/player/SUserData.h"

namespace {

using STATE = RoruzeBase::STATE;

constexpr int TempAwakeSeconds = 60;
constexpr int AwakeStringID = 510359;
constexpr int NotifyMinSeconds = 60;
constexpr float AngelSpreadX = 300;
constexpr float AngelSpreadY = 50;
constexpr int AngelEmotes = 5;
/// How far about the open view's edge a creature sent out from under the HUD looks for its place by the angel, and
/// in what steps.
constexpr float WaitingPlaceReach = 300;
constexpr float WaitingPlaceStep = 30;
constexpr const char* NotificationTitle = "Quillmara";

std::string UtcNowText() {
    return DateTime::UtcNow().ToString(ModuleCreatureManager::TIME_FORMAT);
}

std::optional<int64_t> ParseTicks(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return Text::TryParse<int64_t>(*text);
}

bool IsNightChain(const RoruzeBase& creature) {
    return creature.ChaindID() == CreatureSpec::ID_CHAIN_FRIEND_NIGHT;
}

/// The houses whose sleepers a wake-up reaches. Night houses keep theirs: the visiting creature has a time of its own.
std::vector<Handle<CreatureHouse>> HousesOfNappers() {
    CampBase* camp = CampEngine::GetCamp();
    std::vector<Handle<CreatureHouse>> houses =
        camp ? camp->TryGetAllCreatureHouse() : std::vector<Handle<CreatureHouse>>{};
    std::erase_if(houses, [](const Handle<CreatureHouse>& house) {
        return !house || house->ChainID() == ObjectSpec::ID_CHAIN_HOUSE_NIGHT;
    });
    return houses;
}

/// How far a span must move to lie inside another; none when it is the longer.
float ShiftInto(float low, float high, float openLow, float openHigh) {
    if (high - low > openHigh - openLow) return 0;
    if (low < openLow) return openLow - low;
    if (high > openHigh) return openHigh - high;
    return 0;
}

/// The welcome points lie out to either side of the angel, well past her wings, and she may stand close to a column of
/// the HUD's buttons: a creature waiting there with her would stand behind the column. It waits instead at the place
/// nearest its point that shows its body whole where the HUD leaves the coming view open, with both feet on land and
/// clear of the others waiting there (`others`): pushed only to the column's edge, the creatures of that side would
/// stand in a heap there, and past the land's edge over the sky. A point out past the land, as by her on the island's
/// last cell, moves onto it the same way (one out of the view may stay out of it), and not behind her `figure`.
/// With no such place within reach it waits at the edge.
Vec3 InTheOpenView(Vec3 point, const std::vector<Vec3>& others, const Rect& figure) {
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    if (!cameras.HasCamera()) return point;
    const Rect view =
        Rect::Around(cameras.ComingPosition(), Vec2(cameras.GetMainCamera().Aspect(), 1) * (2 * cameras.ComingSize()));
    const Rect open = HudBands::OpenPartOf(view);
    const Rect body = RoruzeBase::BodyAtFeet(Vec2(point));
    const bool isOutOfView = !body.Overlaps(view);
    if ((isOutOfView || open.Intersection(body) == body) && RoruzeBase::HasFootingAt(Vec2(point))) return point;
    const Vec3 edge = point + Vec3(ShiftInto(body.min.x, body.max.x, open.min.x, open.max.x),
                                   ShiftInto(body.min.y, body.max.y, open.min.y, open.max.y), 0);
    const Vec3 start = isOutOfView ? point : edge;
    // One sent out from under the column may come to stand by her; one that only comes onto land keeps clear of her,
    // for its point lay out past her wings.
    const bool isUnderTheHud = !isOutOfView && open.Intersection(body) != body;
    const auto isFitting = [&](Vec3 at) {
        const Rect there = RoruzeBase::BodyAtFeet(Vec2(at));
        const bool isInTheOpen = open.Intersection(there) == there || (isOutOfView && !there.Overlaps(view));
        return isInTheOpen && (isUnderTheHud || !there.Overlaps(figure)) && RoruzeBase::HasFootingAt(Vec2(at)) &&
               std::ranges::none_of(
                   others, [&there](Vec3 other) { return RoruzeBase::BodyAtFeet(Vec2(other)).Overlaps(there); });
    };
    // Out of the view, a point past the island's last cell may lie further from its land than a column's width.
    const float reach = isOutOfView ? 2 * WaitingPlaceReach : WaitingPlaceReach;
    std::optional<Vec3> nearest;
    for (float dx = -reach; dx <= reach; dx += WaitingPlaceStep) {
        for (float dy = -reach; dy <= reach; dy += WaitingPlaceStep) {
            const Vec3 at = start + Vec3(dx, dy, 0);
            if (isFitting(at) &&
                (!nearest || glm::distance(Vec2(at), Vec2(point)) < glm::distance(Vec2(*nearest), Vec2(point)))) {
                nearest = at;
            }
        }
    }
    return nearest.value_or(start);
}

}  // namespace

// After a load.

void ModuleCreatureManager::ActivateAllCreatures() {
    _alreadySleepCreaturesUID.clear();
    CampBase* camp = CampEngine::GetCamp();
    const std::vector<Handle<CreatureHouse>> houses =
        camp ? camp->TryGetAllCreatureHouse() : std::vector<Handle<CreatureHouse>>{};
    for (const Handle<CreatureHouse>& house : houses) {
        for (const SleepInfo& info : house->SleepingInfos()) _alreadySleepCreaturesUID.push_back(info.creatureUID);
    }
    RebuildSleepQueues();
    for (const Handle<RoruzeBase>& creature : Creatures(_listRoruzes)) {
        if (creature) creature->ActivateFSM(STATE::INIT_LOAD);
    }
    _alreadySleepCreaturesUID.clear();
    if (!_isInitAwakeAd && !_listRoruzes.empty()) InitAwakeAd();
}

void ModuleCreatureManager::RebuildSleepQueues() {
    CampBase* camp = CampEngine::GetCamp();
    const DateTime now = DateTime::Now();
    std::map<const CreatureHouse*, Creatures> byHouse;
    std::vector<const CreatureHouse*> order;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (!creature || creature->GetCurrentStemina() > 0) continue;
        SCreatureData& data = *creature->GetCreatureData();
        Handle<CreatureHouse> house = camp && data.HouseUID != 0 ? camp->TryGetHouseByUID(data.HouseUID) : nullptr;
        if (!house && camp) house = camp->TryGetMostLessSleepHouse();
        // A save made while it was tired on its way home, before that time was written, holds none: the nap it was
        // going to take is still owed in full.
        if (!data.AwakeTimeInTicks && house) creature->WriteComingNapsWakeTime(house.Get());
        if (!ParseTicks(data.AwakeTimeInTicks)) {
            creature->SetAwakeTick(TempAwakeSeconds);
            SRLog::LogErrorFormat(
                "[ CreatureID : {} ] long.TryPase(AwakeTimeInTicks) Failed! \n => Set TEMP DATA {}sec, "
                "AwakeTimeInTicks : {}, remainsleeptime : {}",
                data.CreatureID, TempAwakeSeconds, data.AwakeTimeInTicks.value_or(""), data.RemainSleepSec);
        }
        if (!house) {
            SRLog::LogError("[수면] 집찾기 실패!");
            continue;
        }
        if (!byHouse.contains(house.Get())) order.push_back(house.Get());
        byHouse[house.Get()].push_back(creature);
    }
    const auto remaining = [&now](const RoruzeBase& creature) {
        const int64_t ticks = ParseTicks(creature.GetCreatureData()->AwakeTimeInTicks).value_or(now.Ticks());
        return static_cast<int>((DateTime(ticks) - now).TotalSeconds());
    };
    for (const CreatureHouse* house : order) {
        Creatures& group = byHouse[house];
        if (group.size() >= 2) {
            std::ranges::stable_sort(group, {}, [](const Handle<RoruzeBase>& creature) {
                return creature->GetCreatureData()->AwakeTimeInTicks.value_or("");
            });
        }
        // The house sleeps them one after another: each one's own sleep is what it adds to the queue.
        for (size_t i = group.size(); i-- > 1;) {
            group[i]->SetRemainSleepSec(std::max(0, remaining(*group[i])) - std::max(0, remaining(*group[i - 1])));
        }
        if (!group.empty()) group.front()->SetRemainSleepSec(remaining(*group.front()));
    }
}

// Waking.

int ModuleCreatureManager::CountNappers() const {
    int napping = 0;
    for (const Handle<CreatureHouse>& house : HousesOfNappers()) napping += house->InSleepingCount();
    return napping;
}

int ModuleCreatureManager::WakeAllRoruzeUp(int wakeupCount, bool isShowToast) {
    bool isFirst = true;
    int woken = 0;
    for (const Handle<CreatureHouse>& house : HousesOfNappers()) {
        if (wakeupCount < 1) break;
        const int fromHouse = house->AwakeAllCreaturesByMissonClear(wakeupCount, isShowToast && isFirst);
        wakeupCount -= fromHouse;
        woken += fromHouse;
        isFirst = false;
    }
    TryUpdateAwakeLocalNotification();
    return woken;
}

void ModuleCreatureManager::WakeAllRoruzeMoveToAngel() {
    std::vector<Handle<RoruzeBase>> sleepers;
    std::ranges::copy_if(_listRoruzes, std::back_inserter(sleepers), [](const Handle<RoruzeBase>& creature) {
        return creature && creature->CurrentStateID() == RoruzeBase::STATE::SLEEP_ING;
    });
    WakeAllRoruzeUp(GameConst::WAKEUP_CREATURE_MISSION_CLEARED.Get(), false);
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (!angel) return;
    // The clear wakes them without a sign of its own, and a nap clock that just goes reads as a nap lost: the words
    // stand over her, where the view goes and the woken run to.
    const bool isAnyWoken = std::ranges::any_of(
        sleepers, [](const Handle<RoruzeBase>& creature) { return creature && creature->IsAwakeState(); });
    if (isAnyWoken)
        ToastMessage::ShowWordsToReadBeside(WokenByTheClearText, angel->OverHerHead(), angel->UnderHerFeet());
    const auto& pivots = angel->WelcomePivots();
    struct Gathering {
        Handle<RoruzeBase> creature;
        bool faceRight;
        Vec3 point;
    };
    std::vector<Gathering> gatherings;
    size_t next = 0;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (next >= pivots.size()) break;
        if (!creature || !creature->IsFreeState() || IsNightChain(*creature)) continue;
        const Handle<SceneObject>& pivot = pivots[next];
        const bool isEven = next % 2 == 0;
        ++next;
        if (!pivot) continue;
        const Vec3 offset(Random::Range(0.0f, AngelSpreadX), Random::Range(0.0f, AngelSpreadY), 0);
        const Vec3 position = pivot->Position();
        gatherings.push_back({creature, isEven, isEven ? position - offset : position + offset});
    }
    // Once all are drawn, so that one sent out from under the HUD keeps clear of every other.
    const Rect figure = Module_missionAngel::AreaAt(Vec2(angel->Object().Position()), true);
    for (Gathering& gathering : gatherings) {
        std::vector<Vec3> others;
        for (const Gathering& other : gatherings) {
            if (&other != &gathering) others.push_back(other.point);
        }
        gathering.point = InTheOpenView(gathering.point, others, figure);
    }
    Random::Shuffle(gatherings);
    for (size_t i = 0; i < gatherings.size(); ++i) {
        const Gathering& gathering = gatherings[i];
        if (gathering.creature) {
            gathering.creature->MoveToAngel(gathering.faceRight, gathering.point, static_cast<int>(i) < AngelEmotes);
        }
    }
}

void ModuleCreatureManager::CheckAndShowAllSleep() {
    if (!CheckCreatureAllSleep()) return;
    // The wake-up is offered first: the lesson that this starts points at its button.
    CheckSleepAwakeAd();
    CampEngine::SetAllCreatureAlseep();
    EventManager::TriggerSimpleEvent(SimpleEventType::ALLCREATURE_ASLEEP);
}

// Wake-ups by advertisement.

void ModuleCreatureManager::InitAwakeAd() {
    const std::string now = UtcNowText();
    const std::string stamp = PlayerPrefsManager::HasKey(PlayerPrefsManager::AWAKE_AD_TIME)
                                  ? PlayerPrefsManager::GetString(PlayerPrefsManager::AWAKE_AD_TIME)
                                  : now;
    const auto compared = Utils::IsTimeCompare(now, stamp, TimeSpan::FromSeconds(AD_CHARGE_SEC));
    if (!compared) {
        SRLog::LogError("[ RoruzeManager::InitAwakeAd ] TimeCompare Failed!");
        return;
    }
    if (compared->result <= 0 || compared->isInit) {
        PlayerPrefsManager::SetInt(PlayerPrefsManager::AWAKE_AD_CNT, AD_AWAKE_MAX);
        PlayerPrefsManager::SetString(PlayerPrefsManager::AWAKE_AD_TIME, now);
        PlayerPrefsManager::SetString(PlayerPrefsManager::AWAKE_AD_TIME_WAIT, "");
        _adAwakeRoruzeCnt = AD_AWAKE_MAX;
        _adAwakeRoruzeTime = now;
        _adAwakeRoruzeWaitTime.clear();
        _isWaitAd = false;
    } else {
        _adAwakeRoruzeTime = stamp;
        _adAwakeRoruzeCnt = PlayerPrefsManager::GetInt(PlayerPrefsManager::AWAKE_AD_CNT, AD_AWAKE_MAX);
        CheckAdAwakeHalfWaitTime();
    }
    _isInitAwakeAd = true;
}

void ModuleCreatureManager::CheckAdAwakeHalfWaitTime() {
    if (_adAwakeRoruzeCnt != AD_AWAKE_HALF) return;
    const std::string now = UtcNowText();
    _adAwakeRoruzeWaitTime = PlayerPrefsManager::GetString(PlayerPrefsManager::AWAKE_AD_TIME_WAIT);
    if (_adAwakeRoruzeWaitTime.empty()) {
        _adAwakeRoruzeWaitTime = now;
        PlayerPrefsManager::SetString(PlayerPrefsManager::AWAKE_AD_TIME_WAIT, now);
    }
    const auto compared = Utils::IsTimeCompare(now, _adAwakeRoruzeWaitTime, TimeSpan::FromSeconds(AD_WAIT_SEC));
    if (!compared) {
        SRLog::LogError("[ RoruzeManager::CheckAdAwakeHalfWaitTime ] TimeCompare Failed!");
        return;
    }
    _isWaitAd = true;
    if (compared->result > 0 && compared->isInit) {
        _adAwakeRoruzeWaitTime.clear();
        PlayerPrefsManager::SetString(PlayerPrefsManager::AWAKE_AD_TIME_WAIT, "");
        _isWaitAd = false;
    }
}

Handle<RoruzeBase> ModuleCreatureManager::ChooseAdCreature() const {
    int most = 0;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (creature && !IsNightChain(*creature)) most = std::max(most, creature->MaxStemina());
    }
    const Creatures sleepers = Where([most](const RoruzeBase& creature) {
        return creature.CurrentStateID() == STATE::SLEEP_ING && creature.MaxStemina() == most;
    });
    return sleepers.empty() ? nullptr : Random::Pick(sleepers);
}

void ModuleCreatureManager::CheckSleepAwakeAd() {
    // The half-way wait ends within a session too: look again before offering anyone.
    if (_isWaitAd) CheckAdAwakeHalfWaitTime();
    if (_listRoruzes.empty() || _adAwakeRoruzeCnt <= 0 || _isWaitAd) return;
    if (const Handle<RoruzeBase> creature = ChooseAdCreature()) creature->SetAdAwakeRoruze();
}

void ModuleCreatureManager::CountAdAwake() {
    if (_adAwakeRoruzeCnt > 0) {
        --_adAwakeRoruzeCnt;
        PlayerPrefsManager::SetInt(PlayerPrefsManager::AWAKE_AD_CNT, _adAwakeRoruzeCnt);
        if (_adAwakeRoruzeCnt == 0) {
            _adAwakeRoruzeTime = UtcNowText();
            PlayerPrefsManager::SetString(PlayerPrefsManager::AWAKE_AD_TIME, _adAwakeRoruzeTime);
        }
    }
    CheckAdAwakeHalfWaitTime();
}

bool ModuleCreatureManager::TryWakeAllForDiamonds(int cost) {
    if (!Global::DataMgr().CurUserData()->IsEnoughToSpendDiamond(cost)) return false;
    AppEventManager::Instance().SendRoruzeAwakeDiamond(cost);
    Wallet::SpendDiamonds(cost, DiamondSpent::WHERE::CreatureAwake, 0, "CreatureAwake");
    WakeAllRoruzeUp(WakeEveryone, true);
    return true;
}

void ModuleCreatureManager::AwakeByWatchAd(int uid) {
    Handle<RoruzeBase> creature = TryGetCreature(uid);
    if (!creature) return;
    CountAdAwake();
    if (creature->CurrentStateID() != STATE::SLEEP_ING) creature = ChooseAdCreature();
    if (creature) creature->AWakeByWatchAd();
}

void ModuleCreatureManager::DecreaseAdAwakeCount() {
    CountAdAwake();
}

void ModuleCreatureManager::InitSleepAdFlag() {
    CampBase* camp = CampEngine::GetCamp();
    if (!camp) return;
    for (const Handle<CreatureHouse>& house : camp->TryGetAllCreatureHouse()) house->InitSleepAdFlag();
}

// The reminder.

void ModuleCreatureManager::TryUpdateAwakeLocalNotification() {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return;
    _notification.Stop();
    _notification = StartRoutine(UpdateAwakeNotification());
}

Routine ModuleCreatureManager::UpdateAwakeNotification() {
    co_await EndOfFrame();
    const DateTime now = DateTime::Now();
    DateTime latest = now;
    if (CampBase* camp = CampEngine::GetCamp()) {
        for (const Handle<CreatureHouse>& house : camp->TryGetAllCreatureHouse()) {
            for (const SleepInfo& info : house->SleepingInfos()) {
                const Handle<RoruzeBase> creature = TryGetCreature(info.creatureUID);
                if (!creature) continue;
                if (const auto ticks = ParseTicks(creature->GetCreatureData()->AwakeTimeInTicks)) {
                    latest = std::max(latest, DateTime(*ticks));
                }
            }
        }
    }
    const auto seconds = static_cast<int>((latest - now).TotalSeconds());
    if (seconds > NotifyMinSeconds) {
        LocalPushManager::Instance().SendLocalPushNotification(NotificationTitle, Utils::GetLocalString(AwakeStringID),
                                                               LocalPushManager::RORUZEAWAKE, seconds);
    } else {
        LocalPushManager::Instance().CancelLocalPushNotification(LocalPushManager::RORUZEAWAKE);
    }
}
