#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/CreatureCampRepair.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lessons/TutorialType.h"
#include "board/engine/services/EventCampPopups.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConst.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/SUserData.h"

namespace {

constexpr int FirstCreatureChain = 5002;
constexpr int Mission5Chain = 5001;
/// The chains that point a player of mission 8 at a mana stone, in the order in which they are looked for.
constexpr Vec2Int ManaStoneHintCell{8, 10};
constexpr int ManaStoneHintChain = 4202;
constexpr int ManaStoneHintLevel = 9;
constexpr int ManaStoneSeedChain = 9951;
constexpr float HintCameraSize = 500;
/// How long into a restarted eighth mission the view turns to what is left to do.
constexpr float ManaStonePointDelay = 2;

constexpr char LandPatchKey[] = "CheckExpansionCreatureCampArea_LatestAppVersionCode";
constexpr char DioramaClearKey[] = "CheckDioramaClearPatch";
constexpr char DioramaClearKeyAgain[] = "CheckDioramaClearPatch_v2";
constexpr char DioramaPositionKey[] = "CheckDioramaQuestObject";
constexpr char DioramaQuestKey[] = "CheckDioramaQuestObject_2";
/// The one player whose saved state takes the diorama clear patch a second time. None in this build.
constexpr int DioramaClearAgainUID = 0;

const std::vector<std::vector<int>> DioramaGroups = {
    {3001, 3002, 3003}, {3004, 3005, 3006}, {3007, 3008, 3009}, {3010, 3011}};
const char* const DioramaGroupLogs[] = {"디오라마1번섬 체크", "디오라마2번섬 체크", "디오라마3번섬 체크",
                                        "디오라마4번섬 체크"};

void FocusCamera(Vec3 at) {
    CampEngine::SetCameraFocusOnPoint(0.3f, 0.3f, at.x, at.y, HintCameraSize);
}

/// The saved store of the patch keys, or null when the game is not far enough up for the creature camp's checks.
MPKeyValuePair* CreatureCampKeys() {
    if (CampEngine::CurrentCampType() != eCampType::SUB_CREATURE || !Global::Registered()) return nullptr;
    return Global::DataMgr().KeyValuePair().get();
}

/// Whether the objects make one group of side-by-side neighbours, as the magnet leaves what it gathers.
bool StandTogether(const std::vector<Handle<CampObjectBase>>& objects) {
    std::vector<Vec2Int> apart;
    for (const Handle<CampObjectBase>& object : objects) {
        if (!object || !object->Campcell()) return false;
        apart.push_back(object->Campcell()->Pos());
    }
    std::vector<Vec2Int> joined{apart.back()};
    apart.pop_back();
    for (std::size_t next = 0; next < joined.size(); ++next) {
        const Vec2Int at = joined[next];
        const auto neighbours = std::ranges::partition(apart, [at](Vec2Int cell) {
            const Vec2Int offset = cell - at;
            return std::abs(offset.x) + std::abs(offset.y) != 1;
        });
        joined.insert(joined.end(), neighbours.begin(), neighbours.end());
        apart.erase(neighbours.begin(), neighbours.end());
    }
    return apart.empty();
}

bool IsKeySet(MPKeyValuePair& keys, std::string_view key) {
    int value = 0;
    return keys.TryGetValue(key, value, 0) && value != 0;
}

}  // namespace

// The main camp: resume what an interruption of the first sessions skipped.

void ModuleCampManager::CheckTutorialInterrupted() {
    CampBase* camp = GetCamp();
    if (!camp) return;
    auto& tutorials = BoardTutorial::Running();
    auto& data = Global::DataMgr();
    const eCampType type = CampEngine::CurrentCampType();

    CampObjectBase::ShowFindingArrowsAgain();

    // A quit while the island rose skips its opening lesson, which plays as the rise ends. Without the second
    // mission's, its first tree cannot even be picked up.
    if (const Camp* main = GetMainCamp(); data.MissionLevel() >= 2 && main && main->IsInitMission()) {
        Tweens::DelayedCall(0.2f, {this, [] { Camp::StartMissionLesson(); }});
    }

    switch (data.MissionLevel()) {
        case 1: {
            if (tutorials.ResumeCutLesson()) return;
            const bool areaOpen = data.IsAreaUnlocked(type, 0);
            if (!CampEngine::Mod_CreatureMgr().GetRoruzes(FirstCreatureChain).empty() && !areaOpen) {
                tutorials.StartCreatureTutorial();
                return;
            }
            if (!areaOpen) return;
            auto& floating = CampEngine::Mod_FloatingObjectMgr();
            if (!floating.GetFloatingListByType(eChainType::TREE_OF_LIFE).empty()) return;
            if (!camp->GetAllObjects(eChainType::TREE_OF_LIFE, 0).empty()) return;
            const Handle<CampObjectBase> tree = CampEngine::Mod_ObjectFct().Make(GameConst::TUTORIAL_LIFE_OF_TREE_1);
            if (!tree) return;
            const Vec3 place = CampEngine::CellPositionToWorldPosition(15, 14);
            if (const auto bubble = floating.SpawnExceptionMakeBubble(tree, 0, place)) bubble->SetTutorialArrow(true);
            CampEngine::Mod_SkillMgr().AddCampFX("EffObjectPurchased", 8, place);
            return;
        }
        case 2: tutorials.ResumeCutLesson(); return;
        case 3:
            if (!tutorials.ResumeCutLesson()) tutorials.ResumeTutorialObserver();
            return;
        case 4:
            // A lesson that comes again starts the watch at its end.
            if (!tutorials.ResumeCutLesson()) tutorials.ResumeTutorialObserver();
            return;
        case 5: {
            tutorials.ResumeTutorialObserver();
            if (tutorials.IsTutorialDone(eTutorialType::TUTORIALMISSION5_2)) {
                if (!data.IsAreaUnlocked(type, 1)) {
                    OpenCampArea(1, 0);
                } else if (!tutorials.IsTutorialDone(eTutorialType::TUTORIALAREA01_0)) {
                    // A quit while the area's clouds cleared kept the area open and lost its talk, which leads to
                    // the statue and gives back the board.
                    Tweens::DelayedCall(0.2f,
                                        {this, [] { BoardTutorial::Running().StartArea1RevealCompleteTutorial(); }});
                } else {
                    tutorials.ResumeCutLesson();
                }
                return;
            }
            // The mission's talk, cut by the quit, comes again and leads to the magnet itself.
            if (tutorials.ResumeCutLesson()) return;
            const auto seedlings = CampEngine::GetCampObjects(Mission5Chain, 1, false);
            if (seedlings.empty()) return;
            // Before its talk, the mission's own lesson is still to come and leads to the magnet. Eggs that still
            // stand apart were never gathered: the magnet is taught again rather than used for the player.
            if (!tutorials.IsTutorialDone(eTutorialType::TUTORIALMISSION5)) return;
            if (!StandTogether(seedlings)) {
                tutorials.ResumeMagnetLesson();
                return;
            }
            GatherObject(seedlings);
            Tweens::DelayedCall(0.2f, {this, [] { BoardTutorial::Running().StartMission5_2Tutorial(); }});
            return;
        }
        case 8:
            // The mission's talk, when it comes again, points at the parcels as it closes. Without it, the look at
            // what is left to do comes a while into the game, when the player may already be tapping: it waits for
            // their taps to pause, or it moves the view from under the finger.
            if (!tutorials.ResumeCutLesson()) {
                Tweens::DelayedCall(ManaStonePointDelay, {this, [this] {
                                                              CampEngine::Mod_CameraMgr().AfterTapsPause(
                                                                  {this, &ModuleCampManager::PointAtManaStone});
                                                          }});
            }
            return;
        default: tutorials.ResumeCutLesson(); return;
    }
}

void ModuleCampManager::PointAtManaStone() {
    if (ChestIslandManager::Instance().IsCompleted()) {
        if (const CampCell* cell = CampEngine::GetCampCell(ManaStoneHintCell.x, ManaStoneHintCell.y)) {
            FocusCamera(cell->DisplayPos());
        }
        return PointToFullChest();
    }
    auto found = CampEngine::GetCampObjects(ManaStoneHintChain, ManaStoneHintLevel, false);
    if (found.empty()) found = CampEngine::GetCampObjects(ManaStoneSeedChain, 1, false);
    if (found.empty()) {
        const auto bubbles = CampEngine::Mod_FloatingObjectMgr().GetFloatingListByType(eChainType::MANA_STONE);
        if (!bubbles.empty()) {
            bubbles.front()->SetTutorialArrow(true);
            FocusCamera(bubbles.front()->Position());
            return;
        }
        found = CampEngine::GetCampObjectsFromChainType(eChainType::MANA_STONE, 1, false);
    }
    if (found.empty() || !found.front()) return;
    found.front()->ShowArrowGuid();
    if (const CampCell* cell = found.front()->Campcell()) FocusCamera(cell->DisplayPos());
}

void ModuleCampManager::CheckPlayerBeforeCompleteTutorial() {
    _checkPlayer.Dispose();
    if (Global::DataMgr().MissionLevel() <= 5) StartIdleWatch();
}

// The creature camp: once-only repairs of what older versions saved.

void ModuleCampManager::CheckExpansionCreatureCampArea() {
    MPKeyValuePair* keys = CreatureCampKeys();
    if (!keys) return;
    int stored = 0;
    keys->TryGetValue(LandPatchKey, stored, 0);
    const int current = GameConfig::BUNDLE_VERSION_CODE();
    if (stored < current) CreatureCampRepair::DoLandPatch(LandPatchKey, current);
}

void ModuleCampManager::CheckDioramaClearPatch() {
    MPKeyValuePair* keys = CreatureCampKeys();
    if (!keys) return;
    const bool again = DioramaClearAgainUID != 0 && GameConfig::QX_UID == DioramaClearAgainUID;
    const std::string_view key = again ? DioramaClearKeyAgain : DioramaClearKey;
    if (IsKeySet(*keys, key)) {
        SRLog::LogError("CheckDioramaClearPatch is DONE!");
        return;
    }
    keys->SetValue(key, "1");
    CheckDioramaGroup(0);
}

void ModuleCampManager::CheckDioramaGroup(size_t group) {
    SRLog::LogError(DioramaGroupLogs[group]);
    Callback<> next;
    if (group + 1 < DioramaGroups.size()) next = {this, [this, group] { CheckDioramaGroup(group + 1); }};
    DioramaClearPatch(DioramaGroups[group], std::move(next));
}

void ModuleCampManager::DioramaClearPatch(const std::vector<int>& areaIDs, Callback<> callbackNext) {
    auto& specs = Global::SpecMgr();
    const auto saved = Global::DataMgr().CurSubCreatureCampData();
    if (!saved) return callbackNext();

    for (const int areaID : areaIDs) {
        const auto diorama = specs.TryGetDioramaSpec(areaID);
        if (diorama && saved->IsOpenDioramaArea(areaID)) saved->SetDioramaArea(diorama->ID, areaID);
    }
    if (!saved->IsAllOpenDioramaArea(areaIDs) || saved->IsClearDioramaPatch(areaIDs)) return callbackNext();

    for (const int areaID : areaIDs) {
        const auto diorama = specs.TryGetDioramaSpec(areaID);
        CreatureCamp* camp = GetCreatureCamp();
        if (!diorama || !camp) continue;
        int silhouettes = 0;
        for (const int dioramaArea : diorama->AreaIDs) silhouettes += camp->GetShilhouetteCount(dioramaArea);
        if (silhouettes != 0 || !saved->IsCompleteDioramaArea(diorama->ID)) continue;

        camp->DioramaClear(areaIDs);
        std::vector<EventReward> rewards;
        for (const int objectID : diorama->Rewards) {
            const auto same = std::ranges::find(rewards, objectID, &EventReward::RewardObjectID);
            if (same != rewards.end()) {
                ++same->Count;
            } else {
                rewards.push_back({objectID, 1});
            }
        }
        if (EventCampPopups* const popups = ServiceSlot<EventCampPopups>::Get()) {
            popups->ShowRewards(std::move(rewards), std::move(callbackNext));
        }
        return;
    }
    // No diorama of the group is complete: the later groups wait for a new saved state.
}

void ModuleCampManager::CheckDioramaQuestObject() {
    MPKeyValuePair* keys = CreatureCampKeys();
    if (!keys || IsKeySet(*keys, DioramaPositionKey) || !_creatureCamp) return;
    keys->SetValue(DioramaPositionKey, "1");
    CreatureCampRepair::CheckWrongPosForgottenStatue(*_creatureCamp);
    CreatureCampRepair::CheckWrongPosSilhouette(*_creatureCamp);
    CreatureCampRepair::CheckWrongPosCreatureStatue(*_creatureCamp);
}

void ModuleCampManager::CheckDioramaQuestValues() {
    MPKeyValuePair* keys = CreatureCampKeys();
    if (!keys || IsKeySet(*keys, DioramaQuestKey) || !_creatureCamp) return;
    keys->SetValue(DioramaQuestKey, "1");
    CreatureCampRepair::CheckWrongQuestForgottenStatue(*_creatureCamp);
}
