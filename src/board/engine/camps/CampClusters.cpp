// Filling a generated island: each cluster of a level template becomes island cells, and what stands on them is drawn
// from the template object pool to suit what the player already owns.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/Camp.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/objects/CampObjectBase.h"
#include "core/Dice.h"
#include "core/Global.h"
#include "core/utils/Ids.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/missions/LevelTemplateObjectPoolSpec.h"
#include "data/specs/missions/LevelTemplateSpec.h"
#include "data/specs/missions/MissionSpec.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ConsumeSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "save/camps/CampCellData.h"

namespace {

using enum E_LEVELTEMPLATE_OBJECTPOOL_CATEGORY;

constexpr float BubbleRadius = 100;
/// Pool objects are drawn this many levels below what the player holds of their chain.
constexpr int PossessLevelOffset = 3;
// Stands in when the pool yields no chain. It is not noted as used, so several groups of one
// island can fall back on it.
constexpr int FallbackChain = 1001;

/// The statue pieces, by score; the score is also the chance.
struct QuestPiece {
    int objectID;
    int score;
};
constexpr QuestPiece QuestPieces[] = {{1102001, 1}, {1102002, 3}, {1102003, 8}, {1410101, 2}, {1410201, 5}};
constexpr int PlainPiece = 1102001;
// The range from which the upper limit of a quest cluster's total score is drawn. The floor rises
// to the number of cells when that is larger, since each piece scores at least 1; the ceiling
// itself can be drawn.
constexpr int QuestScoreFloor = 8;
constexpr int QuestScoreCeiling = 13;
// A quest cluster with more cells than this keeps the plain piece on each of them.
constexpr int MostQuestCells = 12;

/// The heal budget counts the orbs that half the creatures' stamina could harvest, within these bounds.
constexpr float FewestOrbs = 30;
constexpr float MostOrbs = 100;
// Rescaled heal requirements are multiples of this, and it is also the least that a cell can get.
constexpr int HealStep = 10;

const SpecManager& Specs() {
    return Global::SpecMgr();
}

// Gives 0 when the pool has nothing to offer. GenerateObjectIntoClusterCell takes 0 as "no
// object", so the cell then stays bare.
int DrawPooled(E_LEVELTEMPLATE_OBJECTPOOL_CATEGORY category) {
    return Specs().TryPoolObjectIDUserPossessApplied(category, PossessLevelOffset).value_or(0);
}

// Completely dead land is kept apart: it has its own object pools and takes no share of the heal
// budget.
bool IsPlainDead(const CampCell& cell) {
    return cell.IsRequiredHeal() && !cell.IsCompleteDead();
}

}  // namespace

// Turns one template cell into an island cell, or gives null when the template has a gap there or
// the shifted coordinate lies off the grid. Each cell made is also appended to `cells`, the list
// from which GenerateStartCluster later shares out the heal budget, so a cell left out of it would
// keep its template energy.
CampCell* Camp::SetClusterCell(int templateID, const ClusterCellSpec& spec, CellList& cells) {
    if (spec.energy == MissionEnergy::NoCell) return nullptr;
    CampCell* cell = GetCell(spec.coordinate + CampEngineConfig::MissionIslandOrigin());
    if (!cell) return nullptr;
    cell->RefreshMissionCellGrid(false);
    _missionIsland->AddCell(*cell);
    cells.push_back(cell);
    FillMissionCellRecord(*cell, templateID, spec.cellID, spec.energy, 0);
    return cell;
}

void Camp::GenerateObjectIntoClusterCell(int objectID, CampCell* cell) {
    // The cell must have its record already, so SetClusterCell has to run on it first.
    if (!cell || !cell->Celldata() || objectID == 0) return;
    const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Make(objectID);
    if (!object) return;
    if (object->TryForceAttachToCampCell(cell, eAttachType::AUTO_MISSION_CLUSTER)) {
        object->RefreshPosition();
    } else {
        // An object that cannot be attached is not dropped: it is handed to the floating objects
        // as a bubble.
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, BubbleRadius);
    }
}

void Camp::PopulateClusterWithSingleObject(int templateID, int objectID, const std::vector<ClusterCellSpec>& specs,
                                           CellList& cells) {
    for (const ClusterCellSpec& spec : specs) {
        // Each cell gets its own object of the same ID, placed as soon as the cell is made, before
        // the next cell exists.
        if (CampCell* cell = SetClusterCell(templateID, spec, cells)) GenerateObjectIntoClusterCell(objectID, cell);
    }
}

void Camp::GenerateEmptyCluster(int templateID, const LevelTemplateCluster* cluster, CellList& cells) {
    if (!cluster) return;
    for (const ClusterCellSpec& spec : cluster->listCells) SetClusterCell(templateID, spec, cells);
}

void Camp::GenerateNormalCluster(int templateID, const OrderedMap<int, ClusterList>& groups, CellList& cells) {
    // Shared by all groups of this call, so that a chain drawn for one ladder is passed as used
    // when the next one draws.
    std::vector<int> listChainIDUsed;
    for (const auto& [mainID, group] : groups) {
        if (group.empty()) continue;
        // A lone cluster draws objects by the state of its land; two or more under one main ID
        // form a ladder of levels from a single chain.
        if (group.size() == 1) {
            GenerateIndependentNormalCluster(templateID, *group.front(), cells);
        } else {
            GenerateChainNormalClusters(templateID, group, cells, listChainIDUsed);
        }
    }
}

void Camp::GenerateIndependentNormalCluster(int templateID, const LevelTemplateCluster& cluster, CellList& cells) {
    // The cells are all made before anything is placed, because the choice of objects depends on
    // the land of the whole cluster.
    CellList made;
    for (const ClusterCellSpec& spec : cluster.listCells) {
        if (CampCell* cell = SetClusterCell(templateID, spec, cells)) made.push_back(cell);
    }
    const bool hasDead = std::ranges::any_of(made, [](const CampCell* cell) { return IsPlainDead(*cell); });
    const bool hasCompleteDead = std::ranges::any_of(made, &CampCell::IsCompleteDead);
    const bool hasHealthy = std::ranges::any_of(made, [](const CampCell* cell) { return !cell->IsRequiredHeal(); });

    // Dead land sets the kind of the whole cluster; healthy cells beside it get the same object.
    int deadID = 0;
    int completeDeadID = 0;
    int healthyID = 0;
    // One draw serves all cells of a kind. With plain dead and healthy cells together, both get
    // the single NORMAL_DEAD draw; with healthy and completely dead cells only, each kind draws
    // from its own pool.
    if (hasDead || made.empty()) {
        deadID = DrawPooled(NORMAL_DEAD);
        if (hasCompleteDead) completeDeadID = DrawPooled(NORMAL_COMPLETEDEAD);
        healthyID = deadID;
    } else {
        if (hasHealthy) healthyID = DrawPooled(NORMAL_EMPTY);
        if (hasCompleteDead) completeDeadID = DrawPooled(NORMAL_COMPLETEDEAD);
    }

    for (CampCell* cell : made) {
        // Complete death is tested first, because such a cell can also require healing and would
        // otherwise take the plain dead object.
        const int objectID = cell->IsCompleteDead() ? completeDeadID : cell->IsRequiredHeal() ? deadID : healthyID;
        GenerateObjectIntoClusterCell(objectID, cell);
    }
}

void Camp::GenerateChainNormalClusters(int templateID, const ClusterList& clusters, CellList& cells,
                                       std::vector<int>& listChainIDUsed) {
    // A single completely dead cell in any of the clusters moves the whole ladder to the
    // NORMAL_COMPLETEDEAD pool.
    const bool isCompleteDead = std::ranges::any_of(clusters, [](const auto& cluster) {
        return std::ranges::any_of(cluster->listCells, [](const ClusterCellSpec& spec) {
            return spec.energy == MissionEnergy::CompletelyDead;
        });
    });
    const auto category = isCompleteDead ? NORMAL_COMPLETEDEAD : NORMAL_DEAD;
    const int length = static_cast<int>(clusters.size());

    // The fallback has one level for each cluster, so it never wraps; a drawn chain brings its own
    // range, which may be shorter than the ladder.
    PooledChainRange chain{.chainID = FallbackChain, .length = length, .minLevel = 1, .maxLevel = length};
    if (const auto drawn = Specs().TryPoolChainUserHasApplied(category, PossessLevelOffset, length, listChainIDUsed)) {
        chain = *drawn;
        listChainIDUsed.push_back(chain.chainID);
    }

    // Each step of the ladder is a level higher, starting over at the lowest when the chain runs out.
    int level = chain.minLevel;
    for (const auto& cluster : clusters) {
        // A range of 2 to 4 over five clusters gives the levels 2, 3, 4, 2, 3. The order of the
        // clusters in the list therefore decides which one gets which level.
        if (level > chain.maxLevel) level = chain.minLevel;
        PopulateClusterWithSingleObject(templateID, Utils::MakeObjectID(chain.chainID, level, true), cluster->listCells,
                                        cells);
        ++level;
    }
}

void Camp::GenerateRewardCluster(int templateID, const ClusterList& clusters, CellList& cells) {
    for (const auto& cluster : clusters) {
        for (const ClusterCellSpec& spec : cluster->listCells) {
            CampCell* cell = SetClusterCell(templateID, spec, cells);
            if (!cell) continue;
            // Drawn anew for each cell, so neighbours can differ, and without regard to what the
            // player owns. A failed draw leaves the cell in place with nothing on it.
            if (const auto objectID = Specs().TryPoolObjectID(REWARD)) GenerateObjectIntoClusterCell(*objectID, cell);
        }
    }
}

void Camp::GenerateQuestCluster(int templateID, const ClusterList& clusters, CellList& cells) {
    CellList made;
    for (const auto& cluster : clusters) {
        for (const ClusterCellSpec& spec : cluster->listCells) {
            if (CampCell* cell = SetClusterCell(templateID, spec, cells)) made.push_back(cell);
        }
    }
    // The pieces are drawn only once the cells exist, since gaps in the template do not count. The
    // list has exactly one entry per cell made, which keeps the index below in range.
    const std::vector<int> pieces = GetListQuestObjects(static_cast<int>(made.size()));
    for (size_t i = 0; i < made.size(); ++i) GenerateObjectIntoClusterCell(pieces[i], made[i]);
}

// Has to run after the island's other clusters: the budget is shared among the cells already in
// `cells`, and later ones would miss their part. The total handed back is the sum of the rounded
// requirements, so it can differ from the budget.
void Camp::GenerateStartCluster(int templateID, const ClusterList& clusters, CellList& cells, int& totalHealAmount) {
    totalHealAmount = 0;
    const int budget = DetermineRequiredHealAmount();

    OrderedMap<std::string, CellList> byCluster;
    for (const auto& cluster : clusters) {
        CellList made;
        for (const ClusterCellSpec& spec : cluster->listCells) {
            if (CampCell* cell = SetClusterCell(templateID, spec, cells)) made.push_back(cell);
        }
        // The pair of IDs must be unique within the list, since a repeated key replaces the
        // earlier cells and they would get no object.
        byCluster[fmt::format("{}-{}", cluster->mainID, cluster->subID)] = std::move(made);
    }

    // The dead land of the whole island shares the budget in proportion to the template's energies.
    CellList dead;
    std::ranges::copy_if(cells, std::back_inserter(dead), [](const CampCell* cell) { return IsPlainDead(*cell); });
    int energySum = 0;
    // The sum must be complete before the next loop, which overwrites the energies it is made of.
    for (const CampCell* cell : dead) energySum += cell->Celldata() ? cell->Celldata()->RequiredHeal() : 0;
    for (CampCell* cell : dead) {
        const auto& record = cell->Celldata();
        if (!record) continue;
        record->SetRequiredHealCount(RescaleRequiredHeal(budget, energySum, record->RequiredHeal()));
        cell->ApplyData();
        // Adds what the cell really asks for. A budget of 100 over three equal energies gives 30
        // each and a total of 90; over twenty equal ones the minimum of 10 each makes it 200.
        totalHealAmount += record->RequiredHeal();
    }

    for (const auto& [key, made] : byCluster) {
        // An even choice between orbs and other objects, made once per cluster, so that all its
        // cells carry the same object.
        const bool isOrbDraw = Random::Range(0, 2) == 1;
        const auto objectID =
            isOrbDraw ? Specs().TryStartClusterObjectIDOrbOnly() : Specs().TryStartClusterObjectIDOrbExcluded();
        if (!objectID) continue;
        for (CampCell* cell : made) GenerateObjectIntoClusterCell(*objectID, cell);
    }
}

int Camp::RescaleRequiredHeal(int budget, int energySum, int energy) {
    // In single precision, the quotient first, as the budgets were tuned with.
    const float share = static_cast<float>(budget) / static_cast<float>(energySum) * static_cast<float>(energy);
    // An energy sum of 0 gives infinity or not-a-number, and a huge share would not fit an int.
    // Both must be caught before the cast, whose result would be undefined.
    if (!std::isfinite(share) || share >= static_cast<float>(std::numeric_limits<int>::max())) return HealStep;
    // Rounds down to a full step: budget 250, sum 8 and energy 3 give 93.75, which becomes 93 and
    // then 90. A share of 7 would round to 0 and is raised to 10.
    return std::max(HealStep, static_cast<int>(share) / HealStep * HealStep);
}

std::vector<int> Camp::GetListQuestObjects(int cellcount) {
    std::vector<int> pieces(std::max(cellcount, 0), PlainPiece);
    // Every cell starts with the plain piece of score 1, so the starting score equals the number
    // of cells.
    int score = static_cast<int>(pieces.size());
    const int lowest = std::max(score, QuestScoreFloor);
    if (lowest > MostQuestCells) return pieces;
    const int highest = Random::Range(lowest, QuestScoreCeiling + 1);

    for (int& piece : pieces) {
        // Takes the piece out of the total, draws one that fits the room left, and adds it back,
        // so the total never passes `highest`. With 5 cells and limits 8 and 10, the first draw
        // must score 4 to 6, which only the 5 does; the total is then 9, and the second draw may
        // score at most 2.
        score -= GetQuestObjectScore(piece);
        if (const auto drawn = GetQuestObjectDice(std::max(0, lowest - score), highest - score).TryRollDice()) {
            piece = *drawn;
        }
        score += GetQuestObjectScore(piece);
    }
    return pieces;
}

Dice Camp::GetQuestObjectDice(int minscore, int maxscore) {
    Dice dice;
    for (const QuestPiece& piece : QuestPieces) {
        if (piece.score >= minscore && piece.score <= maxscore) dice.AddDiceRate({piece.score, piece.objectID});
    }
    // No piece may fit, as with bounds of 4 to 4. The plain piece then keeps the dice from being
    // empty.
    if (dice.IsEmpty()) dice.AddDiceRate({1, PlainPiece});
    return dice;
}

int Camp::GetQuestObjectScore(int objectID) {
    const auto found = std::ranges::find(QuestPieces, objectID, &QuestPiece::objectID);
    // An unlisted ID scores 1, the same as the plain piece.
    return found == std::end(QuestPieces) ? 1 : found->score;
}

int Camp::DetermineRequiredHealAmount() const {
    const ModuleObjectFactory& factory = CampEngine::Mod_ObjectFct();
    int orbLevel = 0;
    // The orb level comes from the best tree the player holds: the highest life essence among its
    // possible harvest results. If a lookup fails or no result is an orb, level 1 is used.
    const int treeLevel = factory.GetMaxPossessLevelByChainType(eChainType::TREE_OF_LIFE);
    if (const auto treeID = Specs().TryGetObjectSpecByChainType(eChainType::TREE_OF_LIFE, treeLevel)) {
        if (const auto harvest = Specs().TryGetHarvestBehaviourSpec(*treeID)) {
            for (const int result : harvest->DiceResult.GetAllValues()) {
                const auto spec = Specs().TryGetObjectSpec(result);
                if (spec && spec->ChainType == eChainType::LIFE_ESSENCE) orbLevel = std::max(orbLevel, spec->Level);
            }
        }
    }
    orbLevel = std::max(orbLevel, 1);

    const float stamina = static_cast<float>(CampEngine::Mod_CreatureMgr().GetTotalMaxSteminaAmount());
    // A total stamina of 40 gives 20, raised to 30; 120 gives 60; 300 gives 150, cut to 100.
    const int count = static_cast<int>(std::clamp(stamina / 2, FewestOrbs, MostOrbs));
    return CalcuateTotalHealAmountByMerge(orbLevel, count);
}

// Works out how much healing `count` orbs give when merged as far as the player's own orbs show to
// be possible. The recursion ends when no orbs are left or the next level is not held or has no
// object. A missing spec gives 0, and with a budget of 0 each dead cell falls back to the minimum
// step.
int Camp::CalcuateTotalHealAmountByMerge(int currentLevel, int count) {
    if (count == 0) return 0;
    const auto orbID = Specs().TryGetObjectSpecByChainType(eChainType::LIFE_ESSENCE, currentLevel);
    const auto consume = orbID ? Specs().TryGetConsumeSpec(*orbID) : nullptr;
    if (!orbID || !Specs().TryGetObjectSpec(*orbID) || !consume) return 0;

    // Every three orbs that the player could merge count as one of the next level.
    const int heldLevel = CampEngine::Mod_ObjectFct().GetMaxPossessLevelByChainType(eChainType::LIFE_ESSENCE);
    const bool canMergeUp = heldLevel >= currentLevel + 1 &&
                            Specs().TryGetObjectSpecByChainType(eChainType::LIFE_ESSENCE, currentLevel + 1);
    if (!canMergeUp) return count * consume->Amount;
    // With 32 orbs, 10 go up a level and the 2 left over heal at this level's amount. If those 10
    // can merge again, 3 go up and 1 is left to count at the middle level.
    return CalcuateTotalHealAmountByMerge(currentLevel + 1, count / 3) + count % 3 * consume->Amount;
}
