#include <fmt/format.h>

#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "driver/Driver.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/MPRewardData.h"

namespace {

/// Earns event points as the camp's point objects do.
void EarnEventPoints(Driver&, Arguments& arguments) {
    if (!Global::Registered()) throw DriveError("the game is not running");
    const auto event = Global::DataMgr().CurUserEventData();
    if (!event) throw DriveError("there is no event record");
    event->EarnCurrency(arguments.Integer());
}

/// Whether the player signed up for the event before its start.
bool IsPrejoined(const DataManager& data) {
    return PlayerPrefsManager::GetInt(fmt::format("{}_{}", PlayerPrefsManager::EVENT_PREJOINED, data.GetEventUID())) ==
           1;
}

/// For the kills, which tap whatever shows: a widget that is hidden, covered or gone is passed over.
void ClickIfShown(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    try {
        driver.Run("click " + name);
    } catch (const DriveError&) {  // NOLINT(bugprone-empty-catch): one that does not show is passed over
    }
}

const Register<Command> ClickIfCommand("click-if",
                                       {"NAME", "click the widget if it shows; else nothing", ClickIfShown});
const Register<Command> EventPointsCommand("event-points",
                                           {"N", "set up: the event camp earns N points", EarnEventPoints});
/// Where the event stands: its number, whether it can be played, and whether the player has signed up or joined.
const Register<StateKey> EventRunKey("eventRun", {[](Driver&) -> Json {
                                         if (!Global::Registered()) return nullptr;
                                         DataManager& data = Global::DataMgr();
                                         int status = 0;
                                         const bool able = data.AbleEvent(status);
                                         const auto event = data.CurUserEventData();
                                         return Json::Object{{"id", data.GetEventUID()},
                                                             {"status", status},
                                                             {"able", able},
                                                             {"prejoined", IsPrejoined(data)},
                                                             {"started", event && event->EventStarted},
                                                             {"offerBought", event && event->OtoPurchased}};
                                     }});

/// The goods granted and not yet handed out: an id for each one, however many it counts.
const Register<StateKey> PendingRewardsKey("pendingRewards", {[](Driver&) -> Json {
                                               if (!Global::Registered()) return nullptr;
                                               Json::Array ids;
                                               for (const auto& entry : Global::DataMgr().RewardData()->Datas) {
                                                   if (!entry) continue;
                                                   for (int i = 0; i < entry->_reward.Count; ++i) {
                                                       ids.emplace_back(entry->_reward.RewardObjectID);
                                                   }
                                               }
                                               return Json(std::move(ids));
                                           }});

}  // namespace
