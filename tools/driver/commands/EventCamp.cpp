#include "core/Global.h"
#include "driver/Driver.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"

namespace {

/// Earns event points as the camp's point objects do.
void EarnEventPoints(Driver&, Arguments& arguments) {
    if (!Global::Registered()) throw DriveError("the game is not running");
    const auto event = Global::DataMgr().CurUserEventData();
    if (!event) throw DriveError("there is no event record");
    event->EarnCurrency(arguments.Integer());
}

const Register<Command> EventPointsCommand("event-points",
                                           {"N", "set up: the event camp earns N points", EarnEventPoints});
/// Where the event stands: its number, whether it can be played, and whether the player has joined it.
const Register<StateKey> EventRunKey("eventRun", {[](Driver&) -> Json {
                                         if (!Global::Registered()) return nullptr;
                                         DataManager& data = Global::DataMgr();
                                         int status = 0;
                                         const bool able = data.AbleEvent(status);
                                         const auto event = data.CurUserEventData();
                                         return Json::Object{{"id", data.GetEventUID()},
                                                             {"status", status},
                                                             {"able", able},
                                                             {"started", event && event->EventStarted},
                                                             {"offerBought", event && event->OtoPurchased}};
                                     }});

}  // namespace
