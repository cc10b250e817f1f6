// The lessons of missions 6 to 10 on the main camp, and the first collection from the chest island. Each starts when
// its island has risen and talks; some then guide the player's hand.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/events/Events.h"
#include "core/resources/E_Resource.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "tutorial/MissionLessonSteps.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/dialogue/PopupDialogue.h"

namespace {

using namespace MissionLessons;
using Quillmara::UI::Dialogue::DialogueType;
using enum eTutorialType;

constexpr int Mission7DoubleTapChain = 4015;
/// The bone pile's hand asks for one double tap: that is the whole of what it teaches.
constexpr int BonePileTaps = 1;
constexpr int Mission8ArrowChain = 4202;
constexpr int Mission8ArrowLevel = 9;
/// The two buds that mission 7's hand merges with the one it carries, on land that only a merge heals.
constexpr std::array<Vec2Int, 2> Mission7StuckCells{{{17, 17}, {17, 15}}};
/// Where mission 7's hand picks up the bud that it carries.
constexpr Vec2Int Mission7Mover{16, 16};
/// Where mission 10's hand carries its free sapling, to the four that stand stuck on land that only a merge heals.
constexpr Vec2Int Mission10MergeCell{21, 17};
constexpr std::array<Vec2Int, 4> Mission10StuckCells{{{22, 17}, {23, 17}, {21, 16}, {21, 15}}};
/// The land that mission 10's merge wakes: where it is made and the grey cells beside.
constexpr std::array<Vec2Int, 5> Mission10HealedCells{{Mission10MergeCell, Mission10StuckCells[0],
                                                       Mission10StuckCells[1], Mission10StuckCells[2],
                                                       Mission10StuckCells[3]}};
/// Where mission 10's hand picks up its free sapling.
constexpr Vec2Int Mission10Mover{20, 17};
/// Names the lesson of mission 7 or 10 whose talk after the guided merge has not yet closed.
constexpr char MergeTalkKey[] = "lesson_merge_talk";
/// The first chest taken from the chest island, while the talk that asks for a tap on it has not yet closed.
constexpr char FirstChestKey[] = "lesson_first_chest";
/// Set while mission 7's hand over the bone pile waits for its double tap.
constexpr char BonePileHandKey[] = "lesson_bone_pile_hand";
constexpr int BonePileMission = 7;
/// Three Life Sparks merge into a Life Droplet, the second level of their chain.
constexpr int DropletLevel = 2;
constexpr int FirstChestMission = 8;

MPKeyValuePair& Keys() {
    return *Global::DataMgr().KeyValuePair();
}

/// The bone piles that mission 7 asks the player to harvest.
std::vector<Handle<CampObjectBase>> BonePiles() {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return {};
    auto piles = CampEngine::GetCampObjects(Mission7DoubleTapChain, 0, false);
    std::erase_if(piles, [](const auto& pile) { return !pile; });
    return piles;
}

/// Whether land that the lesson's merge would heal is awake already.
template <std::size_t N>
bool IsAnyAwake(const std::array<Vec2Int, N>& cells) {
    return std::ranges::any_of(cells, [](Vec2Int at) {
        const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at);
        return cell && !cell->IsRequiredHeal();
    });
}

/// The cell of the chest given beside the island, the nearest of that kind to it; the island's own cell when the chest
/// went into a bubble there.
Vec2Int GivenChestCell(int chestObjID) {
    const auto campSpec = Global::SpecMgr().CampSpec();
    const Vec2Int island = campSpec ? campSpec->GetTreasureIslandAreaCoord() : Vec2Int{};
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return island;
    const auto distance = [island](const Handle<CampObjectBase>& chest) {
        const Vec2Int offset = chest->Campcell()->Pos() - island;
        return offset.x * offset.x + offset.y * offset.y;
    };
    const auto chests = camp->GetAllObjects(
        [chestObjID](const CampObjectBase& object) { return object.ObjectID() == chestObjID && object.Campcell(); });
    if (chests.empty()) return island;
    return std::ranges::min(chests, {}, distance)->Campcell()->Pos();
}

}  // namespace

void ModuleTutorialManager::TalkThenFinish(FtueType step, DialogueType dialogue) {
    Ftue(step);
    HoldBoardAndTalk(dialogue, Step(&ModuleTutorialManager::FinishTutorial));
}

void ModuleTutorialManager::StartMission6Tutorial() {
    const Script script{TUTORIALMISSION6, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopupMission6));
}

void ModuleTutorialManager::ShowTutorialPopupMission6() {
    Ftue(FtueType::FTUE_26);
    HoldBoardAndTalk(DialogueType::Tutorial_Start_6, {this, [this] {
                                                          ShowArrowedDroplets();
                                                          FinishTutorial();
                                                      }});
}

void ModuleTutorialManager::ShowArrowedDroplets() {
    // The talk tells of the droplet, and the bar then asks for a tap on the one under the arrow: the view moves or
    // widens just enough that it shows, wherever the player had left it.
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp || CampEngine::CurrentCampType() != eCampType::MAIN) return;
    // The arrow and its name stand above the droplet's cell, and show with it.
    std::optional<Rect> shown;
    for (const auto& droplet : camp->GetAllObjects([](const CampObjectBase& object) {
             return object.IsArrowGuideShown() && object.ConsumeType() == eConsumeType::ORB &&
                    object.Level() == DropletLevel;
         })) {
        const std::optional<Rect> marked = droplet->MarkedArea();
        if (!marked) continue;
        shown = shown ? shown->Including(marked->min).Including(marked->max) : *marked;
    }
    if (shown) KeepInSight(*shown);
}

void ModuleTutorialManager::StartMission7Tutorial() {
    const Script script{TUTORIALMISSION7, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopupMission7));
}

void ModuleTutorialManager::ShowTutorialPopupMission7() {
    CampEngine::SetStateSuspend();
    Focus({17, 16}, {this, [this] {
                         Ftue(FtueType::FTUE_28);
                         Talk(DialogueType::Tutorial_Start_7, Step(&ModuleTutorialManager::OnPopupMission7Closed));
                     }});
}

void ModuleTutorialManager::OnPopupMission7Closed() {
    // As on mission 10, the merge that the hand would show may be made already, as the island rose.
    if (IsAnyAwake(Mission7StuckCells)) {
        CampEngine::SetStateUnsuspended();
        _mission7Watch.RenewLife();
        Mission7_MergeEvent(QuestEvent(QuestType::HEAL_BY_MERGE));
        return;
    }
    // Harvesting rests while the hand shows, and comes back with the move: the bone pile is to be harvested next.
    // Off first, as a hand that cannot show ends at once.
    SetHarvest(false);
    HideTreeAndOrbGuides();
    // The bone pile's arrow would ask for a tap that the hand does not allow: the pile's turn comes after the merge.
    for (const auto& pile : BonePiles()) pile->RetireFindingArrow();
    GuideMove({Mission7Mover, Mission7StuckCells[0], Mission7StuckCells[1]}, Mission7Mover, {17, 16},
              E_Resource::TutorialAnimation_7, {this, [] { SetHarvest(true); }}, FocusSize);
    CampEngine::SetStateUnsuspended();
    WatchQuests(_mission7Watch, [this](const QuestEvent& event) { return Mission7_MergeEvent(event); });
}

bool ModuleTutorialManager::Mission7_MergeEvent(const QuestEvent& event) {
    if (event.questType != QuestType::HEAL_BY_MERGE) return false;
    NoteTalkAfterGreyMerge(TUTORIALMISSION7);
    TalkAfterMission7Merge();
    return true;
}

void ModuleTutorialManager::TalkAfterMission7Merge() {
    Ftue(FtueType::FTUE_29);
    // The merge was the player's own, and their next taps may follow it: the look at the healed land waits for them to
    // pause, or it would carry what they aim at from under the finger.
    ShowOnceTapsPause({this,
                       [this] {
                           Focus({16, 14}, {this, [this] {
                                                Ftue(FtueType::FTUE_30);
                                                Talk(DialogueType::Tutorial_Start_7_Merge,
                                                     {this, [this] {
                                                          Keys().RemoveKey(MergeTalkKey);
                                                          ShowBonePileHands();
                                                          EndLesson();
                                                      }});
                                            }});
                       }},
                      0, {});
}

void ModuleTutorialManager::NoteTalkAfterGreyMerge(eTutorialType lesson) {
    Keys().SetValue(MergeTalkKey, std::string(EnumName(lesson)));
}

bool ModuleTutorialManager::ResumeTalkAfterGreyMerge() {
    const auto noted = Keys().TryGetValue(MergeTalkKey);
    if (!noted) return false;
    const int mission = Global::DataMgr().MissionLevel();
    const bool isMission7 = mission == 7 && *noted == EnumName(TUTORIALMISSION7);
    const bool isMission10 = mission == 10 && *noted == EnumName(TUTORIALMISSION10);
    // A note left from a mission that is over has nothing more to bring back.
    if (!isMission7 && !isMission10) {
        Keys().RemoveKey(MergeTalkKey);
        return false;
    }
    const Script script{isMission7 ? TUTORIALMISSION7 : TUTORIALMISSION10, CampGuard::NotInEventCamp, Marking::UpFront};
    PlayOrQueue(script, isMission7 ? Step(&ModuleTutorialManager::TalkAfterMission7Merge)
                                   : Step(&ModuleTutorialManager::ResumeTalkAfterMission10Merge));
    return true;
}

void ModuleTutorialManager::ResumeTalkAfterMission10Merge() {
    // Mission 7's talk moves the view itself. This one was heard where the hand had left it, and the view that the
    // camp opens on may leave out the land that it cheers: it goes back there first.
    FocusShowing(Mission10MergeCell, {Mission10HealedCells.begin(), Mission10HealedCells.end()},
                 {this, [this] { TalkAfterMission10Merge(false); }});
}

void ModuleTutorialManager::ShowBonePileHands() {
    // The talk that ends here asks for a double tap on the pile: its hand comes now, alone over the pile, and goes
    // with the first double tap that sends a creature there.
    const auto piles = BonePiles();
    for (const auto& pile : piles) {
        pile->RetireFindingArrow();
        pile->ShowDoubleTabGuideGuid(BonePileTaps);
    }
    if (!piles.empty()) Keys().SetValue(BonePileHandKey, "1");
    // The lesson's looks are over and the view stays where they left it, save that the pile the talk has just asked
    // a double tap on must show: where it does not, the view moves or widens just enough, in a window of any shape.
    if (!piles.empty() && piles.front()->Campcell()) {
        const Vec2Int pile = piles.front()->Campcell()->Pos();
        KeepInSight(AreaOfCells(std::span(&pile, 1)));
    }
}

void ModuleTutorialManager::DoubleTapHandFollowed(const CampObjectBase& object) {
    if (object.ChainID() == Mission7DoubleTapChain) Keys().RemoveKey(BonePileHandKey);
}

bool ModuleTutorialManager::ResumeBonePileHands() {
    if (!Keys().TryGetValue(BonePileHandKey)) return false;
    if (Global::DataMgr().MissionLevel() != BonePileMission || BonePiles().empty()) {
        Keys().RemoveKey(BonePileHandKey);
        return false;
    }
    ShowBonePileHands();
    return true;
}

bool ModuleTutorialManager::ResumeGreyMerge() {
    if (ResumeTalkAfterGreyMerge() || ResumeBonePileHands()) return true;
    // The land that the merge heals still sleeps, and what the hand carries still stands where it starts: the hand
    // comes again as after the talk, which the player has heard.
    const auto isAhead = [this](eTutorialType lesson, const auto& stuckCells, Vec2Int mover) {
        return IsTutorialDone(lesson) && !IsAnyAwake(stuckCells) && IdOn(mover) != 0;
    };
    switch (Global::DataMgr().MissionLevel()) {
        case 7:
            if (!isAhead(TUTORIALMISSION7, Mission7StuckCells, Mission7Mover)) return false;
            PlayOrQueue({TUTORIALMISSION7, CampGuard::NotInEventCamp, Marking::UpFront},
                        {this, [this] {
                             // The step after the talk gives back the board that the talk held.
                             CampEngine::SetStateSuspend();
                             OnPopupMission7Closed();
                         }});
            return true;
        case 10:
            if (!isAhead(TUTORIALMISSION10, Mission10StuckCells, Mission10Mover)) return false;
            PlayOrQueue({TUTORIALMISSION10, CampGuard::NotInEventCamp, Marking::UpFront},
                        {this, [this] {
                             Focus(Mission10MergeCell, {this, [this] {
                                                            WatchQuests(_mission10Watch,
                                                                        [this](const QuestEvent& event) {
                                                                            return CheckHealByMergeOn10(event);
                                                                        });
                                                            CampEngine::SetStateSuspend();
                                                            OnMission10StartTalked();
                                                        }});
                         }});
            return true;
        default: return false;
    }
}

void ModuleTutorialManager::StartMission8Tutorial() {
    const Script script{TUTORIALMISSION8, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopupMission8));
}

void ModuleTutorialManager::ShowTutorialPopupMission8() {
    _isTutorialPlaying = true;
    Ftue(FtueType::FTUE_32);
    HoldBoardAndTalk(DialogueType::Tutorial_Start_8, Step(&ModuleTutorialManager::OnPopupMission8Closed));
}

void ModuleTutorialManager::OnPopupMission8Closed() {
    _isTutorialPlaying = false;
    CampEngine::SetStateUnsuspended();
    SetArrowMission8();
    ResumeTutorial();
}

void ModuleTutorialManager::SetArrowMission8() {
    const auto parcels = CampEngine::GetCampObjects(Mission8ArrowChain, Mission8ArrowLevel, false);
    for (const auto& parcel : parcels) {
        if (parcel) parcel->ShowArrowGuid();
    }
    if (!parcels.empty() && parcels.front() && parcels.front()->Campcell()) Focus(parcels.front()->Campcell()->Pos());
}

void ModuleTutorialManager::CollectChestIslandFirstTime(int chestObjID) {
    if (!Admit({TutorialChestIslandCollect, CampGuard::MainCampOnly, Marking::UpFront})) return;
    AppEventManager::Instance().SendTutorialManaStone(ManaStoneType::GetTheReward);
    if (Global::DataMgr().MissionLevel() != FirstChestMission) return;
    Keys().SetValue(FirstChestKey, std::to_string(chestObjID));
    TalkOfFirstChest(chestObjID);
}

void ModuleTutorialManager::TalkOfFirstChest(int chestObjID) {
    // The talk asks for a tap on the chest just given: the view goes where it stands beside the island, above the
    // talk's panel. The board is held from the moment the view is there, so that the chest is still shut when the
    // talk asks for that tap.
    const Vec2Int chest = GivenChestCell(chestObjID);
    FocusShowing(chest, {chest},
                 {this, [this, chest] {
                      // A bubble left resting over the cell that the chest came down on would hide it and
                      // take the tap that the talk asks for.
                      CampEngine::Mod_FloatingObjectMgr().MoveBubblesAsideFrom(AreaOfCells(std::span(&chest, 1)));
                      CampEngine::SetStateSuspend();
                      Talk(DialogueType::Tutorial_ConsumeManaStone, {this, [this] {
                                                                         Keys().RemoveKey(FirstChestKey);
                                                                         FinishTutorial();
                                                                     }});
                  }});
}

bool ModuleTutorialManager::ResumeFirstChestTalk() {
    int chestObjID = 0;
    if (!Keys().TryGetValue(FirstChestKey, chestObjID, 0)) return false;
    if (chestObjID == 0 || Global::DataMgr().MissionLevel() != FirstChestMission ||
        !IsTutorialDone(TutorialChestIslandCollect)) {
        Keys().RemoveKey(FirstChestKey);
        return false;
    }
    TalkOfFirstChest(chestObjID);
    return true;
}

void ModuleTutorialManager::StartMission9Tutorial() {
    const Script script{TUTORIALMISSION9, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopup9));
}

void ModuleTutorialManager::ShowTutorialPopup9() {
    TalkThenFinish(FtueType::FTUE_37, DialogueType::Tutorial_Start_9);
}

void ModuleTutorialManager::StartMission10Tutorial() {
    const Script script{TUTORIALMISSION10, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopupMission10_1));
}

void ModuleTutorialManager::ShowTutorialPopupMission10_1() {
    Focus(Mission10MergeCell,
          {this, [this] {
               CampEngine::SetStateSuspend();
               Ftue(FtueType::FTUE_39);
               Talk(DialogueType::Tutorial_Start_10, Step(&ModuleTutorialManager::OnMission10StartTalked));
               WatchQuests(_mission10Watch, [this](const QuestEvent& event) { return CheckHealByMergeOn10(event); });
           }});
}

void ModuleTutorialManager::OnMission10StartTalked() {
    CampEngine::SetStateUnsuspended();
    // The island is the player's from the moment it shows, a little before the lesson starts: the merge that the hand
    // would show may be made already. Its land is awake then, and the lesson goes on as after that merge rather than
    // holding the board to a move that is no longer there.
    if (IsAnyAwake(Mission10StuckCells)) {
        _mission10Watch.RenewLife();
        NoteTalkAfterGreyMerge(TUTORIALMISSION10);
        TalkAfterMission10Merge(false);
        return;
    }
    SetHarvest(false);
    HideTreeAndOrbGuides();
    GuideMove({Mission10Mover, Mission10StuckCells[0], Mission10StuckCells[1], Mission10StuckCells[2],
               Mission10StuckCells[3]},
              Mission10Mover, Mission10MergeCell, E_Resource::TutorialAnimation_10, {this, [] { SetHarvest(true); }},
              0);
}

bool ModuleTutorialManager::CheckHealByMergeOn10(const QuestEvent& event) {
    if (event.questType != QuestType::HEAL_BY_MERGE) return false;
    NoteTalkAfterGreyMerge(TUTORIALMISSION10);
    TalkAfterMission10Merge(true);
    return true;
}

void ModuleTutorialManager::TalkAfterMission10Merge(bool isAfterReward) {
    Ftue(FtueType::FTUE_40);
    Callback<> closed{this, [this] {
                          Keys().RemoveKey(MergeTalkKey);
                          FinishTutorial();
                      }};
    if (!isAfterReward) return HoldBoardAndTalk(DialogueType::Tutorial_HealByMerge_10, std::move(closed));
    TalkAfterReward(DialogueType::Tutorial_HealByMerge_10, std::move(closed), false, true);
}

void ModuleTutorialManager::StartMission10ClearTutorial() {
    const Script script{TUTORIALMISSION10CLEAR, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorial10Clear));
}

void ModuleTutorialManager::ShowTutorial10Clear() {
    Ftue(FtueType::FTUE_41);
    Talk(DialogueType::Tutorial_Clear_10, Step(&ModuleTutorialManager::EndLesson));
}
