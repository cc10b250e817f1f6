/*
 * Runs a merge event that recurs in fixed windows: quest events earn points, points reach a ladder
 * of rewards, a small shop sells boxes, and leftovers turn into coins once a window is over. Init
 * builds the spec for the current or next window and matches the saved record to it. After that, a
 * one-second timer and two bus notifications lead into CheckEventStatus, which calls StartEvent or
 * EndEvent when the status changes. The methods share _specdata, _userdata and the cached
 * _checkStatus, which gates earning points and buying. Init does nothing on a second call until
 * Release has run.
 */
#include "events/eventcamp/minievent/ModuleMiniEventManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "analytics/AppEventManager.h"
#include "analytics/FeatureAppEvents.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/ObjectEvent.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/utils/Times.h"
#include "data/raw/ProgressRows.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "rewards/RewardedManager.h"
#include "rewards/inventory/ModuleInventory.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "save/features/InventoryIslandData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"
#include "ui/popups/CurrencyShortage.h"

REGISTER_CAMP_MODULE(ModuleMiniEventManager, MiniEventManager);

namespace {

using Self = ModuleMiniEventManager;
constexpr std::string_view LogHeader = "[MiniEvent]";

// Start of window 0. It is compared with UtcNow, so its hour is an hour in UTC.
DateTime Anchor() {
    return DateTime(Self::AnchorYear, Self::AnchorMonth, Self::AnchorDay, Self::AnchorHour);
}

// The two failures that the player can lift by playing. CheckEventStatus treats leaving them
// differently from a mere passing of time.
bool IsFailedCondition(eEventCheckStatus status) {
    return status == eEventCheckStatus::FAIL_CRERUTE_POWER || status == eEventCheckStatus::FAIL_MISSION_LEVEL;
}

// Without a user the level reads as 0 instead of failing, so a status check can run before one is
// loaded.
int MissionLevel() {
    const auto user = Global::DataMgr().CurUserData();
    return user ? user->Missionlevel : 0;
}

bool IsMainCamp() {
    return CampEngine::CurrentCampType() == eCampType::MAIN;
}

/// The camp that the leftovers are taken from, while the main camp runs.
Camp* MainCamp() {
    // A null result is possible here, so callers test the pointer before they walk the board.
    if (!CampModuleRegistry::running<ModuleCampManager>) return nullptr;
    return CampEngine::Mod_CampMgr().GetMainCamp();
}

// An id without an object spec belongs to no chain and gives false.
bool IsOfChain(int objectId, int chainId) {
    const auto spec = Global::SpecMgr().TryGetObjectSpec(objectId);
    return spec && spec->ChainID == chainId;
}

void WithdrawSpeechBubble() {
    if (CampModuleRegistry::running<ModuleSpeechBubble>) {
        CampEngine::Mod_SpeechBubble().ReleaseSpeechBubble(SpeechBubbleTriggerType::MiniEvent, 1);
    }
}

}  // namespace

// The calendar and the ladder.

MiniEventSpec Self::GetSpecData() {
    // The window follows from the clock alone, so nothing about the schedule needs saving. Before
    // the anchor k stays 0, which yields the first window with a start still ahead and hence
    // BEGIN_IN.
    const DateTime anchor = Anchor();
    const DateTime now = DateTime::UtcNow();
    const auto window = [&](int k) { return anchor + TimeSpan::FromDays(static_cast<double>(PeriodDays) * k); };
    int k = 0;
    if (now >= anchor) {
        // The cast drops the fraction: 2.9 periods after the anchor is still k = 2, until the
        // check below moves on to 3 if window 2 is already over.
        k = static_cast<int>((now - anchor).TotalDays() / PeriodDays);
        // Past this window's end the next one is meant; its exact end still belongs to it.
        if (now > window(k) + TimeSpan::FromDays(WindowDays)) ++k;
    }
    MiniEventSpec spec;
    // The uid cycles through UidCount variants while seq keeps growing. The same uid therefore
    // comes back in later windows, and only the pair of both tells one window from another.
    spec.uid = FirstUid + k % UidCount;
    spec.seq = k + 1;
    spec.timeSpec = {window(k), window(k) + TimeSpan::FromDays(WindowDays)};
    spec.rewards = BuildRewards(spec.uid);
    spec.shopItems = BuildShopItems();
    Raw_QuestSpec rule;
    rule.qType = static_cast<int>(QuestType::MERGE_5_RESULT_COUNTED);
    // The last tier's points, 2500, are also the cap that AddPoint applies, so the ladder's final
    // entry must be its highest.
    rule.goalCount = spec.rewards.back().point;
    spec.questSpec = QuestSpec::Parse(rule);
    spec.speechBubbleRewardIndex = {3, 6, 9};
    return spec;
}

// The tiers must stay in rising order of points: ClaimAllRewards stops at the first one out of
// reach, and GetSpecData takes the goal from the last.
std::vector<MiniEventReward> Self::BuildRewards(int uid) {
    // The second reward of each variant; the first follows from the uid.
    constexpr std::array SecondRewards{1502101, 1502701, 1502201};
    int a = 1550201;
    int b = 1502301;
    // Worked through for uid 103: a = 1540101 + 10300 = 1550401 and b = SecondRewards[1] =
    // 1502701. A uid outside 102 to 104 keeps the defaults, which also keeps the array index
    // within its three entries.
    if (uid >= 102 && uid <= 104) {
        a = 1540101 + 100 * uid;
        b = SecondRewards[uid - 102];
    }
    constexpr int Gem = 1220101;
    return {{60, a, 1},  {160, a, 1},    {320, b, 1},  {520, Gem, 1}, {720, a, 2},
            {970, b, 1}, {1270, Gem, 1}, {1620, a, 2}, {2020, b, 2},  {2500, Gem, 3}};
}

// Item ids carry the level in their last digits: level 3 gives the box 1380103 at 277 diamonds,
// holding 1230103 and 1100103. ParseMiniEventBoxes relies on this when it takes the level back out
// with % 100. Index 0 is the free box, the one item with a cool-down, 180 minutes.
std::vector<MiniEventShopItem> Self::BuildShopItems() {
    constexpr std::array Prices{0, 57, 277, 777};
    constexpr std::array Points{10, 60, 300, 400};
    std::vector<MiniEventShopItem> items;
    for (int level = 1; level <= 4; ++level) {
        items.push_back({.index = level - 1,
                         .rewardId = 1380100 + level,
                         .costDiamond = Prices[level - 1],
                         .cooltimeMinute = level == 1 ? 180 : 0,
                         .innerRewardId_0 = 1230100 + level,
                         .innerRewardId_1 = 1100100 + level,
                         .innerRewardCount_0 = 1,
                         .innerRewardCount_1 = 1,
                         .innerRewardPoint = Points[level - 1]});
    }
    return items;
}

// Lifecycle.

void Self::Init() {
    // The flag is set before the record is looked up, so a start without a record is not tried
    // again until Release.
    if (std::exchange(_bInited, true)) return;
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    if (!contents) {
        SRLog::LogErrorFormat("{} No system-contents record: the event does not run", LogHeader);
        return;
    }
    if (!contents->miniEvent) contents->miniEvent = std::make_shared<MPMiniEventData>();
    _userdata = contents->GetMiniEventData();
    // The spec is fixed here for the whole run. When its window ends, the next one is picked up
    // only by another Init after a Release.
    _specdata = std::make_shared<MiniEventSpec>(GetSpecData());
    // A record from another window must not carry its points or claims into this one. The new uid
    // and seq are not written yet; StartEvent does that once the window is open.
    if (_userdata->uid != _specdata->uid || _userdata->seq != _specdata->seq) _userdata->Clear();

    switch (SetEventStatus()) {
        case eEventCheckStatus::FAIL_CRERUTE_POWER:
        case eEventCheckStatus::FAIL_MISSION_LEVEL: ListenForConditions(); break;
        // GetSpecData already skips a finished window, so this case needs the end to pass between
        // that call and the status check. Leftovers of an earlier window are normally met under
        // BEGIN_IN.
        case eEventCheckStatus::EVENT_END: ParseMiniEventObjects(); break;
        case eEventCheckStatus::BEGIN_IN:
            ParseMiniEventObjects();
            StartEventStatusCheckTimer();
            break;
        case eEventCheckStatus::PLAYABLE:
            StartEvent();
            StartEventStatusCheckTimer();
            break;
        default: break;
    }
}

// Undoes Init so that a later Init starts afresh. The listeners, the timer and the status are
// reset along with the data they depend on.
void Self::Release() {
    if (!std::exchange(_bInited, false)) return;
    // The quest module outlives the camp: a subscription left there would earn points twice after the next start.
    UnsubscribeQuest();
    _specdata.reset();
    _userdata.reset();
    _onEventStatusChanged.Clear();
    _onQuestProgress.Clear();
    _checkStatusTimer.Stop();
    _checkStatusTimer = {};
    StopListeningForConditions();
    _checkStatus = eEventCheckStatus::NONE;
}

// Status.

eEventCheckStatus Self::SetEventStatus() {
    // The level must exceed EVENT_MIN_LEVEL; being equal to it still fails. Level and power are
    // tested before the dates, so a player who lacks either gets a failure status even outside the
    // window.
    if (MissionLevel() <= GameConst::EVENT_MIN_LEVEL) {
        _checkStatus = eEventCheckStatus::FAIL_MISSION_LEVEL;
    } else if (CampModuleRegistry::running<ModuleCreatureManager> &&
               CampEngine::Mod_CreatureMgr().Totalpower() < MinCreaturePower) {
        _checkStatus = eEventCheckStatus::FAIL_CRERUTE_POWER;
    } else if (!_specdata) {
        _checkStatus = eEventCheckStatus::NONE;
    } else {
        const DateTime now = DateTime::UtcNow();
        // Both ends belong to the window, matching GetSpecData, which moves on only after the
        // exact end.
        _checkStatus = now < _specdata->timeSpec.dateStart ? eEventCheckStatus::BEGIN_IN
                       : now > _specdata->timeSpec.dateEnd ? eEventCheckStatus::EVENT_END
                                                           : eEventCheckStatus::PLAYABLE;
    }
    return _checkStatus;
}

// Compares the status before and after a refresh and acts on the change. True is returned only for
// the step from PLAYABLE to EVENT_END, which tells the timer routine to finish.
bool Self::CheckEventStatus() {
    // Read first, because SetEventStatus overwrites _checkStatus.
    const eEventCheckStatus old = _checkStatus;
    const eEventCheckStatus now = SetEventStatus();
    if (IsFailedCondition(old)) {
        if (now == eEventCheckStatus::PLAYABLE) {
            StopListeningForConditions();
            StartEvent();
        }
        // Whatever brought the player in, the window's end is watched from now on.
        if ((now == eEventCheckStatus::PLAYABLE || now == eEventCheckStatus::BEGIN_IN) && !IsCheckRoutineRunning()) {
            StartEventStatusCheckTimer();
        }
        return false;
    }
    if (old == eEventCheckStatus::PLAYABLE) {
        // A drop from PLAYABLE to a failed condition does not end the event. The quest
        // subscription stays, OnQuestProgress ignores what arrives meanwhile, and a return to
        // PLAYABLE runs StartEvent again.
        if (now != eEventCheckStatus::EVENT_END) return false;
        EndEvent();
        return true;
    }
    if (now == eEventCheckStatus::PLAYABLE) StartEvent();
    return false;
}

void Self::StartEventStatusCheckTimer() {
    // Stopping the previous routine first keeps a single timer alive, however often this is
    // called.
    _checkStatusTimer.Stop();
    _checkStatusTimer = StartRoutine(CheckEventDateTimer());
}

Routine Self::CheckEventDateTimer() {
    do {
        // The wait comes before the check, since the callers have just evaluated the status
        // themselves.
        co_await Seconds(1);
        // An end seen by a bus notification leaves nothing more to watch in this camp.
    } while (!CheckEventStatus() && _checkStatus != eEventCheckStatus::EVENT_END);
}

void Self::OnCheckEventState() {
    CheckEventStatus();
}

void Self::OnTotalCreaturePowerChanged() {
    CheckEventStatus();
}

void Self::ListenForConditions() {
    // The flag makes repeated calls harmless: without it, each notification could reach the
    // handlers twice.
    if (std::exchange(_listensForConditions, true)) return;
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_CHECK, this, &Self::OnCheckEventState);
    EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                        &Self::OnTotalCreaturePowerChanged);
}

void Self::StopListeningForConditions() {
    if (!std::exchange(_listensForConditions, false)) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_CHECK, this, &Self::OnCheckEventState);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &Self::OnTotalCreaturePowerChanged);
}

// Ties the record to the open window, starts earning and tells the listeners. It may run more than
// once in a window, for example after a failed condition was lifted; the points are left alone
// then.
void Self::StartEvent() {
    if (!_specdata || !_userdata) return;
    // A record that waited for this window (cleared, and marked converted by the start before it opened) is this
    // window's from now on: its end converts what it leaves.
    if (_userdata->uid != _specdata->uid || _userdata->seq != _specdata->seq) _userdata->isEventClosed = false;
    // Written only after the comparison above, which needs the record's old values to notice a new
    // window.
    _userdata->uid = _specdata->uid;
    _userdata->seq = _specdata->seq;
    SubscribeQuest();
    _onEventStatusChanged.Emit(_checkStatus);
}

// Earning stops first and the leftovers are converted before the status is emitted, so listeners
// that react to the end find the conversion done.
void Self::EndEvent() {
    UnsubscribeQuest();
    WithdrawSpeechBubble();
    ParseMiniEventObjects();
    _onEventStatusChanged.Emit(_checkStatus);
}

// Points.

void Self::SubscribeQuest() {
    if (_questSubscribed || !_specdata || !_specdata->questSpec) return;
    if (!CampModuleRegistry::running<ModuleQuestManager>) {
        SRLog::LogErrorFormat("{} No quest module: the window earns no points", LogHeader);
        // The flag stays false on this path, so a later StartEvent can try again.
        return;
    }
    // The type is kept apart from the spec, so that the removal uses the same key as the
    // registration.
    _subscribedQuestType = _specdata->questSpec->QType;
    CampEngine::Mod_QuestMgr().AddQuestEventListener(_subscribedQuestType, this, &Self::OnQuestProgress);
    _questSubscribed = true;
}

void Self::UnsubscribeQuest() {
    // The flag is cleared even when the quest module is no longer running, which leaves the next
    // SubscribeQuest free to register.
    if (!std::exchange(_questSubscribed, false)) return;
    if (!CampModuleRegistry::running<ModuleQuestManager>) return;
    CampEngine::Mod_QuestMgr().RemoveQuestEventListner(_subscribedQuestType, this, &Self::OnQuestProgress);
}

// Turns a matching quest event into points, one for each counted target. A zero TargetID or
// TargetLevel in the rule accepts any value.
void Self::OnQuestProgress(const QuestEvent::Info& info) {
    if (!_specdata || !_userdata || !_specdata->questSpec || _checkStatus != eEventCheckStatus::PLAYABLE) return;
    const QuestSpec& rule = *_specdata->questSpec;
    if (rule.TargetID != 0 && rule.TargetID != info.targetId) return;
    if (rule.TargetLevel != 0 && rule.TargetLevel != info.targetLevel) return;
    AddPoint(info.targetCount);
}

// Adds up to the goal and no further: 2490 points plus 60 give 2500. Zero or negative amounts
// change nothing, yet the current total is emitted in every case where a record exists.
void Self::AddPoint(int point) {
    if (!_userdata) return;
    const int goal = _specdata && _specdata->questSpec ? _specdata->questSpec->GoalCount : 0;
    if (point > 0 && _userdata->currentPoint < goal) {
        // The sum is made in 64 bits, since a large amount could overflow an int before the cap is
        // applied.
        _userdata->currentPoint =
            static_cast<int>(std::min<std::int64_t>(goal, std::int64_t{_userdata->currentPoint} + point));
    }
    _onQuestProgress.Emit(_userdata->currentPoint);
}

// Rewards.

std::vector<int> Self::ClaimAllRewards() {
    std::vector<int> claimed;
    if (!_specdata || !_userdata) return claimed;
    const auto& rewards = _specdata->rewards;
    for (int index = 0; index < static_cast<int>(rewards.size()); ++index) {
        const MiniEventReward& tier = rewards[index];
        if (_userdata->currentPoint < tier.point) break;
        // A tier that the record refuses is skipped without ending the loop, so a later tier that
        // was reached still pays.
        if (!_userdata->ClaimReward(index)) continue;
        Global::RewardedMgr().AddEventReward({.RewardObjectID = tier.id, .Count = tier.count});
        claimed.push_back(index);
    }
    if (claimed.empty()) return claimed;
    // One save covers the whole batch of claims and rewards. When nothing was claimed, neither the
    // save nor the notification happens.
    Global::DataMgr().SaveAll(eSaveOrigin::SAVE_GET_EVENT_REWARD);
    _onQuestProgress.Emit(_userdata->currentPoint);
    return claimed;
}

// Counts claimed tiers; it does not look at how many the points have reached.
int Self::GetCurrentRewardStep() const {
    if (!_specdata || !_userdata) return 0;
    int step = 0;
    for (int index = 0; index < static_cast<int>(_specdata->rewards.size()); ++index) {
        if (_userdata->IsRewardClaimed(index)) ++step;
    }
    return step;
}

bool Self::IsCompleteAllReward() const {
    return _specdata && GetCurrentRewardStep() == static_cast<int>(_specdata->rewards.size());
}

bool Self::IsRewardAvailable() const {
    if (!_specdata || !_userdata || IsCompleteAllReward()) return false;
    for (int index = 0; index < static_cast<int>(_specdata->rewards.size()); ++index) {
        if (_specdata->rewards[index].point <= _userdata->currentPoint && !_userdata->IsRewardClaimed(index)) {
            return true;
        }
    }
    return false;
}

// The shop.

DateTime Self::FreeBoxAvailableTime() const {
    const std::int64_t stamp = _userdata ? _userdata->latestFreeRewardClaimedTime : 0;
    const int minutes = _specdata && !_specdata->shopItems.empty() ? _specdata->shopItems.front().cooltimeMinute : 0;
    return DateTime(stamp) + TimeSpan::FromMinutes(minutes);
}

// Checks everything first, then makes the box, charges or stamps, and drops it. An empty result
// means that nothing was bought and nothing was taken.
Self::ShopPurchase Self::BuyEventShopItem(int index) {
    // A popup left open past the window's end sells nothing: its boxes would hold points that no longer count.
    if (!_specdata || !_userdata || _checkStatus != eEventCheckStatus::PLAYABLE) return {};
    const auto& items = _specdata->shopItems;
    if (index < 0 || index >= static_cast<int>(items.size())) {
        SRLog::LogErrorFormat("{} No shop item {}", LogHeader, index);
        return {};
    }
    const MiniEventShopItem& item = items[index];
    if (!Global::SpecMgr().TryGetObjectSpec(item.rewardId)) {
        SRLog::LogErrorFormat("{} The box {} of shop item {} has no object spec", LogHeader, item.rewardId, index);
        return {};
    }
    SUserData& user = *Global::DataMgr().CurUserData();
    // Taken before the spending, because the analytics event below reports the balance from before
    // the purchase.
    const int diamondsBefore = user.Diamond;
    const bool isFree = index == 0;
    const int price = isFree ? 0 : item.costDiamond;
    const DateTime now = DateTime::Now();
    if (isFree && now < FreeBoxAvailableTime()) return {};
    if (!isFree && user.Diamond < price) {
        if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get()) shortage->ShowDiamond({});
        return {};
    }
    // The box is made before anything is charged or stamped: one that cannot be made costs nothing.
    const Handle<CampObjectBase> box = CampEngine::Mod_ObjectFct().Make(item.rewardId);
    if (!box) {
        SRLog::LogErrorFormat("{} The box {} of shop item {} could not be made", LogHeader, item.rewardId, index);
        return {};
    }
    if (isFree) {
        _userdata->latestFreeRewardClaimedTime = now.Ticks();
    } else {
        Wallet::SpendDiamonds(price, DiamondSpent::WHERE::MiniEventStore, item.rewardId,
                              AppEventLogConst::MiniEventStore);
    }
    AppEventManager::Instance().SendFresh<PetitStorePurchasedAnItem>(GetCurrentRewardStep(), diamondsBefore, price,
                                                                     item.rewardId, index);
    // The save comes after the drop, so that it covers both the payment and the place where the
    // box ended up.
    const bool isOnBoard = CampEngine::DropFromShopBubblingGuranteed(box, eAttachType::MINI_EVENT_SHOP_PURCHASE);
    Global::DataMgr().SaveAll(eSaveOrigin::SAVE_BUY_EVENT_SHOP);
    // A purchase can succeed with an empty box handle, when the drop did not report it on the
    // board. Callers must test the handle separately from isBought.
    return {.isBought = true, .box = isOnBoard ? box : Handle<CampObjectBase>()};
}

std::string Self::GetEventEndTimeStr() const {
    if (!_specdata || _checkStatus != eEventCheckStatus::PLAYABLE) return {};
    return Utils::GetStringTimeLeft(_specdata->timeSpec.dateEnd - DateTime::UtcNow());
}

// The end of a window.

void Self::ParseMiniEventObjects() {
    // isEventClosed makes the conversion happen once per window, and StartEvent clears it for a
    // new one. Outside the main camp the flag stays unset, so the work is left for a later run
    // there.
    if (!IsMainCamp() || !_userdata || _userdata->isEventClosed) return;
    _userdata->isEventClosed = true;
    ParseMiniEventChain(PointChainId, CoinChainId);
    ParseMiniEventBoxes(CoinChainId);
}

// Replaces the event chain's objects with coins of the same level in three places: on the board,
// in floating bubbles and in the inventory.
void Self::ParseMiniEventChain(int eventChainId, int coinChainId) {
    if (Camp* const camp = MainCamp()) {
        for (const Handle<CampObjectBase>& object : camp->GetObjectList(eventChainId)) {
            if (!object) continue;
            // Cell and level are read before Terminate, which also has to come before the coin is
            // attached to that same cell.
            CampCell* const cell = object->Campcell();
            const int level = object->Level();
            object->Terminate();
            const auto coin = Global::SpecMgr().TryGetObjectSpec(coinChainId, level);
            if (!coin) continue;
            const Handle<CampObjectBase> made = CampEngine::Mod_ObjectFct().Make(coin->ObjectID);
            if (!made) continue;
            if (cell && made->TryForceAttachToCampCell(cell, eAttachType::MINI_EVENT_END)) {
                made->RefreshPosition();
                made->Reveal();
                made->OnObjectEvt(EVT_OBJECT::UNSTORED);
                continue;
            }
            // The cell would not take it: the coin floats in rather than being lost.
            made->Terminate();
            CampEngine::MakeAndDropFromShopBubblingGuranteed(coin->ObjectID, eAttachType::MINI_EVENT_END);
        }
    }
    if (CampModuleRegistry::running<ModuleFloatingObjectManager>) {
        for (const Handle<FloatingObj>& floating :
             CampEngine::Mod_FloatingObjectMgr().GetFloatingListByChainId(eventChainId)) {
            if (floating) floating->ChangeObjectData(eventChainId, coinChainId);
        }
    }
    if (CampModuleRegistry::running<ModuleInventory>) {
        CampEngine::Mod_Inventory().ChangeInventoryObject(eventChainId, coinChainId);
    }
}

// Works in two phases: boxes are first collected by id and removed from the board, the bubbles and
// the inventory, then their contents are paid out together at the end.
void Self::ParseMiniEventBoxes(int coinChainId) {
    std::vector<int> boxes;
    if (Camp* const camp = MainCamp()) {
        for (const Handle<CampObjectBase>& object : camp->GetObjectList(BoxChainId)) {
            if (!object) continue;
            boxes.push_back(object->ObjectID());
            object->Terminate();
        }
    }
    if (CampModuleRegistry::running<ModuleFloatingObjectManager>) {
        auto& floatings = CampEngine::Mod_FloatingObjectMgr();
        for (const Handle<FloatingObj>& floating : floatings.GetFloatingListByChainId(BoxChainId)) {
            if (!floating || !floating->Data()) continue;
            SFloatingData& data = *floating->Data();
            const auto takeBoxes = [&](SFloatingData::Objects& entries) {
                int taken = 0;
                // Walks backwards, because an erase shifts only the entries behind it, and those
                // have been visited already.
                for (auto entry = entries.size(); entry-- > 0;) {
                    if (!entries[entry] || !IsOfChain(entries[entry]->ObjectID, BoxChainId)) continue;
                    boxes.push_back(entries[entry]->ObjectID);
                    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(entry));
                    ++taken;
                }
                return taken;
            };
            takeBoxes(data.ObjectDatas);
            // A stack that the magnet gathered holds the other bubbles' boxes apart, and pays for each of them too.
            data.Overlapping = std::max(1, data.Overlapping - takeBoxes(data.OverlappingData));
            // A bubble that held only boxes would float on empty; the rest of one shows what it still holds.
            if (data.ObjectDatas.empty() && data.OverlappingData.empty()) {
                floatings.RemoveFloatingObject(*floating);
            } else {
                floating->RefreshContents();
            }
        }
    }
    if (const auto behaviour = Global::DataMgr().UserBehaviourData(); behaviour && behaviour->InventoryIsland) {
        InventoryIslandData& inventory = *behaviour->InventoryIsland;
        std::vector<std::shared_ptr<SCampObjectData>> stored;
        std::vector<int> keys;
        for (const auto& [objectId, records] : inventory.InventoryDictionary) {
            if (!IsOfChain(objectId, BoxChainId)) continue;
            // Each stored record counts as one box, so three records under one id are paid three
            // times.
            boxes.insert(boxes.end(), records.size(), objectId);
            // The records are copied out because removing them inside this loop could change the
            // dictionary being walked.
            stored.insert(stored.end(), records.begin(), records.end());
            keys.push_back(objectId);
        }
        // Taken out one by one, so that the inventory counts what it still holds.
        for (const auto& record : stored) inventory.RemoveInventory(record);
        for (const int key : keys) inventory.InventoryDictionary.erase(key);
    }

    // Without a spec the list is empty and no box finds its item, so nothing is paid. The
    // reference keeps the temporary alive to the end of the method.
    const auto& items = _specdata ? _specdata->shopItems : std::vector<MiniEventShopItem>{};
    for (const int box : boxes) {
        const auto item = std::ranges::find(items, box, &MiniEventShopItem::rewardId);
        if (item == items.end()) continue;
        // The level is the last two digits: the box 1380103 holds 1230103, and 1230103 % 100 = 3
        // selects the level 3 coin. The point item inside is thus paid directly as a coin, and the
        // second content is dropped unchanged.
        if (const auto coin = Global::SpecMgr().TryGetObjectSpec(coinChainId, item->innerRewardId_0 % 100)) {
            for (int i = 0; i < item->innerRewardCount_0; ++i) {
                CampEngine::MakeAndDropFromShopBubblingGuranteed(coin->ObjectID, eAttachType::MINI_EVENT_END);
            }
        }
        for (int i = 0; i < item->innerRewardCount_1; ++i) {
            CampEngine::MakeAndDropFromShopBubblingGuranteed(item->innerRewardId_1, eAttachType::MINI_EVENT_END);
        }
    }
}

// The points' show.

void Self::ShowPointEarnEffect(Vec3 position, float delay) {
    if (_checkStatus != eEventCheckStatus::PLAYABLE) return;
    if (!Global::SpecMgr().TryGetObjectSpec(PointIconObjectId)) return;
    StartRoutine(DelayPointEffect(position, delay));
}

Routine Self::DelayPointEffect(Vec3 position, float delay) {
    co_await Seconds(delay);
    // The camp or the skill module may have gone during the wait, so both are checked again before
    // use, and the spec is looked up anew.
    if (!CampEngine::IsConstructed() || !CampModuleRegistry::running<ModuleSkillManager>) co_return;
    const auto spec = Global::SpecMgr().TryGetObjectSpec(PointIconObjectId);
    if (spec) CampEngine::Mod_SkillMgr().AddCampSkillCurrencyThrowFX(eCurrencyType::MINI_EVENT_POINT, *spec, position);
}

// Without an icon transform the zero vector is returned, which a caller cannot tell from an icon
// placed at the origin.
Vec3 Self::GetPointIconPosition() const {
    return _iconTransform ? _iconTransform->Position() : Vec3(0);
}
