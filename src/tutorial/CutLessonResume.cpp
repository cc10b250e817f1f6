// Bringing back a lesson that a restart cut short: its opening talk, the guided merge it had reached, or the arrow it
// had up, once the main camp stands again. What was left half done on the board decides where it picks up.
#include <algorithm>
#include <array>
#include <span>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "tutorial/MissionLessonSteps.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/dialogue/PopupDialogue.h"

namespace {

using namespace MissionLessons;
using Quillmara::UI::Dialogue::DialogueType;
using enum eTutorialType;

/// What a restart brings back is looked at once the camp stands.
constexpr float LookAfterLoadSeconds = 0.2f;

/// Whether a guided merge can still be made as its hand shows it: its cells hold one kind of object, and where the
/// hand drops is free or one of them.
template <std::size_t Count>
bool StandsReady(const std::array<Vec2Int, Count>& cells, Vec2Int to) {
    const int id = IdOn(cells.front());
    return id != 0 && std::ranges::all_of(cells, [id](Vec2Int at) { return IdOn(at) == id; }) &&
           (IdOn(to) == 0 || std::ranges::count(cells, to) != 0);
}

}  // namespace

std::span<const ModuleTutorialManager::OpeningTalk> ModuleTutorialManager::OpeningTalks() {
    // Mission 2's talk comes back with its merges. Mission 4's talk follows its merge of five, and its first step
    // goes to that talk at once when the five have merged.
    static constexpr OpeningTalk Talks[] = {
        {3, TUTORIALMISSION3, DialogueType::Harvest, &ModuleTutorialManager::ShowTutorial3},
        {4, TUTORIALMISSION4_0, DialogueType::Tutorial_Start_4, &ModuleTutorialManager::StartTutorialMission4},
        {5, TUTORIALMISSION5, DialogueType::Tutorial_Start_5, &ModuleTutorialManager::ShowTutorialMission5},
        {6, TUTORIALMISSION6, DialogueType::Tutorial_Start_6, &ModuleTutorialManager::ShowTutorialPopupMission6},
        {7, TUTORIALMISSION7, DialogueType::Tutorial_Start_7, &ModuleTutorialManager::ShowTutorialPopupMission7},
        {8, TUTORIALMISSION8, DialogueType::Tutorial_Start_8, &ModuleTutorialManager::ShowTutorialPopupMission8},
        {9, TUTORIALMISSION9, DialogueType::Tutorial_Start_9, &ModuleTutorialManager::ShowTutorialPopup9},
        {10, TUTORIALMISSION10, DialogueType::Tutorial_Start_10, &ModuleTutorialManager::ShowTutorialPopupMission10_1},
    };
    return Talks;
}

bool ModuleTutorialManager::ResumeCutLesson() {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return false;
    if (ResumeOpeningTalk()) return true;
    switch (Global::DataMgr().MissionLevel()) {
        case 1:
            // The first lesson is marked as its talk closes, but it starts only as the island rises: a quit during
            // the talk leaves an island that has risen, and the lesson comes again while its eggs wait unmerged.
            if (IsTutorialDone(TUTORIALMISSION1) || !StandsReady(FirstEggs, FirstEggsMergeCell)) return false;
            StartMission1Tutorial();
            return true;
        case 2: {
            if (!IsTutorialDone(TUTORIALMISSION2) || IsTutorialDone(TUTORIALMISSION2CLEAR)) return false;
            // The first of the three merges that still stands ready is where the lesson was; with none made yet, it
            // starts again from its talk.
            using StepFn = void (ModuleTutorialManager::*)();
            constexpr StepFn Steps[] = {&ModuleTutorialManager::ShowTutorialPopupMission2,
                                        &ModuleTutorialManager::ShowTutorialAnimation2_2,
                                        &ModuleTutorialManager::ShowTutorialAnimation2_3};
            for (std::size_t merge = 0; merge < std::size(Mission2Merges); ++merge) {
                if (!StandsReady(Mission2Merges[merge].lit, Mission2Merges[merge].to)) continue;
                PlayOrQueue({TUTORIALMISSION2, CampGuard::NotInEventCamp, Marking::UpFront}, Step(Steps[merge]));
                return true;
            }
            return false;
        }
        case 5: {
            const auto noted = Global::DataMgr().KeyValuePair()->TryGetValue(StatueArrowKey);
            if (!noted || noted->empty() || !IsTutorialDone(TUTORIALAREA01_0)) return false;
            bool isShown = false;
            for (const auto& statue :
                 CampEngine::GetCampObjectsFromChainType(eChainType::FORGOTTEN_STATUE, StatueLevel, false)) {
                if (!statue || !statue->Campcell() || statue->IsArrowGuideShown()) continue;
                HideTreeAndOrbGuides();
                CampEngine::Mod_CampMgr().ShowArrowFollowedFromTheEdge(statue);
                // The camp may open on a view that leaves the statue out; the line below asks for a tap on it.
                if (!isShown) {
                    const Vec2Int cell = statue->Campcell()->Pos();
                    Tweens::DelayedCall(LookAfterLoadSeconds, {this, [cell] { Focus(cell); }}).InRealTime();
                }
                isShown = true;
            }
            return isShown;
        }
        case 8: return ResumeFirstChestTalk();
        default: return ResumeGreyMerge();
    }
}
