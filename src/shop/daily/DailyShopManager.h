#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "core/Singleton.h"
#include "engine/routines/Routine.h"

struct DailyStoreItem;

/// The daily store's line-up: one good per slot, rolled anew at every local midnight and on request, kept in the
/// saved key-value store so that a restart the same day shows the same goods, and what was bought stays sold.
class DailyShopManager final : public Singleton<DailyShopManager> {
public:
    /// The roll time of the line-up, as ticks of local time.
    static constexpr std::string_view KEY_REFRESHED_TIME = "krt";
    /// The line-up, "slot,item" joined by "+"; empty once everything is sold.
    static constexpr std::string_view KEY_ITEMLIST = "kil";

    /// Restores the day's line-up, or rolls one when there is none for today. Runs at every lobby start.
    void Initialize();
    /// The line-up through the design data, in slot order; items the data no longer has are left out.
    OrderedMap<int, std::shared_ptr<DailyStoreItem>> GetDailyShopItemList() const;
    /// Takes the slot out of the line-up and stores what is left.
    void SetPurchased(int slotsequence, int itemID);
    /// A new line-up for the same day: the countdown keeps its midnight.
    void RefreshDailyShop();
    /// The HUD has seen the new line-up.
    void CheckRefreshed() { IsRefreshed = false; }
    void OnAppResumed(float pausedsecond);

    /// The line-up as slot sequence to item id.
    const OrderedMap<int, int>& LineUp() const { return dicListItem; }
    DateTime PrevRefreshDate() const { return prevRefreshDate; }
    DateTime NextRefreshDate() const { return nextRefreshDate; }

    /// Reads a stored line-up; a piece that is not two numbers is passed over.
    static OrderedMap<int, int> ParseItemList(std::string_view text);
    static std::string FormatItemList(const OrderedMap<int, int>& items);

    /// Set by every new line-up, until the HUD has seen it.
    bool IsRefreshed = false;
    /// Seconds until the next line-up.
    double remainSecond = 0;

private:
    void Refresh(DateTime refreshtime);
    void Load();
    void SetRelatedDates();
    void SetTimer();
    Routine Countdown();
    void SaveItemList();

    OrderedMap<int, int> dicListItem;
    DateTime prevRefreshDate;
    DateTime nextRefreshDate;
    // For a debugging display: the two dates, the time now and the time left as days:hours:minutes:seconds.
    std::string prevRefreshDateStr;
    std::string nextRefreshDateStr;
    std::string currentDateStr;
    std::string remainTimerStr;
    RoutineHandle _timer;
};
