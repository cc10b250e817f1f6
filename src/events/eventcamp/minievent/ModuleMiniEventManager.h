#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "board/engine/services/MiniEventPoints.h"
#include "core/board/CampEngineModule.h"
#include "core/events/Events.h"
#include "data/specs/seasons/MiniEventSpec.h"
#include "engine/routines/Routine.h"
#include "save/features/MPMiniEventData.h"
#include "save/server/EventCheckStatus.h"

class CampObjectBase;
class SceneObject;

/// The short event that comes back on a calendar of its own: three days in every fourteen, every merge of five earns
/// points that fill a ladder of ten rewards, and a shop sells four boxes, one of them free every three hours. When a
/// window closes, what is left of its objects on the main board, in floating objects and in the inventory turns into
/// coins and the boxes' contents. Nothing of it comes from the server: the calendar, the ladder and the shop are built
/// here, and the device's own clocks decide, so it runs offline too.
class ModuleMiniEventManager final : public CampEngineModule, public MiniEventPoints {
public:
    /// The first window opens then; one opens every `PeriodDays` after it.
    static constexpr int AnchorYear = 2026, AnchorMonth = 5, AnchorDay = 15, AnchorHour = 12;
    static constexpr int PeriodDays = 14;
    static constexpr int WindowDays = 3;
    static constexpr int FirstUid = 101;
    static constexpr int UidCount = 4;
    /// Below this, the player's creatures are too weak to take part.
    static constexpr int MinCreaturePower = 30;
    static constexpr int PointChainId = 2301;
    static constexpr int BoxChainId = 3801;
    static constexpr int CoinChainId = 2101;
    /// The fly-in of earned points shows this object.
    static constexpr int PointIconObjectId = 1230101;

    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override { Release(); }

    /// The spec of the window running now, or of the next one.
    static MiniEventSpec GetSpecData();
    static std::vector<MiniEventReward> BuildRewards(int uid);
    static std::vector<MiniEventShopItem> BuildShopItems();

    eEventCheckStatus SetEventStatus();
    /// Looks again and answers a change; true when that ended the event.
    bool CheckEventStatus();
    void StartEvent();
    void EndEvent();

    void AddPoint(int point) override;
    /// Every reached tier not yet claimed, claimed now: their indices.
    std::vector<int> ClaimAllRewards();
    int GetCurrentRewardStep() const;
    bool IsCompleteAllReward() const;
    bool IsRewardAvailable() const;
    /// What a purchase in the shop came to. A box that found no room floats in a bubble: it was bought all the
    /// same, and there is then no object on the board to show.
    struct ShopPurchase {
        bool isBought = false;
        Handle<CampObjectBase> box;
        explicit operator bool() const { return isBought; }
    };
    /// Buys or takes an item of the shop and drops its box on the board, or in a bubble without room.
    ShopPurchase BuyEventShopItem(int index);
    /// When the shop's free box can be taken again, on the device's local clock.
    DateTime FreeBoxAvailableTime() const;
    std::string GetEventEndTimeStr() const;

    void ShowPointEarnEffect(Vec3 position, float delay) override;
    void SetPointIconTransform(Handle<SceneObject> icon) { _iconTransform = std::move(icon); }
    Vec3 GetPointIconPosition() const;

    template <typename T, typename Method>
    void AddEventStatusChangedListner(T* owner, Method method) {
        _onEventStatusChanged.Add(owner, method);
    }
    template <typename Method>
    void RemoveEventStatusChangedListner(OwnedBy owner, Method method) {
        _onEventStatusChanged.Remove(std::move(owner), method);
    }
    template <typename T, typename Method>
    void AddQuestProgressListner(T* owner, Method method) {
        _onQuestProgress.Add(owner, method);
    }
    template <typename Method>
    void RemoveQuestProgressListner(OwnedBy owner, Method method) {
        _onQuestProgress.Remove(std::move(owner), method);
    }

    eEventCheckStatus CheckStatus() const override { return _checkStatus; }
    /// Null before `Init` and after `Release`.
    const std::shared_ptr<MiniEventSpec>& Specdata() const { return _specdata; }
    const std::shared_ptr<MPMiniEventData>& Userdata() const { return _userdata; }
    bool IsCheckRoutineRunning() const { return _checkStatusTimer.IsRunning(); }

private:
    void StartEventStatusCheckTimer();
    Routine CheckEventDateTimer();
    void OnQuestProgress(const QuestEvent::Info& info);
    void OnCheckEventState();
    void OnTotalCreaturePowerChanged();
    void ListenForConditions();
    void StopListeningForConditions();
    void SubscribeQuest();
    void UnsubscribeQuest();

    /// Turns a closed window's leftovers into coins and what the boxes hold, once per record.
    void ParseMiniEventObjects();
    void ParseMiniEventChain(int eventChainId, int coinChainId);
    void ParseMiniEventBoxes(int coinChainId);
    Routine DelayPointEffect(Vec3 position, float delay);

    std::shared_ptr<MiniEventSpec> _specdata;
    std::shared_ptr<MPMiniEventData> _userdata;
    eEventCheckStatus _checkStatus = eEventCheckStatus::NONE;
    RoutineHandle _checkStatusTimer;
    Signal<eEventCheckStatus> _onEventStatusChanged;
    Signal<int> _onQuestProgress;
    Handle<SceneObject> _iconTransform;
    bool _listensForConditions = false;
    bool _questSubscribed = false;
    QuestType _subscribedQuestType = QuestType::MERGE_5_RESULT_COUNTED;
};
