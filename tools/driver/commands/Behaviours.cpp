/*
 * Gives the driver commands that act on the chest island and state keys that report on the island,
 * the black hole and saved object behaviours. The functions are reached through the Register
 * objects at the end, which pair each one with its name. Commands throw DriveError when they
 * cannot act, while state readers return an empty Json when there is no board, so a query made too
 * early gets an answer instead of an error.
 */
#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "save/DataManager.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/MPUserBehaviour.h"

namespace {

// Shared guard for the commands: the manager is fetched only once the engine is inited. State
// readers make the same check themselves because they must answer empty, not throw.
ChestIslandManager& Island() {
    if (!CampEngine::IsInited()) throw DriveError("there is no board");
    return ChestIslandManager::Instance();
}

/// A set-up shortcut: meet the chest island, or give it mana as a used stone would.
void ChestIslandCommand(Driver&, Arguments& arguments) {
    const std::string what = arguments.Word();
    // Each match returns at once, so the throw at the end is reached only by an unmatched word.
    // The number is read only after "mana" has matched.
    if (what == "activate") return Island().ActivateChestIsland();
    if (what == "mana") return Island().OnEarnMana(arguments.Integer());
    throw DriveError("chest-island takes activate or mana N");
}

/// Taps the island where it shows, as a finger would.
void TapChestIsland(Driver& driver, Arguments&) {
    Vec3 pivot;
    // The pivot is filled in by this call, so it may be used only when the call returns true.
    if (!Island().GetPivotChest(pivot)) throw DriveError("there is no chest island");
    driver.Tap(CampEngine::WorldCamera().WorldToScreen(Vec2(pivot)));
}

Json ChestIslandState(Driver&) {
    if (!CampEngine::IsInited()) return {};
    const auto& saved = Global::DataMgr().UserBehaviourData()->chestIsland;
    const auto campSpec = Global::SpecMgr().CampSpec();
    const Vec2Int island = campSpec ? campSpec->GetTreasureIslandAreaCoord() : Vec2Int(-1);
    // Indexed by the numeric value of State(), so order and length must follow that enum: value 2
    // reads "COLLECTING", and a value above 5 would read past the end.
    static constexpr const char* States[] = {"UNKNOWN", "DEACTIVATED", "COLLECTING", "COMPLET", "OPENING", "CLOSING"};
    return Json::Object{{"state", States[static_cast<int>(ChestIslandManager::Instance().State())]},
                        {"chest", saved->currentChestID},
                        {"earned", saved->earnedMana},
                        {"required", saved->reqMana},
                        {"cycle", saved->chestCycleIndex},
                        {"step", saved->currentManaReqSequence},
                        {"cell", Json::Array{island.x, island.y}}};
}

/// What an object has saved of its behaviours.
Json::Object SavedBehaviours(const CampObjectBase& object) {
    if (!object.Data()) return {};
    const SCampObjectData& record = *object.Data();
    Json::Object saved;
    // A key appears only when the record holds that part, so a missing "spawns" differs from a
    // "spawns" of 0.
    if (record.ChargeData) {
        saved.emplace_back("charged", static_cast<int>(record.ChargeData->ChargedItems().size()));
        saved.emplace_back("chargeable", record.ChargeData->RemainChargeableCount());
    }
    if (record.HarvestData) saved.emplace_back("harvests", record.HarvestData->RemainHarvestCount());
    if (record.SpawnData) saved.emplace_back("spawns", record.SpawnData->RemainSpawnCount());
    if (record.CreationPackData) saved.emplace_back("pack", static_cast<int>(record.CreationPackData->Items().size()));
    if (record.QuestData)
        saved.emplace_back("quest", Json::Array{record.QuestData->Qid(), record.QuestData->Progress()});
    if (record.GrowData) saved.emplace_back("grow", record.GrowData->SpawnTime());
    return saved;
}

/// Every object on the board that has a behaviour with saved state, by its pivot cell.
Json Behaviours(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    Json::Object all;
    for (const CampCell* cell : camp->Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        // Several cells may refer to one object; only the cell the object names as its own reports
        // it, so it is listed once.
        if (!object || object->Campcell() != cell) continue;
        Json::Object saved = SavedBehaviours(*object);
        // This test must precede adding the id, which would make every entry non-empty.
        if (saved.empty()) continue;
        saved.emplace_back("id", object->ObjectID());
        // A cell at x 3, y 5 gets the key "3,5".
        all.emplace_back(fmt::format("{},{}", cell->PosX(), cell->PosY()), std::move(saved));
    }
    return all;
}

Json BlackHole(Driver&) {
    // Checked before the module is fetched; without a board the answer is empty, not a set of
    // false flags.
    if (!CampEngine::IsInited()) return {};
    const ModuleBlackHoleManager& blackHole = CampEngine::Mod_BlackHoleMgr();
    return Json::Object{{"shown", blackHole.IsBlackHoleShown()},
                        {"slots", blackHole.IsBonusMissionSlotShown()},
                        {"boosters", blackHole.MissionBoosterCount()}};
}

// The usage text repeats the words ChestIslandCommand compares, so a new word belongs in both.
const Register<Command> ChestIslandSetUp("chest-island",
                                         {"activate|mana N", "set up: meet the chest island, or fill it",
                                          ChestIslandCommand});
const Register<Command> TapIsland("tap-chest-island", {"", "tap the chest island's chest", TapChestIsland});
const Register<StateKey> ChestIslandKey("chestIsland", {ChestIslandState});
/// Whether the chest's "Tap to open!" lies whole inside the window; null while it does not show.
const Register<StateKey> ChestHintWholeKey("chestHintWhole", {[](Driver&) -> Json {
                                               if (!CampEngine::IsInited()) return {};
                                               const std::optional<Rect> hint =
                                                   ChestIslandManager::Instance().CollectHintArea();
                                               if (!hint) return {};
                                               const Rect view = CampEngine::WorldCamera().ViewRect();
                                               // Edges count as inside: with a view from 0 to 10, a
                                               // hint from 2 to 10 is whole and one from 2 to 11 is
                                               // not. False therefore means showing but cut off.
                                               return hint->min.x >= view.min.x && hint->min.y >= view.min.y &&
                                                      hint->max.x <= view.max.x && hint->max.y <= view.max.y;
                                           }});
const Register<StateKey> BehavioursKey("behaviours", {Behaviours});
const Register<StateKey> BlackHoleKey("blackHole", {BlackHole});

}  // namespace
