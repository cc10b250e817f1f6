/*
 * Puts diorama objects on their fixed cells by way of one table of slots. Three of the checks
 * differ just in which objects they list and which id they read; a shared routine looks that id up
 * and does the moving. The fourth goes the other way, from slot to cell, and makes statues that
 * are lacking or corrects the quest they carry. Whatever loses its cell on the way is turned into
 * a bubble. No state is kept between calls: the camp and the save data hold it all.
 */
#include "board/engine/camps/CreatureCampRepair.h"

#include <array>
#include <functional>
#include <map>

#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "data/specs/SpecManager.h"
#include "data/specs/quests/QuestSpec.h"
#include "save/DataManager.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/objects/BehaviourRecords.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/MPUserBehaviour.h"

namespace CreatureCampRepair {
namespace {

/// A diorama slot: its cell, and the ids of what belongs there.
struct Slot {
    Vec2Int cell;
    int questID;
    // Not used to find a slot: it is given to a new statue, or written into one whose quest is
    // wrong.
    int questTargetID;
    int silhouetteUnlockID;
    int statueObjectID;
};

// Within each id column the values must stay unique, since three of the columns serve as lookup
// keys.
constexpr std::array<Slot, 11> Slots{{
    {{28, 13}, 90100002, 901002, 3001, 390100202},
    {{30, 13}, 90100003, 901001, 3002, 390100102},
    {{29, 11}, 90100004, 901010, 3003, 390101002},
    {{29, 4}, 90100010, 901052, 3004, 390105202},
    {{28, 3}, 90100005, 901009, 3005, 390100902},
    {{30, 3}, 90100006, 901011, 3006, 390101102},
    {{36, 3}, 90100008, 901004, 3007, 390100402},
    {{37, 2}, 90100009, 901008, 3008, 390100802},
    {{38, 4}, 90100011, 901005, 3009, 390100502},
    {{38, 12}, 90100012, 901013, 3010, 390101302},
    {{36, 12}, 90100007, 901051, 3011, 390105102},
}};

using KeyOf = std::function<std::optional<int>(const CampObjectBase&)>;

// The member pointer picks the column to key by: with &Slot::questID, 90100002 leads to cell (28,
// 13). Were an id listed twice, emplace would keep the first cell.
std::map<int, Vec2Int> TableOf(int Slot::* column) {
    std::map<int, Vec2Int> table;
    for (const Slot& slot : Slots) table.emplace(slot.*column, slot.cell);
    return table;
}

void Bubble(const std::vector<Handle<CampObjectBase>>& displaced) {
    if (!displaced.empty()) ModuleCampManager::MakeBubbles(displaced, CampEngine::MainCameraPosition());
}

/// An object that was taken off its cells and cannot have the slot goes back where it stood, or else into a bubble:
/// it must never be left without a place.
void KeepOnBoard(const Handle<CampObjectBase>& object, CampCell* previous) {
    if (previous && object->TryForceAttachToCampCell(previous, eAttachType::UNKNOWN)) {
        object->RefreshPosition();
        return;
    }
    Bubble({object});
}

// An object whose slot is empty moves at once. One whose slot is taken is noted down, and moves
// after all the cells have been seen, because the occupant may itself be due to leave. An object
// without a key, or with a key that is not in the table, stays where it is.
void CheckAndReposition(const CellList& cells, CreatureCamp& camp, const KeyOf& keyOf,
                        const std::map<int, Vec2Int>& table) {
    struct Move {
        Handle<CampObjectBase> object;
        Vec2Int target;
        CampCell* previous;
    };
    std::vector<Handle<CampObjectBase>> displaced;
    std::vector<Move> moves;

    for (CampCell* cell : cells) {
        if (!cell) continue;
        const Handle<CampObjectBase> object = cell->Campobject();
        // The list was made before any object moved, so a cell in it may have been emptied since.
        if (!object) continue;
        const std::optional<int> key = keyOf(*object);
        if (!key) continue;
        const auto entry = table.find(*key);
        if (entry == table.end()) continue;
        const Vec2Int target = entry->second;
        if (cell->Celldata() && target == Vec2Int{cell->Celldata()->X(), cell->Celldata()->Y()}) continue;
        CampCell* targetCell = camp.GetCell(target);
        if (!targetCell) continue;

        if (!targetCell->Campobject()) {
            // Read before detaching, as it is the way back if the slot refuses the object.
            CampCell* previous = object->Campcell();
            object->DetachFromCampCells();
            if (object->TryForceAttachToCampCell(targetCell, eAttachType::UNKNOWN)) {
                object->RefreshPosition();
            } else {
                KeepOnBoard(object, previous);
            }
        } else {
            // The occupant stays attached for now; whether it becomes a bubble depends on whether
            // it turns up among the moves.
            displaced.push_back(targetCell->Campobject());
            moves.push_back({object, target, object->Campcell()});
        }
    }

    // Two statues that stand on each other's slots both move, and neither becomes a bubble.
    std::erase_if(displaced, [&](const Handle<CampObjectBase>& object) {
        return std::ranges::any_of(moves, [&](const Move& move) { return move.object == object; });
    });
    // Comes before the moves are attached, so the displaced objects are dealt with before others
    // take their cells.
    Bubble(displaced);

    // Every mover leaves its cells before any is attached. If statue 390100202 stands on (30, 13)
    // and 390100102 on (28, 13), each blocks the other until both are off.
    for (const Move& move : moves) {
        if (move.object) move.object->DetachFromCampCells();
    }
    for (const Move& move : moves) {
        if (!move.object) continue;
        CampCell* target = camp.GetCell(move.target);
        if (target && move.object->TryForceAttachToCampCell(target, eAttachType::UNKNOWN)) {
            move.object->RefreshPosition();
        } else {
            KeepOnBoard(move.object, move.previous);
        }
    }
}

bool IsForgottenStatueQuestCleared(int questID) {
    const auto quest = Global::SpecMgr().TryGetQuestSpec(questID);
    const auto& behaviour = Global::DataMgr().UserBehaviourData();
    // With no spec or no player record the quest counts as open, so its slot still gets a statue.
    if (!quest || !behaviour) return false;
    const std::optional<int> level = behaviour->TryGetQuestProgressLevel(quest->QType, quest->TargetID);
    // Progress at or past the quest's own level counts: with QuestLv 3, levels 3 and 4 are
    // cleared, while 2 or no entry is not.
    return level && *level >= quest->QuestLv;
}

void PlaceForgottenStatue(CampCell& cell, const Slot& slot) {
    const Handle<CampObjectBase> statue =
        CampEngine::Mod_ObjectFct().Make(GameConst::OBJECT_FORGOTTENSTATUE_ID, 0, slot.questID, slot.questTargetID);
    // If the factory makes nothing, the slot stays empty.
    if (!statue) return;
    if (statue->TryForceAttachToCampCell(&cell, eAttachType::UNKNOWN)) {
        statue->RefreshPosition();
    } else {
        Bubble({statue});
    }
}

std::optional<int> QuestOf(const CampObjectBase& object) {
    // An object without quest data has no key and is left in place.
    if (!object.Data() || !object.Data()->QuestData) return std::nullopt;
    return object.Data()->QuestData->Qid();
}

}  // namespace

void CheckWrongPosForgottenStatue(CreatureCamp& camp) {
    CheckAndReposition(camp.GetForgottenStatueCell(), camp, QuestOf, TableOf(&Slot::questID));
}

void CheckWrongPosSilhouette(CreatureCamp& camp) {
    const KeyOf unlockID = [](const CampObjectBase& object) -> std::optional<int> {
        if (!object.Data() || !object.Data()->SilhouetteData) return std::nullopt;
        return object.Data()->SilhouetteData->UnlockID();
    };
    // The list already leaves out unlock id 0, so the silhouettes looked up here are those that
    // carry an id.
    CheckAndReposition(camp.GetDioramaSilhouetteStatueCell(), camp, unlockID, TableOf(&Slot::silhouetteUnlockID));
}

void CheckWrongPosCreatureStatue(CreatureCamp& camp) {
    // The object's own id is the key, so this one always has a value; statues that belong to no
    // slot drop out at the table lookup.
    const KeyOf objectID = [](const CampObjectBase& object) -> std::optional<int> { return object.ObjectID(); };
    CheckAndReposition(camp.GetDioramaStatueCell(), camp, objectID, TableOf(&Slot::statueObjectID));
}

void CheckWrongQuestForgottenStatue(CreatureCamp& camp) {
    std::vector<Handle<CampObjectBase>> displaced;
    for (const Slot& slot : Slots) {
        CampCell* cell = camp.GetCell(slot.cell);
        if (!cell) continue;
        // A slot whose cell has no record lies in land that is not open yet: a statue could not stand there.
        if (!cell->Celldata()) continue;
        const Handle<CampObjectBase> occupant = cell->Campobject();
        if (!occupant) {
            // An empty slot is right once its quest is cleared, and is then left empty.
            if (!IsForgottenStatueQuestCleared(slot.questID)) PlaceForgottenStatue(*cell, slot);
            continue;
        }
        if (occupant->ObjectID() == GameConst::OBJECT_FORGOTTENSTATUE_ID) {
            // A forgotten statue already on the slot is kept, and its quest is rewritten in place.
            // On (28, 13) it must carry quest 90100002 with target 901002; if either differs, both
            // are set.
            if (const auto& record = occupant->Data(); record && record->QuestData) {
                auto& quest = *record->QuestData;
                if (quest.Qid() != slot.questID || quest.TargetID() != slot.questTargetID) {
                    quest.SetQid(slot.questID);
                    quest.SetTargetID(slot.questTargetID);
                }
            }
            continue;
        }
        // After the quest is cleared, whatever else stands here may stay.
        if (IsForgottenStatueQuestCleared(slot.questID)) continue;
        displaced.push_back(occupant);
        // The cell has to be free before the new statue can take it. The occupant is held in the
        // list meanwhile and becomes a bubble after the loop, together with the others.
        occupant->DetachFromCampCells();
        PlaceForgottenStatue(*cell, slot);
    }
    Bubble(displaced);
}

void DoLandPatch(const std::string& key, int currentVersion) {
    auto& data = Global::DataMgr();
    const auto camp = data.CurSubCreatureCampData();
    // Leaves before the version is stored, so a run without camp data does not count as patched.
    if (!camp) return;
    for (const auto& area : camp->UserUnlockAreas) {
        if (area) CampEngine::Mod_SkillMgr().AddCampSkillPatchArea(area->areaid);
    }
    // Stored after the areas are patched and just before the save, so that the version and the
    // patch are saved together.
    data.KeyValuePair()->SetValue(key, std::to_string(currentVersion));
    data.SaveAll(eSaveOrigin::SAVE_AREA_UNLOCK);
}

}  // namespace CreatureCampRepair
