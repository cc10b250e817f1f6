#pragma once

#include <deque>
#include <vector>

#include "board/extras/skills/CampSkillBase.h"
#include "data/specs/camps/CellData.h"

class CampCell;
enum class eAttachType;

/// What the skills that change one area of the board share. When it is set up, a skill writes the saved state of the
/// whole area at once; its steps then only show the cells, one every `DELAY_BETWEEN_HEALING`, in layout order.
class CampSkillAreaBase : public CampSkillBase {
public:
    float DELAY_BETWEEN_HEALING = 0.2f;

    /// Empty when every cell has been shown.
    CampCell* GetNextCell();
    /// Empties the queue: the save already holds the cells, so the next build of the camp shows them open.
    void Kill() override;

protected:
    explicit CampSkillAreaBase(int areaid) : _areaid(areaid) {}

    /// How the objects of the layout are placed.
    struct Placing {
        eAttachType attachType;
        bool hidden = true;
        bool premium = false;
        /// Cells that have a record already are left alone.
        bool onlyMissingRecords = false;
        bool forcedisable = false;
        bool deactivated = false;
    };
    /// Gives every layout cell a new record and its object.
    void PreSetData(const Placing& placing);
    /// Lifts the goal cloud from the records there are.
    void PrepareActivation();

    int _areaid;
    std::vector<CellData> _targetDatas;
    std::deque<CampCell*> _targetCells;
    float _timer = 0;

private:
    void PlaceObject(const CellData& layout, CampCell& cell, const Placing& placing) const;
};

/// Opens a newly unlocked area, with snow that falls from its objects.
class CampSkillUnlockArea final : public CampSkillAreaBase {
public:
    CampSkillUnlockArea() : CampSkillAreaBase(0) {}

    void SetSkill(int areaid, int snowflakeCount, bool forcedisable);
    void Ignite() override;
    void UpdateMe(float delta) override;
    /// The snow of the cells not yet shown falls at once.
    void Kill() override;

    void ShowTutorial() const;
    void AddSnowFlake(Vec3 basePos);
    static void SignalEventAreaUnlock();
    /// The reward for having joined the live event before it began.
    static void TryGivePrejoinReward();

private:
    void UnlockCell(CampCell& cell);

    int _snowflakeCount = 0;
    /// How many flakes the budget holds beyond one for each cell.
    int _overCount = 0;
    bool _forcedisable = false;
};

/// Adds the newly designed cells of an area that is open already.
class CampSkillPatchArea final : public CampSkillAreaBase {
public:
    CampSkillPatchArea() : CampSkillAreaBase(0) {}

    void SetSkill(int areaid);
    void Ignite() override;
    void UpdateMe(float delta) override;
};

/// Lays out a goal area under its cloud, objects and all, to be activated later.
class CampSkillUnlockGoalArea final : public CampSkillAreaBase {
public:
    CampSkillUnlockGoalArea() : CampSkillAreaBase(0) {}

    void SetSkill(int areaid);
    void Ignite() override;
    void UpdateMe(float delta) override;
};

/// Lifts the cloud of an event camp's goal area: a special area at once, any other one cell a frame.
class CampSkillActivateGoalArea final : public CampSkillAreaBase {
public:
    CampSkillActivateGoalArea() : CampSkillAreaBase(0) {}

    void SetSkill(int areaid);
    void Ignite() override;
    void UpdateMe(float delta) override;

private:
    void FinishAndSave();

    bool _specialCell = false;
};

/// Opens bought land in the main camp; in the creature camp it activates a premium area instead.
class CampSkillUnlockPremiumArea final : public CampSkillAreaBase {
public:
    CampSkillUnlockPremiumArea() : CampSkillAreaBase(0) {}

    void SetSkill(int areaid);
    void Ignite() override;
    void UpdateMe(float delta) override;
    void ShowTutorial() const;

private:
    bool _isCreatureCamp = false;
};
