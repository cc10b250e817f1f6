#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/extras/skills/CampSkillBase.h"
#include "board/extras/skills/SkillVisual.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class CampCell;

/// Shows how strong a healing orb is by the shape of its trail.
class OrbSetter final : public Component {
public:
    void Initialize();
    void SetOrbPower(int power);

private:
    void Bind() override;

    Handle<SceneObject> _trail_Circle;
    Handle<SceneObject> _trail_Diamond;
    Handle<SceneObject> _trail_Star;
    Handle<SceneObject> _trail_Heart;
};

/// Throws healing orbs from a cell to the nearest dead land. An orb pours its power into its cell a little every frame;
/// what it has left when the cell is healed, or cannot be, travels on to the dead cells nearest to it: split in two
/// for the first two generations, whole after that. The skill ends when no orb is left.
class CampSkillClarify2 final : public CampSkillBase {
public:
    /// How far beyond the nearest the first orbs may look, in squared cells.
    static constexpr float FIND_OFFSET = 3;
    static constexpr int ORB_SPLIT_MAX = 16;

    CampSkillClarify2(CampCell& origin, int healAmount, int splitCount);
    ~CampSkillClarify2() override;

    void Ignite() override;
    void UpdateMe(float delta) override;
    /// Ends every orb; the power still in flight is dropped.
    void Kill() override;
    /// Lands every orb at once, with no flight or picture, and what each has left travels on by the same rules until
    /// it is spent or finds no land, or has long found only land that takes none; then the skill is done.
    void FinishNow();

    /// Whether the current camp has dead land that the first orbs of a skill may be thrown to.
    static bool HasLandToHeal();
    /// The cells that still need heal around `origin`, within `offset` of the nearest, in the order of the cache.
    std::vector<CampCell*> GetNearCellsList(const CampCell& origin, bool includecompletedead, float offset);

    class ClarifyOrb;
    /// The orbs in flight or healing.
    const std::vector<std::unique_ptr<ClarifyOrb>>& Orbs() const { return _listOrb; }

private:
    void SetDeadCellList();
    void ThrowPrimitiveOrbs();
    void SplitAndThrow(ClarifyOrb& orb);
    /// Shares out what `orb` has left among the dead cells nearest to its cell, giving `onward` each cell and power.
    void PassOn(ClarifyOrb& orb, const std::function<void(CampCell& to, int power)>& onward);
    void ThrowOrb(CampCell& from, CampCell& to, Vec3 effectPos, int power, bool visitedCompleteDead, int generation);
    /// Dead land at the edge of the open land may lie under the cloud of a locked cell beside: while an orb flies to
    /// such land or heals it, that cloud thins, so that the player sees where the orb goes and what it heals.
    void ThinCloudsOverTargets();
    void RestoreThinnedClouds();

    CampCell* _origin;
    int _healAmount;
    int _splitCount;
    std::vector<CampCell*> _listdeadcell;
    std::vector<std::unique_ptr<ClarifyOrb>> _listOrb;
    std::vector<ClarifyOrb*> _listDoneOrb;
    /// The cells that orbs spent the last of their power on, in the order the orbs ended.
    std::vector<CampCell*> _spentOn;
    /// The locked cells whose clouds it has thinned.
    std::vector<CampCell*> _thinnedClouds;
    using CloudsOverTarget = std::pair<const CampCell*, std::vector<CampCell*>>;
    /// For each cell that an orb has gone to, the locked cells whose clouds lie over it.
    std::vector<CloudsOverTarget> _cloudsOverTarget;
};

/// One orb: it flies on a bent line to its cell, circles there while it heals, and then waits for the skill.
class CampSkillClarify2::ClarifyOrb final : public Owner {
public:
    ClarifyOrb(CampCell& origin, CampCell& target, Vec3 effectPos, int power, bool visitedCompleteDead, int generation);

    void Throw();
    void OnThrowComplete(float duration);
    /// True when the orb is finished with its cell.
    bool TryHealTargetCell(int realheal);
    /// Pours into its cell at once all that its steps would pour.
    void HealAtOnce();
    /// Notes where the orb is, and stops it there.
    void StopTween();
    void Kill();
    void Destroy();

    CampCell* origincell;
    CampCell* targetcell;
    int remainedamount;
    SkillVisual effectcontainer;
    bool requiredsplit = false;
    bool visitedCompleteDead;
    bool isdone = false;
    int OrbSplitCnt;
    Vec3 EffectPos;

private:
    float CalculateFlyingTime() const;
    Routine Heal(float rate, float duration);

    float _sideDistanceBaseFactor = 150;
    Vec2 _sideDistanceRandomFactor{5, 50};
    float _sideDIstancePivotInPercentage = 20;
    float _flyingTimeAdditionalTimePercent = 110;
    float _flyingMaxDistance = 15;

    Tween _throwTween;
    Tween _aroundTween;
    RoutineHandle _healing;
};
