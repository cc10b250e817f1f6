// The hint for a player who has nothing left to harvest: after a few seconds with no tree to harvest and no spark
// to spend, a tree of life calls for a double tap. It runs beside the lessons of missions 3 to 5 and waits while
// another lesson points somewhere.
#include <algorithm>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "engine/scene/Time.h"
#include "engine/streams/Timers.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "tutorial/MissionLessonSteps.h"
#include "tutorial/ModuleTutorialManager.h"

namespace {

using namespace MissionLessons;
using enum eTutorialType;

/// How long the trees wait with nothing to harvest and no spark to spend before one of them calls.
constexpr float IdleHintSeconds = 5;

}  // namespace

void ModuleTutorialManager::CheckDoubleTabEffectForTutorial3(bool onlyWholeInTheOpen) {
    const auto trees = TreesOfLife();
    if (std::ranges::any_of(trees, [](const auto& tree) { return tree->IsDoubleTabGuideShown(); })) return;
    using enum ModuleCampManager::HintReach;
    if (const Handle<CampObjectBase> tree =
            CampEngine::Mod_CampMgr().TreeForDoubleTapHint(onlyWholeInTheOpen ? InTheOpen : Anywhere)) {
        tree->ShowDoubleTabGuideGuid(1);
    }
}

void ModuleTutorialManager::ForgetStatueArrowOnceFollowed() {
    MPKeyValuePair& keys = *Global::DataMgr().KeyValuePair();
    const auto noted = keys.TryGetValue(StatueArrowKey);
    if (!noted || noted->empty()) return;
    const auto statues = CampEngine::GetCampObjectsFromChainType(eChainType::FORGOTTEN_STATUE, StatueLevel, false);
    if (std::ranges::none_of(statues, [](const auto& statue) { return statue && statue->IsArrowGuideShown(); })) {
        keys.RemoveKey(StatueArrowKey);
    }
}

void ModuleTutorialManager::ObservableTutorialToDoubleTab(int targetLevel) {
    _disposable.Dispose();
    _disposable = Streams::EveryFrame().Subscribe(this, [this, targetLevel](int) { WatchIdleTrees(targetLevel); });
}

void ModuleTutorialManager::ResumeTutorialObserver() {
    // The lessons that start this watch are marked as they start: a quit during their hand or talk leaves the player
    // with no lesson and, without this, with no hint but the one that waits for ten untouched seconds.
    const int level = Global::DataMgr().MissionLevel();
    const bool isWatched = (level == 3 && IsTutorialDone(TUTORIALMISSION3) && !IsTutorialDone(TUTORIALMISSION3CLEAR)) ||
                           (level == 4 && IsTutorialDone(TUTORIALMISSION4_0)) ||
                           (level == 5 && IsTutorialDone(TUTORIALAREA01_0));
    if (isWatched) ObservableTutorialToDoubleTab(level);
}

void ModuleTutorialManager::WatchIdleTrees(int targetLevel) {
    ForgetStatueArrowOnceFollowed();
    const auto trees = TreesOfLife();
    // Its hands ask for sparks to heal the mission's island: they go with the mission.
    if (Global::DataMgr().MissionLevel() != targetLevel) {
        for (const Handle<CampObjectBase>& tree : trees) tree->HideDoubleTabGuide();
        return _disposable.Dispose();
    }
    // The trees' call waits while another lesson points somewhere, and comes a full wait after it has gone; a healed
    // island has no grey land left for it. A hand already shown goes once no tree can answer it, as when every
    // creature lies down to nap, and comes a full wait after one can again.
    const bool isUnanswered = std::ranges::any_of(trees, [](const Handle<CampObjectBase>& tree) {
        return tree->IsDoubleTabGuideShown() &&
               (!tree->IsHarvestable() || !CampEngine::Mod_CreatureMgr().TryGetHarvestOrderTargetCreature(*tree));
    });
    if (IsAnotherMarkShowing() || CampEngine::Mod_CampMgr().IsMissionIslandHealed() || isUnanswered) {
        for (const Handle<CampObjectBase>& tree : trees) tree->HideDoubleTabGuide();
        _checkTime = 0;
        _disposableFlag = true;
        return;
    }
    const CampBase* camp = CampEngine::GetCamp();
    const bool canHarvest =
        !trees.empty() && (std::ranges::any_of(trees, [](const auto& tree) { return tree->GetHarvestCount() >= 1; }) ||
                           (camp && camp->GetLifeEssenceCount() >= 1));
    if (canHarvest) {
        for (const Handle<CampObjectBase>& tree : trees) tree->HideDoubleTabGuide();
        _checkTime = 0;
        _disposableFlag = true;
    } else if (!_disposableFlag) {
        _checkTime = 0;
        _disposableFlag = true;
    } else if ((_checkTime += Time::Delta()) >= IdleHintSeconds) {
        // A hand that would run under the HUD or off the screen waits for a view that shows it whole.
        CheckDoubleTabEffectForTutorial3(/*onlyWholeInTheOpen=*/true);
        _checkTime = 0;
    }
}
