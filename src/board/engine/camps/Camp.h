#pragma once

#include <memory>
#include <vector>

#include "base/OrderedMap.h"
#include "board/engine/camps/CampBase.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"

class Dice;
class MissionIsland;
class MissionIslandAuto;
class Module_missionAngel;
struct ClusterCellSpec;
struct CampMissionData;
struct LevelTemplateCluster;
struct LevelTemplateSpec;
struct MissionSpec;

/// The main camp: its grid, and the mission island in progress.
///
/// One island stands at a time. It rises from a designed mission or, once those have run out, from a level template
/// filled to suit what the player owns. Heals, merges and placed bubbles ask whether it is done; then the angel shows,
/// and her touch (or a wait) purifies the island, pays its rewards and raises the mission level. The next island
/// rises after a cool time, which outlives a restart as a stored moment.
class Camp final : public CampBase {
public:
    using ClusterList = std::vector<std::shared_ptr<LevelTemplateCluster>>;

    /// What her going says: that the player's tap sent the island home, or that she did it of herself and nothing of
    /// it is lost for want of a tap.
    static constexpr int SentHomeByYourTouchText = 511821;
    static constexpr int SentHomeByHerselfText = 511822;
    /// A tap while the words on the nappers that her coming woke are still read: it says both.
    static constexpr int SentHomeByYourTouchWithTheWokenText = 511823;
    /// A tap on her while she still comes down does not count: it says so, and when it will.
    static constexpr int StillComingDownText = 511970;
    /// A tap on her while she already rises of herself, her wait over, comes too late: it says she is on her way and
    /// that nothing is lost, and those words stand in for the ones her going would say.
    static constexpr int TooLateForATapText = 512045;

    Camp();
    ~Camp() override;

    void Release() override;
    /// Shows which areas the creatures' power opens, and how near the next ones are.
    void OnTotalCreaturePowerChanged() override;

    /// From the moment an island is found complete until its clear effect has played. Popups elsewhere wait for it.
    bool IsClearMissionEffect() const { return _isClearMissionEffect; }

    bool IsInitMission() const { return _missionIsland != nullptr; }
    /// From the moment the island is found healed until the angel's touch has taken it away.
    bool IsMissionIslandHealed() const;
    /// Healed, and the angel's touch is still to come: what follows the clear, her coming, is not over yet.
    bool IsAngelStillToCome() const { return _isClearMission && !_isPurifying; }
    /// Null while none stands.
    MissionIsland* CurrentMissionIsland() const { return _missionIsland.get(); }

    void StartMission(bool isBonusMission);
    /// Clears the island, and starts one afresh.
    void RestartMission(bool isBonusMission);
    void ClearMission();
    /// Only for the island of that uid.
    void DeleteMission(int missionuid);

    /// Both rebuild the saved island at load.
    void LoadPresetMission(std::shared_ptr<CampMissionData> record, std::shared_ptr<MissionSpec> spec);
    void LoadAutoMission(std::shared_ptr<CampMissionData> record, std::shared_ptr<LevelTemplateSpec> levelTemplate);

    /// The opening lesson of the current mission level, which plays as its island has risen; a played one is passed
    /// over.
    static void StartMissionLesson();

    void SetWaitingForNextMission();
    void SetNextMissionDelay(float seconds);
    static float GetMissionCoolTime();
    void NextMissionTimerDone();

    void CheckMissionIslandComplete();
    /// The second lesson ends with its tree, wherever it is made.
    void CheckMissionIslandCompleteByMerge(eChainType chainType, int level, Vec3 displayPos);
    /// The first lesson ends with its tree, wherever it is put down.
    void CheckMissionIslandCompleteByFloatingObject(const std::vector<Handle<CampObjectBase>>& relocateds,
                                                    Vec3 displayPos);
    /// A healed island whose lesson still waits for its tree of life is complete once the tree comes down from a
    /// bubble.
    void CheckMissionIslandCompleteByLanding();
    /// On a bonus island, lifts the next wave of clouds once everything in the open is healed.
    void CheckMissionCloudState();

    void MissionClear(Vec3 angelPos, int cellIdx, float delay);
    /// A tap on the angel, or the automatic touch.
    void OnTouchAngel(bool isTouch);
    void StopAutoTouchAngelCoroutine();
    /// The player asked, in a window over the board, for what waits until the clear is over: they are told why the
    /// press waits.
    void SayTheClearStillPlays();
    /// Her own touch is near: she shows it.
    void AngelAboutToAct();

    /// The healing that a generated island asks for: what the orbs of the player's best tree give, merged up.
    int DetermineRequiredHealAmount() const;
    static int CalcuateTotalHealAmountByMerge(int currentLevel, int count);

    static bool IsMissionCell(int missionID, const CampCell* cell);
    static bool IsMissioncellNullorEmpty(const CampCell* cell);

    // Generating an island from a level template, in this order, into one growing list of made cells.
    void GenerateEmptyCluster(int templateID, const LevelTemplateCluster* cluster, CellList& cells);
    void GenerateNormalCluster(int templateID, const OrderedMap<int, ClusterList>& groups, CellList& cells);
    void GenerateRewardCluster(int templateID, const ClusterList& clusters, CellList& cells);
    void GenerateQuestCluster(int templateID, const ClusterList& clusters, CellList& cells);
    void GenerateStartCluster(int templateID, const ClusterList& clusters, CellList& cells, int& totalHealAmount);

    /// `cellcount` statue pieces whose scores add up to a random total, where the pieces allow it.
    static std::vector<int> GetListQuestObjects(int cellcount);
    static Dice GetQuestObjectDice(int minscore, int maxscore);
    static int GetQuestObjectScore(int objectID);
    /// A dead cell's share of the heal budget, rounded down to tens and never below 10.
    static int RescaleRequiredHeal(int budget, int energySum, int energy);

private:
    void ClearMissionArea();
    void StartPresetMission(int level, const std::shared_ptr<MissionSpec>& spec);
    bool StartAutoGeneratedMission(int level, int templateID);
    void CreateMissionIsland(int uid, std::shared_ptr<MissionSpec> spec, std::shared_ptr<CampMissionData> record);
    MissionIslandAuto& CreateAutoMissionIsland(int uid, int templateID, std::shared_ptr<LevelTemplateSpec> spec,
                                               std::shared_ptr<CampMissionData> record);
    CellList MakeMissionCellData(const MissionSpec& spec, int level);
    void PlacePresetObjects(const MissionSpec& spec);
    /// The clusters, the template's facts and the rise: the whole of a generated island.
    void GenerateAutoIsland(MissionIslandAuto& island, bool reportNoCells);
    void CheckMissionValidation(const CellList& cells);
    static bool IsCompromisedCellData(const CampCell& cell);
    void InitMissionComplete(CellList cells);
    void CompleteRaisingMissionIslande();
    void StartNextMissionTimer(float seconds);

    CampCell* SetClusterCell(int templateID, const ClusterCellSpec& spec, CellList& cells);
    /// Fills a cell as a cell of the island in progress.
    void FillMissionCellRecord(CampCell& cell, int areaid, int cellID, int energy, int cloudSequence);
    static void GenerateObjectIntoClusterCell(int objectID, CampCell* cell);
    void PopulateClusterWithSingleObject(int templateID, int objectID, const std::vector<ClusterCellSpec>& specs,
                                         CellList& cells);
    void GenerateIndependentNormalCluster(int templateID, const LevelTemplateCluster& cluster, CellList& cells);
    void GenerateChainNormalClusters(int templateID, const ClusterList& clusters, CellList& cells,
                                     std::vector<int>& listChainIDUsed);

    /// Completing the island, by the heal check or by a lesson's tree.
    void ClearByShortcut(Vec3 displayPos);
    Routine OnAutoTouchAngel(float delay);
    void OnPurifyComplete();
    void SayWhoSentTheIslandHome(const Handle<Module_missionAngel>& angel, bool isTouch);
    static void KeepTheWordsOffTheBubblesGoingHome(std::size_t bubblesBefore);
    Routine SayOnceSheHasGone(Handle<Module_missionAngel> angel);
    void SayTooLateForATap();
    void SayStillComingDown();
    void PlaceWoodSign(CampCell* origin);
    void CheckFirebaseLogOnTutorial() const;
    void CheckClearTutorial() const;

    bool _isClearMissionEffect = false;
    std::unique_ptr<MissionIsland> _missionIsland;
    Tween _nextMissionDelayTween;
    int _angelCellIdx = 0;
    bool _isClearMission = false;
    bool _isCompleteShowAngel = false;
    /// From the angel's touch until the island is cleared: nothing may find it complete again meanwhile.
    bool _isPurifying = false;
    RoutineHandle _autoTouchAngleCoroutine;
    /// Her own touch's words, held until her figure has gone.
    RoutineHandle _sayingSheWent;
    /// The sounds and the end of the island's rise.
    Owner _raising;
};
