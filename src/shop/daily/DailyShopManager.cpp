/*
 * Keeps the day's goods by slot and replaces them at local midnight. At start the stored roll time
 * decides whether the stored line-up is read back or a new one is rolled. Both paths end in a
 * countdown, which rolls again at zero and so starts the next one. A purchase changes the map and
 * is stored at once. The dates have to be set before the timer, which measures against the next
 * midnight.
 */
#include "shop/daily/DailyShopManager.h"

#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "board/engine/CampEngine.h"
#include "board/engine/modules/ModuleTimeManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/DailyStoreSpecs.h"
#include "engine/scene/Time.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"

namespace {

MPKeyValuePair& Store() {
    return *Global::DataMgr().KeyValuePair();
}

}  // namespace

void DailyShopManager::Initialize() {
    // Removing the handler first keeps a repeated start from registering it twice, which would
    // take each pause off the countdown twice.
    if (CampEngine::IsConstructed()) {
        auto& resumed = CampEngine::Mod_TimeMgr().APP_RESUMED;
        resumed.Remove(this, &DailyShopManager::OnAppResumed);
        resumed.Add(this, &DailyShopManager::OnAppResumed);
    }
    if (const KeyValuePair* stamp = Store().GetPair(KEY_REFRESHED_TIME)) {
        // A missing or unreadable stamp, or one whose midnight has passed, falls through to a
        // fresh roll stamped with the present time.
        if (const auto ticks = Text::TryParse<std::int64_t>(stamp->value)) {
            prevRefreshDate = DateTime(*ticks);
            SetRelatedDates();
            if (DateTime::Now() < nextRefreshDate) {
                Load();
                return;
            }
        }
    }
    Refresh(DateTime::Now());
}

void DailyShopManager::Load() {
    // An empty line-up is a sold-out day, not a missing one: only a missing key rolls anew.
    const KeyValuePair* stored = Store().GetPair(KEY_ITEMLIST);
    if (!stored) {
        Refresh(DateTime::Now());
        return;
    }
    dicListItem = ParseItemList(stored->value);
    SetTimer();
}

// Stamp and goods are stored together, so a restart finds a pair that belongs to one roll.
void DailyShopManager::Refresh(DateTime refreshtime) {
    IsRefreshed = true;
    Store().SetValue(KEY_REFRESHED_TIME, std::to_string(refreshtime.Ticks()));
    dicListItem = Global::SpecMgr().TryGetNewItemList();
    // Written even when the roll yields nothing, so that an earlier day's goods never come back.
    SaveItemList();
    prevRefreshDate = refreshtime;
    SetRelatedDates();
    SetTimer();
    EventManager::TriggerSimpleEvent(SimpleEventType::DAILYSHOP_REFRESHED);
}

void DailyShopManager::RefreshDailyShop() {
    Refresh(prevRefreshDate);
}

void DailyShopManager::SetRelatedDates() {
    // Cuts the time of day off before adding a day: a roll at 15:30 on the 4th expires at 00:00 on
    // the 5th, and one stamped 00:00 on the 5th lasts until the 6th.
    nextRefreshDate = prevRefreshDate.Date().AddDays(1);
    prevRefreshDateStr = prevRefreshDate.ToString();
    nextRefreshDateStr = nextRefreshDate.ToString();
}

void DailyShopManager::SetTimer() {
    // Stops the earlier countdown, since two at once would both reduce the seconds left.
    _timer.Stop();
    remainSecond = (nextRefreshDate - DateTime::Now()).TotalSeconds();
    // The routine is hosted by the camp engine; without one the seconds are still set, but nothing
    // counts them down.
    if (!CampEngine::IsConstructed()) return;
    _timer = ::StartRoutine(&CampEngine::Instance(), Countdown());
}

Routine DailyShopManager::Countdown() {
    remainSecond = (nextRefreshDate - DateTime::Now()).TotalSeconds();
    while (remainSecond > 0) {
        co_await NextFrame();
        remainSecond -= Time::Delta();
        const auto left = static_cast<std::int64_t>(remainSecond > 0 ? remainSecond : 0);
        currentDateStr = DateTime::Now().ToString();
        // 3661 seconds left give 00:01:01:01.
        remainTimerStr =
            fmt::format("{:02}:{:02}:{:02}:{:02}", left / 86400, left / 3600 % 24, left / 60 % 60, left % 60);
    }
    // The new line-up carries the midnight itself, not the moment this noticed it.
    Refresh(nextRefreshDate);
}

// The countdown adds up frame times, so the pause is taken off here. A result of zero or less ends
// its loop at the next check, and the roll happens there.
void DailyShopManager::OnAppResumed(float pausedsecond) {
    remainSecond -= pausedsecond;
}

OrderedMap<int, std::shared_ptr<DailyStoreItem>> DailyShopManager::GetDailyShopItemList() const {
    OrderedMap<int, std::shared_ptr<DailyStoreItem>> goods;
    for (const auto& [slot, itemID] : dicListItem) {
        if (auto item = Global::SpecMgr().TryGetDailyStoreItem(itemID)) {
            goods[slot] = std::move(item);
        } else {
            SRLog::LogErrorFormat("[DailyShopManager] The daily store has no item {}", itemID);
        }
    }
    return goods;
}

void DailyShopManager::SetPurchased(int slotsequence, int /*itemID*/) {
    // The slot alone decides what goes; the roll time stays, so the gap lasts until the next
    // line-up.
    dicListItem.erase(slotsequence);
    SaveItemList();
}

void DailyShopManager::SaveItemList() {
    Store().SetValue(KEY_ITEMLIST, FormatItemList(dicListItem));
}

OrderedMap<int, int> DailyShopManager::ParseItemList(std::string_view text) {
    OrderedMap<int, int> items;
    // "1,101+2,205" gives slot 1 item 101 and slot 2 item 205, while a lone "3" has one field and
    // is dropped. Empty text gives an empty map.
    for (const std::string& piece : Text::Split(text, '+')) {
        const auto fields = Text::Split(piece, ',');
        if (fields.size() != 2) continue;
        const auto slot = Text::TryParse<int>(fields[0]);
        const auto item = Text::TryParse<int>(fields[1]);
        if (!slot || !item) continue;
        items.insert({*slot, *item});
    }
    return items;
}

std::string DailyShopManager::FormatItemList(const OrderedMap<int, int>& items) {
    std::string text;
    for (const auto& [slot, item] : items) {
        if (!text.empty()) text += '+';
        text += fmt::format("{},{}", slot, item);
    }
    return text;
}
