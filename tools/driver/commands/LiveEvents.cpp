/*
 * Opens the chest, attendance and mini events for a script, adds progress to them and reports
 * their state. Commands and state keys both reach the event modules through CampEngine, which has
 * them only once the board is built: until then a command that needs a module throws DriveError,
 * while a state key yields null. A script can therefore poll the keys during start-up, but must
 * wait for the board before it gives a command.
 */
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "events/eventcamp/minievent/ModuleMiniEventManager.h"
#include "events/passes/attendance/ModuleAttendance.h"
#include "events/passes/chest/ModuleChestEvent.h"

namespace {

// Checks on every call and keeps no reference, so a board that is gone after a relaunch is noticed
// and not used.
ModuleChestEvent& Chest() {
    if (!CampEngine::IsInited()) throw DriveError("the board is not built");
    return CampEngine::ModChestEvent();
}

ModuleAttendance& Attendance() {
    if (!CampEngine::IsInited()) throw DriveError("the board is not built");
    return CampEngine::Mod_Attendance();
}

/// Until the side column carries the event's button: its tap, and set-up shortcuts for points.
void ChestCommand(Driver&, Arguments& arguments) {
    // The verb is compared before the board is looked at, so an unknown verb is reported as such
    // even without a board. Each match returns, which leaves the throw at the end for words that
    // matched nothing.
    const std::string verb = arguments.Word();
    if (verb == "open") return Chest().ClickEventIcon();
    // Chest() runs before the number is read, so without a board the error is about the board and
    // not about a missing number.
    if (verb == "points") return Chest().IncreaseScore(arguments.Integer(), 0);
    if (verb == "level") return Chest().IncreaseLevel();
    throw DriveError("chest takes open, points N or level, not " + verb);
}

void AttendanceCommand(Driver&, Arguments& arguments) {
    const std::string verb = arguments.Word();
    if (verb == "open") return Attendance().ShowAttendancePopup();
    throw DriveError("attendance takes open, not " + verb);
}

/// Set-up shortcuts of the mini event, whose panel and popup are played by pointer input.
void MiniEventCommand(Driver&, Arguments& arguments) {
    // Unlike in the two commands above, the board is checked before the verb is read, so without
    // one even a wrong verb gets the board's error.
    if (!CampEngine::IsInited()) throw DriveError("the board is not built");
    const std::string verb = arguments.Word();
    if (verb == "points") return CampEngine::Mod_MiniEventMgr().AddPoint(arguments.Integer());
    throw DriveError("minievent takes points N, not " + verb);
}

Json ChestState(Driver&) {
    if (!CampEngine::IsInited()) return nullptr;
    const ModuleChestEvent& chest = CampEngine::ModChestEvent();
    // The packages that the popup may sell: bought ones and broken ones are not. Only those that the event lists are
    // asked about; with none known, as before the first login, there is nothing to ask.
    int offered = 0;
    // One flag for each entry of PurchaseList, in its order, so that an index here is the index
    // that CheckBmPurchase takes.
    Json::Array packages;
    int bought = 0;
    if (const auto record = chest.UserData()) {
        for (std::size_t i = 0; i < record->PurchaseList.size(); ++i) {
            const bool flag = record->PurchaseList[i];
            packages.emplace_back(flag);
            bought += flag ? 1 : 0;
            // A package counts as offered when CheckBmPurchase is false for it. With flags true,
            // false, false and a check that holds for 0 and 2, bought is 1 and offered is 1.
            offered += chest.CheckBmPurchase(static_cast<int>(i)) ? 0 : 1;
        }
    }
    // Without a user record the object is still complete: bought and offered are 0 and packages is
    // an empty list, while the other values come from the module itself.
    return Json::Object{
        {"active", chest.IsActive()},           {"level", chest.Level()},     {"score", chest.Score()},
        {"currentScore", chest.CurrentScore()}, {"steps", chest.StepCount()}, {"claimed", chest.ClaimedCount()},
        {"due", chest.GetRewardCount()},        {"bought", bought},           {"offered", offered},
        {"packages", Json(std::move(packages))}};
}

Json AttendanceState(Driver&) {
    if (!CampEngine::IsInited()) return nullptr;
    const ModuleAttendance& attendance = CampEngine::Mod_Attendance();
    return Json::Object{{"available", attendance.Available.Value()},
                        {"claimable", attendance.CanClaimReward()},
                        {"days", attendance.ClaimedDays()}};
}

const Register<Command> ChestEventCommand("chest", {"open|points N|level",
                                                    "open the chest event as its button does; set up: points, or "
                                                    "the rest of the step in progress",
                                                    ChestCommand});
const Register<Command> AttendanceEventCommand("attendance",
                                               {"open", "open the attendance as its button does", AttendanceCommand});
Json MiniEventState(Driver&) {
    if (!CampEngine::IsInited()) return nullptr;
    const ModuleMiniEventManager& mini = CampEngine::Mod_MiniEventMgr();
    const auto& record = mini.Userdata();
    Json::Array claimed;
    // The record may be absent although the board is built. The list then stays empty, and uid,
    // seq and points below read 0, so a 0 there does not prove that a record exists.
    if (record) {
        for (const int index : record->claimedRewards) claimed.emplace_back(index);
    }
    return Json::Object{{"status", Json(EnumName(mini.CheckStatus()))},
                        {"uid", record ? record->uid : 0},
                        {"seq", record ? record->seq : 0},
                        {"points", record ? record->currentPoint : 0},
                        {"claimed", Json(std::move(claimed))},
                        {"step", mini.GetCurrentRewardStep()},
                        {"available", mini.IsRewardAvailable()},
                        {"closed", record && record->isEventClosed}};
}

const Register<Command> MiniEventCommandEntry("minievent",
                                              {"points N", "set up: add points to the mini event", MiniEventCommand});
// Commands and state keys are registered under different types, so "chest" can name one of each
// without a clash.
const Register<StateKey> ChestKey("chest", {ChestState});
const Register<StateKey> MiniEventKey("minievent", {MiniEventState});
const Register<StateKey> AttendanceKey("attendance", {AttendanceState});

}  // namespace
