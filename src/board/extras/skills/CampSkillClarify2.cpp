#include "board/extras/skills/CampSkillClarify2.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "base/Random.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/extras/skills/SkillFlight.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Curve.h"
#include "engine/tweens/Tweens.h"
#include "save/camps/CampCellData.h"

REGISTER_COMPONENT(OrbSetter);

namespace {

/// Where the orb's light sits on its picture.
constexpr Vec2 LightOffset{0.06f, 0.22f};
/// Where an orb sets out from and comes to on a cell: its middle, over what stands there, where a cell's place is its
/// corner. An orb that circled about the corner would seem to hover beside the dead land rather than heal it.
Vec3 MiddleOf(const CampCell& cell) {
    return cell.DisplayPos() + Vec3(CampEngine::CellMiddle, 0);
}
/// Further than any cell.
constexpr float FarAway = 1e9f;
/// How far beyond the nearest the power that travels on may look, in squared cells.
constexpr float SplitFindOffset = 6;
/// The heal that a cell asks for when it claims to need none.
constexpr int UnknownNeed = 1000;
/// How often power that is landed at once may travel on from land that took none of it. Power that heals as it goes
/// is spent in as many hops as it has points, and goes on as in play; power that meets only land under clouds would
/// circle until they lift, which a landing at once cannot wait for.
constexpr int MostIdleHops = 64;
/// A step takes what the cell needs, and the next finds the cell healed or the orb spent.
constexpr int MostLandingSteps = 4;
constexpr float OrbitLapFactor = 1.5f;
constexpr int OrbitLaps = 10;
/// The loop around the cell, relative to where the orb arrived.
constexpr Vec2 OrbitPoints[] = {{0, 0},       {-12.5f, 25},  {12.5f, 25}, {25, 0},
                                {12.5f, -25}, {-12.5f, -25}, {-25, 0},    {-12.5f, 25}};

/// The progress of a flight over its elapsed time: quick away, slow on arrival.
std::shared_ptr<const Curve> FlyingEase() {
    static const auto curve = std::make_shared<const Curve>(std::vector<Keyframe>{
        {0, 0, 0.4510713f, 0.4510713f}, {0.290562f, 0.4403078f, 1.729618f, 1.729618f}, {1, 1, 0.2426732f, 0.2426732f}});
    return curve;
}

/// The seconds of a flight over its share of the longest distance.
const Curve& FlyingTimeCurve() {
    static const Curve curve({{0, 1.8f, 2.174125f, 2.174125f}, {1, 3, 0.06139131f, 0.06139131f}});
    return curve;
}

/// Land that still needs heal, of the kinds that orbs may go to: never a bonus island's land under its cloud.
bool IsOrbTarget(const CampCell& cell, bool includecompletedead) {
    const auto& record = cell.Celldata();
    return cell.IsRequiredHeal() && (includecompletedead || !cell.IsCompleteDead()) &&
           !(record && record->IsBonusMissionCell() && record->IsCloudedCell());
}

/// One of the dead cells that the power may go to, at random: of those whose middle shows in the open part of the
/// view, when there are any, so that the player sees where it goes and what it heals.
CampCell& PickInSight(const std::vector<CampCell*>& candidates) {
    return *Random::Pick(CampEngine::InSightIfAny(candidates));
}

}  // namespace

// The trail's look.

void OrbSetter::Bind() {
    _trail_Circle = Require("trail_Circle");
    _trail_Diamond = Require("trail_Diamond");
    _trail_Star = Require("trail_Star");
    _trail_Heart = Require("trail_Heart");
}

void OrbSetter::Initialize() {
    for (const auto& trail : {_trail_Circle, _trail_Diamond, _trail_Star, _trail_Heart}) trail->SetActive(false);
}

void OrbSetter::SetOrbPower(int power) {
    Initialize();
    const Handle<SceneObject>& shown = power >= 1 && power <= 16        ? _trail_Circle
                                       : power >= 17 && power <= 1000   ? _trail_Diamond
                                       : power >= 1001 && power <= 9300 ? _trail_Star
                                                                        : _trail_Heart;
    shown->SetActive(true);
}

// The skill.

CampSkillClarify2::CampSkillClarify2(CampCell& origin, int healAmount, int splitCount)
    : _origin(&origin), _healAmount(healAmount), _splitCount(splitCount) {}

CampSkillClarify2::~CampSkillClarify2() = default;

void CampSkillClarify2::Ignite() {
    SetDeadCellList();
    if (_listdeadcell.empty()) return Finish();
    ThrowPrimitiveOrbs();
}

void CampSkillClarify2::SetDeadCellList() {
    const CampBase* camp = CampEngine::GetCamp();
    _listdeadcell = camp ? camp->FineDeathUnlockedCell() : std::vector<CampCell*>{};
}

bool CampSkillClarify2::HasLandToHeal() {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return false;
    return std::ranges::any_of(camp->FineDeathUnlockedCell(),
                               [](const CampCell* cell) { return IsOrbTarget(*cell, true); });
}

std::vector<CampCell*> CampSkillClarify2::GetNearCellsList(const CampCell& origin, bool includecompletedead,
                                                           float offset) {
    if (_listdeadcell.empty()) SetDeadCellList();
    // What is left becomes the cache, so that cells healed meanwhile leave it for good.
    std::erase_if(_listdeadcell,
                  [includecompletedead](const CampCell* cell) { return !IsOrbTarget(*cell, includecompletedead); });

    const auto distance = [&](const CampCell* cell) {
        const Vec2Int d = cell->Pos() - origin.Pos();
        return static_cast<float>(d.x * d.x + d.y * d.y);
    };
    float nearest = FarAway;
    for (const CampCell* cell : _listdeadcell) nearest = std::min(nearest, distance(cell));
    std::vector<CampCell*> near;
    std::ranges::copy_if(_listdeadcell, std::back_inserter(near),
                         [&](const CampCell* cell) { return distance(cell) < nearest + offset; });
    return near;
}

void CampSkillClarify2::ThrowPrimitiveOrbs() {
    std::vector<CampCell*> candidates = GetNearCellsList(*_origin, true, FIND_OFFSET);
    if (candidates.empty()) return Finish();
    Random::Shuffle(candidates);
    // Without orbs the skill ends at its first update. The remainder of the division is not thrown.
    if (_splitCount < 1) return;
    const int power = _healAmount / _splitCount;
    for (int i = 0; i < _splitCount; ++i) {
        ThrowOrb(*_origin, PickInSight(candidates), MiddleOf(*_origin), power, false, 0);
    }
}

void CampSkillClarify2::ThrowOrb(CampCell& from, CampCell& to, Vec3 effectPos, int power, bool visitedCompleteDead,
                                 int generation) {
    ClarifyOrb& orb = *_listOrb.emplace_back(
        std::make_unique<ClarifyOrb>(from, to, effectPos, power, visitedCompleteDead, generation));
    orb.Throw();
}

void CampSkillClarify2::UpdateMe(float) {
    if (IsDone()) return;
    if (_listOrb.empty()) {
        RestoreThinnedClouds();
        for (CampCell* cell : _spentOn) cell->TellOfDepthIfLeftShort();
        return Finish();
    }

    for (const auto& orb : _listOrb) {
        if (orb->isdone) _listDoneOrb.push_back(orb.get());
    }
    for (ClarifyOrb* done : _listDoneOrb) {
        const auto held = std::ranges::find(_listOrb, done, &std::unique_ptr<ClarifyOrb>::get);
        const std::unique_ptr<ClarifyOrb> orb = std::move(*held);
        _listOrb.erase(held);
        orb->StopTween();
        if (orb->remainedamount > 0) {
            SplitAndThrow(*orb);
        } else if (std::ranges::find(_spentOn, orb->targetcell) == _spentOn.end()) {
            _spentOn.push_back(orb->targetcell);
        }
        orb->Destroy();
    }
    _listDoneOrb.clear();
    ThinCloudsOverTargets();
}

void CampSkillClarify2::ThinCloudsOverTargets() {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return;
    // The clouds stand still: what lies over each target is found once.
    const auto cloudsOver = [&](const CampCell& target) -> const std::vector<CampCell*>& {
        const auto known = std::ranges::find(_cloudsOverTarget, &target, &CloudsOverTarget::first);
        if (known != _cloudsOverTarget.end()) return known->second;
        return _cloudsOverTarget.emplace_back(&target, camp->AreaCloudsOver(target)).second;
    };
    std::vector<CampCell*> over;
    for (const auto& orb : _listOrb) {
        for (CampCell* cell : cloudsOver(*orb->targetcell)) {
            if (std::ranges::find(over, cell) == over.end()) over.push_back(cell);
        }
    }
    for (CampCell* cell : _thinnedClouds) {
        if (std::ranges::find(over, cell) == over.end()) cell->ThinAreaCloud(false);
    }
    for (CampCell* cell : over) cell->ThinAreaCloud(true);
    _thinnedClouds = std::move(over);
}

void CampSkillClarify2::RestoreThinnedClouds() {
    for (CampCell* cell : std::exchange(_thinnedClouds, {})) cell->ThinAreaCloud(false);
}

void CampSkillClarify2::SplitAndThrow(ClarifyOrb& orb) {
    PassOn(orb, [&](CampCell& to, int power) {
        ThrowOrb(*orb.targetcell, to, orb.EffectPos, power, orb.visitedCompleteDead, orb.OrbSplitCnt + 1);
    });
}

void CampSkillClarify2::PassOn(ClarifyOrb& orb, const std::function<void(CampCell& to, int power)>& onward) {
    // A lineage that has met land that orbs cannot heal avoids such land from then on.
    const std::vector<CampCell*> candidates =
        GetNearCellsList(*orb.targetcell, !orb.visitedCompleteDead, SplitFindOffset);
    if (candidates.empty()) return;

    const int power = orb.remainedamount;
    const auto throwOn = [&](int amount) { onward(PickInSight(candidates), amount); };
    if (orb.OrbSplitCnt >= 2) return throwOn(power);

    const int half = power == 1 ? 1 : power / 2;
    throwOn(half);
    throwOn(half);
    if (power >= 2 && power % half >= 1) throwOn(power % half);
}

void CampSkillClarify2::Kill() {
    RestoreThinnedClouds();
    Finish();
    for (const auto& orb : _listOrb) orb->Kill();
    _listOrb.clear();
}

void CampSkillClarify2::FinishNow() {
    if (IsDone()) return;
    RestoreThinnedClouds();
    // In the order of their throws: those in the air first, then those that carry on what they leave.
    std::vector<std::unique_ptr<ClarifyOrb>> landing = std::exchange(_listOrb, {});
    // For each, the hops on end in which its power found no land to take any of it.
    std::vector<int> idleHops(landing.size(), 0);
    for (std::size_t i = 0; i < landing.size(); ++i) {
        ClarifyOrb& orb = *landing[i];
        const int carried = orb.remainedamount;
        orb.Kill();
        if (!orb.isdone) orb.HealAtOnce();
        const int idle = orb.remainedamount < carried ? 0 : idleHops[i] + 1;
        if (orb.remainedamount <= 0 || idle > MostIdleHops) continue;
        PassOn(orb, [&](CampCell& to, int power) {
            landing.push_back(std::make_unique<ClarifyOrb>(*orb.targetcell, to, orb.EffectPos, power,
                                                           orb.visitedCompleteDead, orb.OrbSplitCnt + 1));
            idleHops.push_back(idle);
        });
    }
    Finish();
}

// One orb.

CampSkillClarify2::ClarifyOrb::ClarifyOrb(CampCell& origin, CampCell& target, Vec3 effectPos, int power,
                                          bool visitedCompleteDead, int generation)
    : origincell(&origin),
      targetcell(&target),
      remainedamount(power),
      visitedCompleteDead(visitedCompleteDead),
      OrbSplitCnt(generation),
      EffectPos(effectPos) {}

float CampSkillClarify2::ClarifyOrb::CalculateFlyingTime() const {
    const Vec2 d = Vec2(targetcell->Pos() - origincell->Pos());
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    const float seconds = FlyingTimeCurve().Evaluate(std::min(distance, _flyingMaxDistance) / _flyingMaxDistance);
    // Power that travels on is in a hurry.
    return OrbSplitCnt >= 1 ? seconds / 2 : seconds;
}

void CampSkillClarify2::ClarifyOrb::Throw() {
    effectcontainer =
        SkillVisual(CampEngine::CurrentCampType() == eCampType::MAIN ? "EffPurifyTrail" : "EffPurifyTrail_Event");
    const Handle<OrbSetter> setter = effectcontainer.Get<OrbSetter>();
    if (setter) setter->Initialize();

    const Vec2 from = Vec2(EffectPos) + LightOffset;
    const Vec2 to = Vec2(MiddleOf(*targetcell)) + LightOffset;
    effectcontainer.SetPosition(Vec3(from, 0));
    if (setter) setter->SetOrbPower(remainedamount);

    const float side = Random::Range(0, 2) == 0 ? -1.f : 1.f;
    const Heading heading = HeadingOf(from, to);
    const float bend = Random::Range(_sideDistanceRandomFactor.x, _sideDistanceRandomFactor.y);
    const Vec2 middle = from + heading.dir * heading.length * _sideDIstancePivotInPercentage / 100.f +
                        heading.normal * _sideDistanceBaseFactor * side * bend / 100.f;

    Global::SoundMgr().Sfx().PlayLoop(E_SFX::tovo_sfx_heal_moving);
    const float seconds = CalculateFlyingTime() * (1 + Random::Range(0.f, _flyingTimeAdditionalTimePercent) / 100.f);
    if (!effectcontainer) {
        // Without its picture the orb still heals, on time.
        _throwTween = Tweens::Pause(this, seconds).OnComplete({this, [this, seconds] { OnThrowComplete(seconds); }});
        return;
    }
    _throwTween =
        FlyAlong(effectcontainer.Object(), {Vec3(from, 0), Vec3(middle, 0), Vec3(to, 0)}, seconds, FlyingEase())
            .TiedTo(this)
            .OnComplete({this, [this, seconds] { OnThrowComplete(seconds); }});
}

void CampSkillClarify2::ClarifyOrb::OnThrowComplete(float duration) {
    const auto& record = targetcell->Celldata();
    if (CampEngine::CurrentCampType() == eCampType::MAIN && CampEngine::IsInitMission() && record &&
        !record->IsMissionCell()) {
        BoardTutorial::Running().ShowMainCellHealTutorial();
    }
    _throwTween = {};
    Global::SoundMgr().Sfx().StopLoop(E_SFX::tovo_sfx_heal_moving);

    int missing = targetcell->RequiredHealCnt() - targetcell->HealRealCnt();
    if (missing < 1) missing = UnknownNeed;
    const float healSeconds = std::log2(static_cast<float>(missing) + 10) * 0.35f - 0.8f;
    const float ticks = healSeconds / Time::FixedDelta();
    const float rate = std::max(0.2f, static_cast<float>(missing) / ticks);
    _healing = StartRoutine(this, Heal(rate, duration));
}

Routine CampSkillClarify2::ClarifyOrb::Heal(float rate, float duration) {
    if (effectcontainer) {
        SceneObject& light = effectcontainer.Object();
        const Vec3 at = light.Position();
        std::vector<Vec3> loop;
        for (const Vec2 point : OrbitPoints) loop.emplace_back(Vec2(at) + point, 0);
        _aroundTween =
            FlyAlong(light, std::move(loop), OrbitLapFactor * duration, FlyingEase()).Loops(OrbitLaps).TiedTo(this);
    }
    co_await NextFrame();

    // The rate was found for the fixed step, and is poured once a frame.
    float poured = 0;
    while (true) {
        poured += rate;
        if (poured >= 1) {
            const int amount = static_cast<int>(std::floor(poured));
            poured -= static_cast<float>(amount);
            if (TryHealTargetCell(amount)) break;
        }
        co_await NextFrame();
    }
    isdone = true;
}

bool CampSkillClarify2::ClarifyOrb::TryHealTargetCell(int realheal) {
    if (remainedamount <= 0) return true;
    CampCell& cell = *targetcell;
    if (!cell.IsRequiredHeal()) {
        requiredsplit = false;
        return true;
    }
    if (cell.IsCompleteDead() || (cell.Celldata() && cell.Celldata()->IsCloudedCell())) {
        requiredsplit = false;
        visitedCompleteDead = true;
        CampEngine::Mod_SkillMgr().AddCampCellImmunedEffectSkill(cell);
        return true;
    }
    requiredsplit = true;
    const int amount = std::min({realheal, cell.RequiredHealCnt() - cell.HealRealCnt(), remainedamount});
    remainedamount -= amount;
    cell.SetHealRealCnt(cell.HealRealCnt() + amount);
    cell.ClarifyBySkill(amount);
    return false;
}

void CampSkillClarify2::ClarifyOrb::HealAtOnce() {
    for (int step = 0; step < MostLandingSteps; ++step) {
        if (TryHealTargetCell(remainedamount)) break;
    }
    isdone = true;
}

void CampSkillClarify2::ClarifyOrb::StopTween() {
    if (effectcontainer) EffectPos = effectcontainer.Object().Position();
    _throwTween.Kill();
    _aroundTween.Kill();
}

void CampSkillClarify2::ClarifyOrb::Kill() {
    StopTween();
    _healing.Stop();
    Global::SoundMgr().Sfx().StopLoop(E_SFX::tovo_sfx_heal_moving);
    Destroy();
}

void CampSkillClarify2::ClarifyOrb::Destroy() {
    effectcontainer.Release();
}
