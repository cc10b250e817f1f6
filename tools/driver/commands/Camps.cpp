#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"
#include "scenes/Lobby.h"

namespace {

/// The player's record, once the saved state is loaded.
std::shared_ptr<SUserData> User() {
    if (!Global::Registered()) return nullptr;
    return Global::DataMgr().CurUserData();
}

template <typename Read>
Json FromUser(Read read) {
    const auto user = User();
    return user ? Json(read(*user)) : Json(nullptr);
}

Json Camp(Driver&) {
    if (!CampEngine::IsInited()) return nullptr;
    return EnumName(CampEngine::CurrentCampType());
}

/// The objects that stand on the current camp's cells, each once however many cells it covers.
Json Objects(Driver&) {
    if (!CampEngine::IsInited()) return nullptr;
    const CampBase* camp = CampEngine::GetCamp();
    return camp ? Json(static_cast<int>(camp->GetAllCampObjects().size())) : Json(nullptr);
}

/// What a side camp's saved record holds, whichever camp shows: its objects by id, its open areas and its goal areas
/// activated, and the goods waiting in the saved state for it to be built.
Json SideCamp(const SideCampData* record, eCampType type) {
    Json::Array objects;
    Json::Array areas;
    if (record) {
        for (const auto& object : record->Objects) {
            if (object) objects.emplace_back(object->ObjectID);
        }
        for (const auto& area : record->UserUnlockAreas) {
            if (area) areas.emplace_back(area->areaid);
        }
    }
    const auto& goals = record ? record->UserGoalAreasActivated : std::vector<int>{};
    const auto waiting =
        Global::DataMgr().KeyValuePair()->TryGetValue(fmt::format("WaitingCampRewards_{}", EnumName(type)));
    return Json::Object{{"objects", std::move(objects)},
                        {"areas", std::move(areas)},
                        {"goals", Json::Array(goals.begin(), goals.end())},
                        {"waiting", waiting ? Json(*waiting) : Json(nullptr)}};
}

Json SideCamps(Driver&) {
    if (!Global::Registered() || !Global::DataMgr().KeyValuePair()) return nullptr;
    const DataManager& data = Global::DataMgr();
    return Json::Object{{"event", SideCamp(data.CurUserEventData().get(), eCampType::EVENT)},
                        {"creatureCamp", SideCamp(data.CurSubCreatureCampData().get(), eCampType::SUB_CREATURE)}};
}

/// Asks the lobby to show another camp, as its buttons do; the change takes its own time.
void ChangeCamp(Driver&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto type = TryParseEnum<eCampType>(name);
    if (!type) throw DriveError("no camp is called " + name);
    const Handle<Lobby> lobby = Lobby::Registered();
    if (!lobby) throw DriveError("there is no lobby");
    lobby->ChangeCamp(*type);
}

/// Sets the player's coins, as a grant or a payment would, without either.
void SetCoins(Driver&, Arguments& arguments) {
    const auto user = User();
    if (!user) throw DriveError("the saved state is not loaded");
    user->Coin = arguments.Integer();
}

/// Sets the player's diamonds the same way.
void SetDiamonds(Driver&, Arguments& arguments) {
    const auto user = User();
    if (!user) throw DriveError("the saved state is not loaded");
    user->Diamond = arguments.Integer();
}

/// Opens the creature camp for play, as clearing the quest that opens it does.
void OpenCreatureCamp(Driver&, Arguments&) {
    const auto user = User();
    if (!user) throw DriveError("the saved state is not loaded");
    user->SetCreatureCampStatus(SUserData::CreatureCampPlayable);
}

const Register<Command> OpenCreatureCampCommand("open-creature-camp",
                                                {"", "set up: the creature camp is open for play", OpenCreatureCamp});
const Register<Command> SetCoinsCommand("set-coins", {"N", "set up: the player holds N coins", SetCoins});
const Register<Command> SetDiamondsCommand("set-diamonds", {"N", "set up: the player holds N diamonds", SetDiamonds});
const Register<Command> CampCommand("camp",
                                    {"MAIN|EVENT|SUB_CREATURE", "change the board to another camp", ChangeCamp});
const Register<StateKey> CampKey("camp", {Camp});
/// Whether the lobby is still on its way to another camp, which for the event camp waits for a download first.
const Register<StateKey> CampChangingKey("campChanging", {[](Driver&) -> Json {
                                             const Handle<Lobby> lobby = Lobby::Registered();
                                             return lobby ? Json(lobby->IsChangingCamp()) : Json(nullptr);
                                         }});
const Register<StateKey> CreatureCampOpenKey("creatureCampOpen", {[](Driver&) {
                                                 return FromUser(
                                                     [](const SUserData& u) { return u.IsPlayableCreatureCamp(); });
                                             }});
const Register<StateKey> ObjectsKey("objects", {Objects});
const Register<StateKey> SideCampsKey("sideCamps", {SideCamps});
const Register<StateKey> MissionLevelKey("missionLevel", {[](Driver&) {
                                             return FromUser([](const SUserData& u) { return u.Missionlevel; });
                                         }});
const Register<StateKey> BonusLevelKey("bonusLevel", {[](Driver&) {
                                           return FromUser([](const SUserData& u) { return u.BonusMissionLevel; });
                                       }});
const Register<StateKey> CoinKey("coin", {[](Driver&) { return FromUser([](const SUserData& u) { return u.Coin; }); }});
const Register<StateKey> PearlKey("pearl",
                                  {[](Driver&) { return FromUser([](const SUserData& u) { return u.Pearl; }); }});
const Register<StateKey> EventCurrencyKey("eventCurrency", {[](Driver&) -> Json {
                                              if (!Global::Registered()) return nullptr;
                                              const auto event = Global::DataMgr().CurUserEventData();
                                              return event ? Json(event->Currency) : Json(nullptr);
                                          }});
/// The event's own record: the tiers claimed, and the seconds of fever left.
const Register<StateKey> EventKey("event", {[](Driver&) -> Json {
                                      if (!Global::Registered()) return nullptr;
                                      const auto event = Global::DataMgr().CurUserEventData();
                                      if (!event) return nullptr;
                                      const double fever =
                                          (DateTime(event->FeverTime) - DateTime::UtcNow()).TotalSeconds();
                                      return Json::Object{
                                          {"tiers", Json::Array(event->ClaimedTier.begin(), event->ClaimedTier.end())},
                                          {"fever", static_cast<int>(std::lround(std::max(0.0, fever)))}};
                                  }});
const Register<StateKey> DiamondKey("diamond",
                                    {[](Driver&) { return FromUser([](const SUserData& u) { return u.Diamond; }); }});

}  // namespace
