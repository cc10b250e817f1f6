#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/skills/CampSkillClarify2.h"
#include "board/extras/skills/CampSkillFeedback.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/camps/MPCampData.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/SCampObjectData.h"
#include "support/PlayTest.h"

namespace {

constexpr int Spark = 1200101;
constexpr int Sapling = 1100101;
constexpr int YoungTree = 1100102;

/// The heal that the saved cells of the main camp still wait for.
int SavedHealMissing() {
    int missing = 0;
    for (const auto& cell : Global::DataMgr().CampData()->listCells) {
        if (cell && cell->IsRequiredHeal() && cell->RequiredHeal() > 0) {
            missing += cell->RequiredHeal() - cell->CurrentHeal();
        }
    }
    return missing;
}

/// Takes the results of the merges off the board, so that each round starts alike.
void RemoveAll(int objectID) {
    for (const Handle<CampObjectBase>& object : CampEngine::GetCamp()->GetAllCampObjects()) {
        if (object && object->ObjectID() == objectID) object->Despawn();
    }
}

int Saved(int objectID) {
    const auto& records = Global::DataMgr().CampObjectData()->Datas;
    return static_cast<int>(std::ranges::count(records, objectID, &SCampObjectData::ObjectID));
}

class HealInFlightTest : public PlayTest {
protected:
    /// The dead land of the main camp's first areas, each cell's record changed and read again.
    std::vector<CampCell*> DeadLand(int areas, const std::function<void(CampCellData&)>& change) {
        Drive("lobby\nskip-lessons\nwait 3");
        for (int area = 1; area <= areas; ++area) {
            Drive(fmt::format("open-area {}\nuntil skillsRunning == false within 20", area));
        }
        std::vector<CampCell*> dead = CampEngine::GetCamp()->FineDeathUnlockedCell();
        for (CampCell* cell : dead) {
            change(*cell->Celldata());
            cell->ApplyData();
        }
        return dead;
    }
};

}  // namespace

// A used Life Spark and the saplings of a merge leave the save at once, while the heal that they send takes seconds to
// reach the dead land. Whatever ends the play in between, the next start finds all of that heal: after a quit, after
// a pause that the player never comes back from, and after a visit to another camp.
TEST_F(HealInFlightTest, TheHealStillInTheAirIsInTheNextStart) {
    Drive(
        "lobby\nskip-lessons\nwait 3\nset-value consume_confirm 0\nopen-creature-camp\n"
        "open-area 1\nuntil skillsRunning == false within 20\nopen-area 2\nuntil skillsRunning == false within 20");

    struct Start {
        const char* name;
        const char* use;
        int left;
        int kept;
    };
    // The orbs are still in the air half a second after the tap, and the merge's light is not yet thrown.
    const Start starts[] = {
        {"a spark", "put 17 16 1200101\nwait 1\ntap-cell 17 16\nwait 0.1\ntap-cell 17 16\nwait 0.5", Spark, 0},
        {"a merge of trees of life",
         "put 17 16 1100101\nput 17 15 1100101\nput 20 17 1100101\nwait 1\ndrag-cell 20 17 18 16\nwait 0.1", Sapling,
         YoungTree},
    };
    struct End {
        const char* name;
        std::function<void()> end;
    };
    const End ends[] = {
        {"a quit", [this] { Drive("relaunch\nlobby\nwait 1"); }},
        {"a pause, and then the end of the process",
         [this] {
             Game().App().SetPaused(true);
             Global::DataMgr().SaveSuspend(true);
             Drive("relaunch\nlobby\nwait 1");
         }},
        // The heal landed at the pause is not given a second time by orbs that fly on after the return.
        {"a pause and a return, and then a quit",
         [this] {
             Game().App().SetPaused(true);
             Game().App().SetPaused(false);
             Drive("wait 3\nuntil skillsRunning == false within 30\nrelaunch\nlobby\nwait 1");
         }},
        {"a visit to another camp",
         [this] {
             Drive(
                 "camp SUB_CREATURE\nuntil camp == SUB_CREATURE within 10\ncamp MAIN\nuntil camp == MAIN within 10\n"
                 "wait 1\nrelaunch\nlobby\nwait 1");
         }},
    };

    for (const Start& start : starts) {
        // Played out, on land that needs more than it brings, it gives this much.
        int before = SavedHealMissing();
        Drive(start.use);
        Drive("until skillsRunning == false within 30\nsave");
        const int heal = before - SavedHealMissing();
        ASSERT_GT(heal, 0) << start.name;
        if (start.kept) RemoveAll(start.kept);

        for (const End& end : ends) {
            SCOPED_TRACE(fmt::format("{}, then {}", start.name, end.name));
            before = SavedHealMissing();
            ASSERT_GE(before, heal) << "dead land to take it";
            Drive(start.use);
            end.end();
            EXPECT_EQ(Saved(start.left), 0);
            EXPECT_EQ(before - SavedHealMissing(), heal);
            if (start.kept) {
                EXPECT_EQ(Saved(start.kept), 1);
                RemoveAll(start.kept);
            }
        }
    }
    Drive("expect errors == 0");
}

// Power landed at once travels on as in play for as long as it heals: on land of a point a cell, each of the single
// orbs past the two splits spends a hop on each point that it carries, more than 64 here.
TEST_F(HealInFlightTest, PowerLandedAtOnceHealsAsFarAsInPlay) {
    const auto pointACell = [](CampCellData& record) {
        record.SetRequiredHeal(true);
        record.SetRequiredHealCount(1);
        record.SetCurrentHeal(0);
    };
    std::vector<CampCell*> dead = DeadLand(12, pointACell);
    // The open land too, for more hops than the dead land of these areas gives.
    for (CampCell* cell : CampEngine::GetCamp()->FindAllEmptyCells()) {
        if (!cell->Celldata()) continue;
        pointACell(*cell->Celldata());
        cell->ApplyData();
        dead.push_back(cell);
    }
    ASSERT_GE(dead.size(), 280U) << "land enough for long hops";
    // A little more than the land needs, for the point that a split of three leaves behind.
    const int power = static_cast<int>(dead.size()) + 8;
    CampEngine::Mod_SkillMgr().Add<CampSkillClarify2>(*dead.front(), power, 1).FinishNow();
    EXPECT_EQ(std::ranges::count_if(dead, &CampCell::IsRequiredHeal), 0);
}

// Power that finds only land under clouds would circle in play until they lift. Landed at once, each lineage goes
// on 64 times from such land and stops: one orb, its two, and their four for 63 hops more, each showing that the land
// took nothing.
TEST_F(HealInFlightTest, PowerLandedAtOnceThatFindsOnlyCloudsStopsAfter64Hops) {
    const std::vector<CampCell*> dead = DeadLand(1, [](CampCellData& record) { record.SetCloudUnlockSequence(1); });
    ASSERT_FALSE(dead.empty());
    ModuleSkillManager& skills = CampEngine::Mod_SkillMgr();
    CampSkillClarify2& heal = skills.Add<CampSkillClarify2>(*dead.front(), 1, 1);
    const auto shown = [&] {
        return std::ranges::count_if(skills.RunningSkills(), [](const auto& skill) {
            return dynamic_cast<const CampSkillCampCellImmunedEffect*>(skill.get()) != nullptr;
        });
    };
    const auto before = shown();
    heal.FinishNow();
    EXPECT_TRUE(heal.IsDone());
    EXPECT_EQ(shown() - before, 1 + 2 + 4 * 63);
}

// Dead land at the edge of the open land may lie under the cloud of a locked cell beside it, so that an orb flew into
// the cloud to heal what nobody saw. While orbs fly to such land and heal it, the cloud thins; then it is whole again.
TEST_F(HealInFlightTest, ACloudOverTheDeadLandThatAnOrbHealsThinsUntilTheOrbsAreDone) {
    const std::vector<CampCell*> dead = DeadLand(1, [](CampCellData&) {});
    const auto cloudsOver = [](const CampCell& cell) {
        const Vec2 middle = Vec2(cell.DisplayPos()) + CampEngine::CellMiddle;
        std::vector<Handle<SpriteRenderer>> over;
        SceneObject& clouds = CampDisplayManager::Instance().CloudContainer();
        for (const Handle<SpriteRenderer>& picture : clouds.GetComponentsInChildren<SpriteRenderer>(Search::All)) {
            const std::optional<Rect> drawn = picture->IsEnabled() ? picture->Bounds() : std::nullopt;
            if (drawn && drawn->Contains(middle) && ShowsAt(*picture, middle)) over.push_back(picture);
        }
        return over;
    };
    const auto covered = std::ranges::find_if(
        dead, [&](const CampCell* cell) { return !cell->IsCompleteDead() && !cloudsOver(*cell).empty(); });
    ASSERT_NE(covered, dead.end()) << "no dead land lies under a cloud's edge";
    CampCell& target = **covered;
    // The rest of the dead land heals first, so that the orb can only go there.
    for (const CampCell* cell : dead) {
        if (cell != &target) Drive(fmt::format("heal-cell {} {}", cell->PosX(), cell->PosY()));
    }
    const std::vector<Handle<SpriteRenderer>> over = cloudsOver(target);
    const auto isThin = [&] {
        return std::ranges::all_of(over, [](const Handle<SpriteRenderer>& picture) { return picture->Alpha() < 1; });
    };
    const auto isWhole = [&] {
        return std::ranges::all_of(over, [](const Handle<SpriteRenderer>& picture) { return picture->Alpha() == 1; });
    };
    EXPECT_FALSE(isThin());
    ASSERT_GE(target.RequiredHealCnt() - target.CurrentHealCnt(), 2);

    // Healing finished at once, as before a save or a visit to another camp, leaves the cloud whole too.
    Drive(fmt::format("throw-orbs {} {} 1 1\nwait 1", target.PosX(), target.PosY()));
    EXPECT_TRUE(isThin()) << "in flight";
    CampEngine::Mod_SkillMgr().FinishHealing();
    EXPECT_TRUE(isWhole()) << "after the heal is finished at once";
    EXPECT_TRUE(target.IsRequiredHeal());

    Drive(fmt::format("until skillsRunning == false within 20\nthrow-orbs {} {} {} 1\nwait 1", target.PosX(),
                      target.PosY(), target.RequiredHealCnt() - target.CurrentHealCnt()));
    EXPECT_TRUE(isThin()) << "in flight";
    Drive("until skillsRunning == false within 20");
    EXPECT_FALSE(target.IsRequiredHeal());
    EXPECT_TRUE(isWhole()) << "the cloud is whole again";
    Drive("expect errors == 0");
}

// The first orbs pick among the nearest dead cells: where some of those show in the open part of the view and some do
// not, every orb goes to one that shows, so that the player sees where the spark's heal goes.
TEST_F(HealInFlightTest, AnOrbWithAChoiceOfDeadCellsGoesToOneInSight) {
    const std::vector<CampCell*> dead = DeadLand(1, [](CampCellData& record) {
        record.SetRequiredHeal(true);
        record.SetRequiredHealCount(40);
        record.SetCurrentHeal(0);
    });
    const auto open = [] { return HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect()); };
    const auto isInSight = [&](const CampCell* cell) {
        return open().Contains(Vec2(cell->DisplayPos()) + CampEngine::CellMiddle);
    };
    // A view at the edge of the land that the origin's nearest dead cells lie across: some show, some do not.
    ModuleSkillManager& skills = CampEngine::Mod_SkillMgr();
    CampCell* origin = nullptr;
    for (CampCell* cell : dead) {
        if (cell->IsCompleteDead()) continue;
        const Vec2 middle = Vec2(cell->DisplayPos()) + CampEngine::CellMiddle;
        CampEngine::SetWorldCameraModuleProperty(middle.x + open().Size().x * 0.45f, middle.y, 300);
        CampSkillClarify2 probe(*cell, 1, 1);
        const std::vector<CampCell*> near = probe.GetNearCellsList(*cell, true, CampSkillClarify2::FIND_OFFSET);
        const auto seen = std::ranges::count_if(near, isInSight);
        if (seen > 0 && seen < static_cast<std::ptrdiff_t>(near.size())) {
            origin = cell;
            break;
        }
    }
    ASSERT_TRUE(origin) << "no view leaves some of the nearest dead cells out of sight";
    // Sixteen orbs of one point each, spent on the cells they reach.
    skills.Add<CampSkillClarify2>(*origin, 16, 16).FinishNow();
    for (const CampCell* cell : dead) {
        if (cell->HealRealCnt() > 0) EXPECT_TRUE(isInSight(cell)) << cell->PosX() << ", " << cell->PosY();
    }
}

// The power left over once a cell is healed goes on to one of the dead cells nearest to that one, and of those too to
// one that shows: here the orb heals the one grey cell beside the spark's, and what it has left goes on to two cells
// that lie as near, one in sight and one out of it.
TEST_F(HealInFlightTest, ThePowerThatTravelsOnGoesToADeadCellInSight) {
    const std::vector<CampCell*> land = DeadLand(1, [](CampCellData& record) { record.SetRequiredHeal(false); });
    const auto need = [](CampCell& cell, int points) {
        CampCellData& record = *cell.Celldata();
        record.SetRequiredHeal(true);
        record.SetRequiredHealCount(points);
        record.SetCurrentHeal(0);
        cell.ApplyData();
    };
    const auto isInSight = [](const CampCell* cell) {
        return HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect())
            .Contains(Vec2(cell->DisplayPos()) + CampEngine::CellMiddle);
    };
    // Open land, grey or not.
    const auto cellAt = [](Vec2Int at) -> CampCell* {
        CampCell* cell = CampEngine::GetCamp()->GetCell(at);
        return cell && cell->Celldata() && !cell->Isdummy() && !cell->IsLocked() ? cell : nullptr;
    };
    // The spark's cell, the grey cell beside it (the only one within its nearest ring), and two grey cells two steps
    // from that one, in a view that shows the first and one of the two.
    const std::vector<CampCell*> otherDead = CampEngine::GetCamp()->FineDeathUnlockedCell();
    CampCell *origin = nullptr, *first = nullptr, *shown = nullptr, *hidden = nullptr;
    for (CampCell* cell : land) {
        for (const Vec2Int step : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
            CampCell* beside = cellAt(cell->Pos() + step);
            CampCell* ahead = cellAt(cell->Pos() + 3 * step);
            CampCell* across = cellAt(cell->Pos() + step + 2 * Vec2Int(-step.y, step.x));
            if (!beside || !ahead || !across) continue;
            // No other grey land near enough to take a share.
            const Vec2Int at = beside->Pos();
            if (std::ranges::any_of(otherDead, [at](const CampCell* dead) {
                    const Vec2Int d = dead->Pos() - at;
                    return d.x * d.x + d.y * d.y < 16;
                })) {
                continue;
            }
            const Vec2 middle = Vec2(beside->DisplayPos()) + CampEngine::CellMiddle;
            for (int dx = -400; dx <= 400 && !origin; dx += 50) {
                for (int dy = -400; dy <= 400 && !origin; dy += 50) {
                    CampEngine::SetWorldCameraModuleProperty(middle.x + static_cast<float>(dx),
                                                             middle.y + static_cast<float>(dy), 300);
                    if (!isInSight(beside) || isInSight(ahead) == isInSight(across)) continue;
                    origin = cell;
                    first = beside;
                    shown = isInSight(ahead) ? ahead : across;
                    hidden = isInSight(ahead) ? across : ahead;
                }
            }
            if (origin) break;
        }
        if (origin) break;
    }
    ASSERT_TRUE(origin) << "no view shows one of the two cells that the power goes on to";
    // Ten points: one heals the first cell, and the nine left go on as orbs of 4, 4 and 1.
    for (int round = 0; round < 6; ++round) {
        need(*first, 1);
        need(*shown, 40);
        need(*hidden, 40);
        CampEngine::Mod_SkillMgr().Add<CampSkillClarify2>(*origin, 10, 1).FinishNow();
        EXPECT_EQ(first->HealRealCnt(), 1);
        EXPECT_EQ(shown->HealRealCnt(), 9) << "round " << round;
        EXPECT_EQ(hidden->HealRealCnt(), 0) << "round " << round;
    }
}

// Orbs never go to a bonus island's land under its cloud. A Life Spark tapped while that is the only dead land keeps
// its place and says why, as it does with no dead land at all, rather than being spent on orbs that nobody throws.
TEST_F(HealInFlightTest, ASparkWithOnlyDeadLandThatOrbsNeverReachStaysAndSaysSo) {
    const std::vector<CampCell*> dead = DeadLand(1, [](CampCellData& record) {
        record.SetBonusMissionCell(true);
        record.SetCloudUnlockSequence(1);
    });
    ASSERT_FALSE(dead.empty());
    ASSERT_FALSE(CampEngine::GetCamp()->FineDeathUnlockedCell().empty()) << "the land still asks for heal";
    const CampCell* spot = nullptr;
    for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (cell->IsEmptyAndActive()) {
            spot = cell;
            break;
        }
    }
    ASSERT_TRUE(spot);
    Drive(
        fmt::format("set-value consume_confirm 0\nput {0} {1} {2}\nlook-at-cell {0} {1} 450\nwait 1\ntap-cell {0} {1}\n"
                    "wait 0.5",
                    spot->PosX(), spot->PosY(), Spark));
    Drive(fmt::format("expect-cell {} {} {}", spot->PosX(), spot->PosY(), Spark));
    Drive(
        "expect-text screenToastMessage No dead land to heal just now. Keep it for later, or throw it away if you need "
        "the room.\nexpect errors == 0");
}

// An orb comes to the middle of the dead cell it heals and circles over what stands there, not about the cell's corner
// beside it; it sets out from the middle of the spark's cell.
TEST_F(HealInFlightTest, AnOrbSetsOutFromAndCirclesOverTheMiddlesOfItsCells) {
    constexpr float OrbitReach = 30;
    const std::vector<CampCell*> dead = DeadLand(1, [](CampCellData& record) {
        record.SetRequiredHeal(true);
        record.SetRequiredHealCount(40);
        record.SetCurrentHeal(0);
    });
    const auto middle = [](const CampCell& cell) { return Vec2(cell.DisplayPos()) + CampEngine::CellMiddle; };
    const auto origin = std::ranges::find_if(dead, [](const CampCell* cell) { return !cell->IsCompleteDead(); });
    ASSERT_NE(origin, dead.end());
    auto& heal = CampEngine::Mod_SkillMgr().Add<CampSkillClarify2>(**origin, 20, 1);
    ASSERT_EQ(heal.Orbs().size(), 1u);
    const CampSkillClarify2::ClarifyOrb& orb = *heal.Orbs().front();
    ASSERT_TRUE(orb.effectcontainer);
    const auto at = [&] { return Vec2(orb.effectcontainer.Object().Position()); };
    EXPECT_LT(glm::distance(at(), middle(**origin)), 1);
    for (int step = 0; step < 100 && !orb.requiredsplit; ++step) Drive("wait 0.1");
    ASSERT_TRUE(orb.requiredsplit) << "the orb never came to pour into its cell";
    const CampCell& target = *orb.targetcell;
    for (int step = 0; step < 5 && !orb.isdone; ++step) {
        EXPECT_LT(glm::distance(at(), middle(target)), OrbitReach);
        Drive("wait 0.05");
    }
}
