// The saves of a game, written down by the driver as they begin, and the state that each start loads: a test that
// kills the game can then tell which saves the next start may load, and whether it loaded one of them whole.

#include <fstream>
#include <memory>

#include "base/EnumNames.h"
#include "base/codec/Codec.h"
#include "core/Global.h"
#include "driver/BreadcrumbWatch.h"
#include "driver/Driver.h"
#include "driver/SavedParts.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/creatures/MPCreature.h"
#include "save/objects/MPCampObject.h"
#include "save/player/MPRewardData.h"
#include "save/player/SUserData.h"

namespace {

/// The objects of every camp, each with its cells and its behaviours' records.
Json Objects(const DataManager& data) {
    Json objects;
    objects["main"] = data.CampObjectData() ? Codec::ToJson(data.CampObjectData()->Datas) : Json(nullptr);
    const auto event = data.CurUserEventData();
    objects["event"] = event ? Codec::ToJson(event->Objects) : Json(nullptr);
    const auto creatureCamp = data.CurSubCreatureCampData();
    objects["creatureCamp"] = creatureCamp ? Codec::ToJson(creatureCamp->Objects) : Json(nullptr);
    return objects;
}

Json Currencies(const DataManager& data) {
    const auto user = data.CurUserData();
    if (!user) return nullptr;
    const auto event = data.CurUserEventData();
    return Json::Object{{"coin", user->Coin},
                        {"pearl", user->Pearl},
                        {"diamond", user->Diamond},
                        {"event", event ? Json(event->Currency) : Json(nullptr)}};
}

Json MissionLevel(const DataManager& data) {
    const auto user = data.CurUserData();
    if (!user) return nullptr;
    return Json::Object{{"mission", user->Missionlevel}, {"bonus", user->BonusMissionLevel}};
}

/// The rest of the player's record: the time played, the levels, the most of each currency ever held.
Json Player(const DataManager& data) {
    const auto user = data.CurUserData();
    return user ? Codec::ToJson(*user) : Json(nullptr);
}

template <auto Member>
Json Whole(const DataManager& data) {
    const auto& container = (data.*Member)();
    return container ? Codec::ToJson(*container) : Json(nullptr);
}

const Register<SavedPart> ObjectsPart("objects", {Objects});
const Register<SavedPart> CreaturesPart("creatures", {Whole<&DataManager::CreatureData>});
const Register<SavedPart> CurrenciesPart("currencies", {Currencies});
const Register<SavedPart> RewardsPart("rewards", {Whole<&DataManager::RewardData>});
const Register<SavedPart> MissionLevelPart("missionLevel", {MissionLevel});
const Register<SavedPart> PlayerPart("player", {Player});
const Register<SavedPart> ValuesPart("values", {Whole<&DataManager::KeyValuePair>});

using Journal = std::shared_ptr<std::ofstream>;

void Write(const Journal& journal, std::string_view what, Json parts) {
    Json line;
    line[std::string(what)] = std::move(parts);
    // Flushed at once, so that what a kill leaves of the game is never newer than the journal.
    *journal << line.Dump() << '\n' << std::flush;
}

/// Writes down the state that each save begins to write, before any other watch acts on the breadcrumb.
class SaveWatch : public BreadcrumbWatch {
public:
    explicit SaveWatch(Journal journal) : _journal(std::move(journal)) {}

private:
    void Before(std::string_view message) override {
        if (message.starts_with(SaveBegins)) Write(_journal, "begun", SavedParts());
    }

    Journal _journal;
};

bool IsLoaded() {
    return Global::Registered() && EnumName(Global::DataMgr().LoadResult().Result).starts_with("SUCCESS");
}

void StartJournal(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    auto journal = std::make_shared<std::ofstream>(path, std::ios::app);
    if (!*journal) throw DriveError("cannot write " + path);
    driver.EachLaunch([&driver, journal]() -> std::shared_ptr<void> {
        driver.AtFrameWhen(IsLoaded, [journal] { Write(journal, "loaded", SavedParts()); });
        return std::make_shared<SaveWatch>(journal);
    });
}

const Register<Command> JournalCommand(
    "journal", {"FILE",
                "from now on, through relaunches, add a line to FILE with the saved state as each save begins "
                "({\"begun\": parts}) and as each start has loaded it ({\"loaded\": parts})",
                StartJournal});

}  // namespace

Json SavedParts() {
    if (!Global::Registered()) return nullptr;
    const DataManager& data = Global::DataMgr();
    Json parts = Json::Object{};
    for (const auto& [name, part] : Register<SavedPart>::All()) parts[name] = part.read(data);
    return parts;
}
