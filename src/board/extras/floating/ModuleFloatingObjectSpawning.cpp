// How floating objects come about: bubbles around objects that found no cell, the magnet's stacks, and the seeds
// and balloons of the sky; where the bubbles come down and rest is the landing's own file.

#include <algorithm>
#include <optional>
#include <vector>

#include "analytics/AppEventManager.h"
#include "base/Ambient.h"
#include "base/Random.h"
#include "base/time/Clock.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleRelic.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "core/utils/Times.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/objects/Classification.h"
#include "engine/drawing/Camera.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/DataManager.h"

namespace {

// Shared by the shells' flight and the delayed call that ends the gathering, so the highlight goes
// out as the shells arrive; change one wait and the other has to follow.
constexpr float MagnetFlightSeconds = 1;
// Both balloon checks treat this level as still too low, so balloons begin at level 14.
constexpr int AdsMissionLevel = 13;
// The waits before a wave of seeds: the first with at most two free creatures or more; the later ones with up to
// three, up to ten, or more.
constexpr float _seedFirstDelay_0 = 0;
constexpr float _seedFirstDelay_1 = 30;
constexpr float _seedDelay_0 = 60;
constexpr float _seedDelay_1 = 120;
constexpr float _seedDelay_2 = 300;

// Works in the plane only: the depth of the given point is dropped and comes back as 0, which is
// why callers that want a depth set z afterwards.
Vec3 Scatter(Vec3 point, float radius) {
    return Vec3(Vec2(point) + Random::InsideUnitCircle() * radius, 0);
}

}  // namespace

// Wrapping.

std::shared_ptr<SCampObjectData> ModuleFloatingObjectManager::DetachCampObjectData(CampObjectBase& obj) {
    return obj.TryMakeBubbleDettachSelf();
}

// The record has to leave the object before there is anything to put in a bubble. An object that
// yields no record gives a null handle, and no bubble is added.
Handle<FloatingObj> ModuleFloatingObjectManager::WrapAlone(eFloatingObjType type, CampObjectBase& obj, Vec3 position) {
    const auto record = DetachCampObjectData(obj);
    if (!record) return nullptr;
    return MadeToRest(AddObject(type, position, SFloatingData::Objects{record}));
}

// Passes the handle straight through so it can wrap a creation call; a null one is returned but
// never listed in _madeToRest.
Handle<FloatingObj> ModuleFloatingObjectManager::MadeToRest(Handle<FloatingObj> made) {
    if (made) _madeToRest.push_back(made);
    return made;
}

// A null result does not always mean failure: a relic is credited to the relic module and gets no
// bubble. A given spawnPos wins over the house, and the mission island's origin serves when there
// is no camp or no house. The radius scatters whichever point was chosen, so even an explicit
// position is kept exactly only with radius 0.
Handle<FloatingObj> ModuleFloatingObjectManager::SpawnExceptionMakeBubble(Handle<CampObjectBase> obj, float radius,
                                                                          std::optional<Vec3> spawnPos) {
    if (!obj) return nullptr;
    Vec3 point;
    if (spawnPos) {
        point = *spawnPos;
    } else if (const auto* camp = CampEngine::GetCamp();
               const auto house = camp ? camp->TryGetMostLessSleepHouse() : nullptr) {
        point = house->Object().Position();
    } else {
        point = CampEngine::CellPositionToWorldPosition(CampEngineConfig::MissionIslandOrigin());
    }
    point = Scatter(point, radius);
    point.z = RandomDepth();

    if (Utils::IsMysteriousSeal(obj->ObjectID()))
        return WrapAlone(eFloatingObjType::BUBBLE_DIMENSIONCONSUME, *obj, point);
    if (Utils::IsRelic(obj->ObjectID())) {
        CampEngine::Mod_Relic().AddRelic(obj->ObjectID());
        return nullptr;
    }
    return WrapAlone(eFloatingObjType::BUBBLE, *obj, point);
}

// Fills groups in list order up to BUBBLE_CAPACITY. If the capacity were 5, twelve plain objects
// would give groups of 5, 5 and 2. Relics are credited on the way and take no place in a group,
// nor do objects that yield no record, so the result can be empty.
std::vector<SFloatingData::Objects> ModuleFloatingObjectManager::SplitAndPackageBubbleItems(const Objects& objs) {
    std::vector<SFloatingData::Objects> groups;
    SFloatingData::Objects collected;
    for (size_t i = 0; i < objs.size(); ++i) {
        const auto& obj = objs[i];
        if (!obj || Utils::IsMysteriousSeal(obj->ObjectID())) continue;
        if (Utils::IsRelic(obj->ObjectID())) {
            CampEngine::Mod_Relic().AddRelic(obj->ObjectID());
            continue;
        }
        if (auto record = DetachCampObjectData(*obj)) collected.push_back(std::move(record));
        // The size is tested after each object, so a full group closes at once. The emptiness
        // check matters when the last object yields no record and nothing else is waiting.
        if (std::ssize(collected) == CampEngineConfig::BUBBLE_CAPACITY || i + 1 == objs.size()) {
            if (!collected.empty()) groups.push_back(std::exchange(collected, {}));
        }
    }
    // Needed when the list ends in a null, a seal or a relic: those skip the end-of-list test
    // above, and the group collected so far would otherwise be lost.
    if (!collected.empty()) groups.push_back(std::move(collected));
    return groups;
}

ModuleFloatingObjectManager::FloatingList ModuleFloatingObjectManager::WrapAll(eFloatingObjType type,
                                                                               const Objects& objs, Vec3 spawnPos,
                                                                               float radius, bool isTutorial) {
    // The seals are taken first: grouping leaves them on the board, and each gets a seal bubble of its own.
    Objects seals;
    for (const auto& obj : objs) {
        if (obj && Utils::IsMysteriousSeal(obj->ObjectID())) seals.push_back(obj);
    }
    FloatingList made;
    Vec3 point = spawnPos;
    for (auto& group : SplitAndPackageBubbleItems(objs)) {
        // Each point is scattered from the previous one, not from spawnPos, so bubbles wander: the
        // third may lie up to three radii from the start. The seals below carry on from the last
        // group's point.
        point = Scatter(point, radius);
        point.z = RandomDepth();
        if (const auto bubble = MadeToRest(AddObject(type, point, std::move(group), isTutorial)))
            made.push_back(bubble);
    }
    for (const auto& seal : seals) {
        // The handle was stored before the other objects were detached, so it is tested again
        // before being dereferenced.
        if (!seal) continue;
        point = Scatter(point, radius);
        point.z = RandomDepth();
        if (const auto bubble = WrapAlone(eFloatingObjType::BUBBLE_DIMENSIONCONSUME, *seal, point))
            made.push_back(bubble);
    }
    return made;
}

ModuleFloatingObjectManager::FloatingList ModuleFloatingObjectManager::SpawnExceptionMakeBubbles(const Objects& objs,
                                                                                                 Vec3 spawnPos,
                                                                                                 float radius,
                                                                                                 bool isTutorial) {
    return WrapAll(eFloatingObjType::BUBBLE, objs, spawnPos, radius, isTutorial);
}

// The given type applies to the grouped objects only; seals in the list still get their own bubble
// type.
ModuleFloatingObjectManager::FloatingList ModuleFloatingObjectManager::SpawnExceptionMakeBubblesReward(
    eFloatingObjType bubbleType, const Objects& objs, Vec3 spawnPos, float radius) {
    return WrapAll(bubbleType, objs, spawnPos, radius, false);
}

// Uses the position exactly as given, with neither scatter nor random depth, and gives seals and
// relics no special treatment.
Handle<FloatingObj> ModuleFloatingObjectManager::SpawnFocusedHarvestBubble(Handle<CampObjectBase> obj, Vec3 pos) {
    if (!obj) return nullptr;
    return WrapAlone(eFloatingObjType::BUBBLE_FOCUSED_HARVEST, *obj, pos);
}

// The magnet.

void ModuleFloatingObjectManager::GatherFloatingObjects(Handle<FloatingObj> target) {
    // Pulls matching bubbles into the target's stack. The target needs a first object, since its
    // ObjectID decides what matches.
    if (!target || !target->Data() || target->Data()->ObjectDatas.empty() || !target->Data()->ObjectDatas.front()) {
        return;
    }
    // Tested before anything is touched, so a target that cannot show a count leaves all the other
    // bubbles as they were.
    if (!target->CanShowCount()) return SRLog::LogError("FloatingObj::GatherObject() _textCount is null");
    const SFloatingData& record = *target->Data();
    const int objectID = record.ObjectDatas.front()->ObjectID;
    // Taken as a plain number now, because the report goes out a second later, when the target has
    // already received the new count.
    const int countBefore = record.Overlapping;
    // Starts from a copy of the target's own stack, so the list handed over at the end holds old
    // and new records together.
    SFloatingData::Objects gathered = record.OverlappingData;
    int gatheredCount = 0;

    // Walks a copy of the list, so a change to _floatingObjs during the loop cannot invalidate the
    // iteration.
    for (const auto& other : FloatingList(_floatingObjs)) {
        if (!other || other == target || !other->Data() || other->Type() != target->Type()) continue;
        const SFloatingData& data = *other->Data();
        // Only bubbles holding exactly one object of the same ID join; a bubble with a mixed or
        // larger group stays where it is.
        if (data.ObjectDatas.size() != 1 || !data.ObjectDatas.front() ||
            data.ObjectDatas.front()->ObjectID != objectID) {
            continue;
        }
        // Count and records are gathered separately: the count comes from Overlapping, the records
        // from the stacked ones plus the first object. A null stacked entry is skipped without
        // lowering the count. All of this is read before the bubble is emptied below.
        gatheredCount += data.Overlapping;
        for (const auto& stacked : data.OverlappingData) {
            if (stacked) gathered.push_back(stacked->Clone());
        }
        gathered.push_back(data.ObjectDatas.front()->Clone());
        // Its contents belong to the stack from now on, whenever the game is saved; the flight is only for the eye.
        other->BecomeEmptyShell();
        // The shell stays among the floating objects until it lands. The handle is tested then
        // because the object may have gone during the flight.
        other->Throw(target->Position(), MagnetFlightSeconds, {this, [this, other] {
                                                                   if (other) RemoveFloatingObject(*other);
                                                               }});
    }
    // Reached even when nothing matched; the target then gets a count of 0 and its own stack back,
    // and the report still follows.
    target->GatherObject(gatheredCount, std::move(gathered));
    Tweens::DelayedCall(MagnetFlightSeconds, {this, [this, objectID, countBefore, gatheredCount] {
                                                  HideHighlight();
                                                  AppEventManager::Instance().SendFloatingMagnet(objectID, countBefore,
                                                                                                 gatheredCount);
                                              }});
}

// What objects release.

bool ModuleFloatingObjectManager::IsFloatingObject(int type) {
    switch (static_cast<eFloatingObjType>(type)) {
        case eFloatingObjType::MUSHROOM_LV1:
        case eFloatingObjType::MUSHROOM_LV2:
        case eFloatingObjType::SNOW:
        case eFloatingObjType::FLOWER_SEED: return true;
        default: return false;
    }
}

// The offset is drawn afresh on each call. A MUSHROOM_LV1 released at (10, 20) appears with x from
// -40 to 60 and y from 120 to 220; kinds without a case start exactly at the origin.
Vec2 ModuleFloatingObjectManager::GetPositionMargin(int type) {
    switch (static_cast<eFloatingObjType>(type)) {
        case eFloatingObjType::MUSHROOM_LV1:
        case eFloatingObjType::SNOW: return {Random::Range(-50.0f, 50.0f), Random::Range(100.0f, 200.0f)};
        case eFloatingObjType::MUSHROOM_LV2: return {Random::Range(-100.0f, 100.0f), Random::Range(200.0f, 300.0f)};
        default: return Vec2(0);
    }
}

// Casts the type without testing it; IsFloatingObject is the test for which values qualify. The
// origin's depth is replaced by 0.
void ModuleFloatingObjectManager::ReleaseFrom(int type, Vec3 origin) {
    const Vec2 margin = GetPositionMargin(type);
    AddObject(static_cast<eFloatingObjType>(type), Vec3(Vec2(origin) + margin, 0));
}

// The sky.

void ModuleFloatingObjectManager::InitAutoSpawn() {
    _seedTutorialCnt = PlayerPrefsManager::GetInt(PlayerPrefsManager::FLOWER_SEED_TUTORIAL_CNT, SEED_TUTORIAL_COUNT);
}

void ModuleFloatingObjectManager::ReadyToAutoSpawn() {
    // Leaves the ready flag untouched below the starting level, so the call can be repeated once
    // the level has risen.
    if (Global::DataMgr().MissionLevel() < SEED_START_LEVEL) return;
    ResetAutoSpawnDelay(eFloatingObjType::FLOWER_SEED);
    _eventBalloonDelayTime = EVENT_BALLOON_DELAY_TIME;
    _isReadyAutoSpawn = true;
}

void ModuleFloatingObjectManager::CheckAutoSpawn(float dt, eFloatingObjType type) {
    if (type == eFloatingObjType::FLOWER_SEED) CheckAutoSpawnSeed(dt);
    if (type == eFloatingObjType::EVENT_BALLOON) CheckAutoSpawnEventBalloon(dt);
}

// The countdown runs only while no event balloon is afloat, so a balloon left in the sky holds the
// next one back. After an attempt the full delay starts again, whether or not a balloon was made,
// but only a made one is reported.
void ModuleFloatingObjectManager::CheckAutoSpawnEventBalloon(float dt) {
    if (Global::DataMgr().MissionLevel() <= AdsMissionLevel || !Global::DataMgr().AbleEvent()) return;
    if (_eventBalloonDelayTime <= 0) {
        if (AutoSpawn(eFloatingObjType::EVENT_BALLOON)) AppEventManager::Instance().EventBalloonObjectCreated();
        _eventBalloonDelayTime = EVENT_BALLOON_DELAY_TIME;
    } else if (CountFloatingObjectType(eFloatingObjType::EVENT_BALLOON) == 0) {
        _eventBalloonDelayTime = std::max(0.0f, _eventBalloonDelayTime - dt);
    }
}

// Does one step per call: first the wait before the wave, then the gap between seeds, then a
// spawn. Time left over when a wait reaches 0 is not carried on, so the next step comes with the
// next call.
void ModuleFloatingObjectManager::CheckAutoSpawnSeed(float dt) {
    if (Global::DataMgr().MissionLevel() < SEED_START_LEVEL) return;
    if (_seedPhaseDelayTime > 0) {
        _seedPhaseDelayTime = std::max(0.0f, _seedPhaseDelayTime - dt);
    } else if (_seedSpawnInterval > 0) {
        _seedSpawnInterval = std::max(0.0f, _seedSpawnInterval - dt);
    } else if (AutoSpawn(eFloatingObjType::FLOWER_SEED)) {
        _seedSpawnInterval = Random::Range(SEED_INTERVAL_TIME_MIN, SEED_INTERVAL_TIME_MAX);
    } else {
        ++_seedSpawnPhase;
        PrepareSeedWave();
    }
}

// For seeds this redraws the size of the wave as well as its wait, while the phase number stays.
void ModuleFloatingObjectManager::ResetAutoSpawnDelay(eFloatingObjType type) {
    if (type == eFloatingObjType::EVENT_BALLOON) _eventBalloonDelayTime = EVENT_BALLOON_DELAY_TIME;
    if (type == eFloatingObjType::FLOWER_SEED) PrepareSeedWave();
}

// The wait is fixed from the creature count at this moment and does not follow later changes. With
// three free creatures the first wave waits 30 seconds and a later one 60; with eleven, a later
// one waits 300.
void ModuleFloatingObjectManager::PrepareSeedWave() {
    _seedCurPhaseSpawnCount = Random::Range(SEED_COUNT_MIN, SEED_COUNT_MAX);
    const int freeCreatures = CampEngine::Mod_CreatureMgr().TryGetActiveCreatureCount();
    if (_seedSpawnPhase == 0) {
        _seedPhaseDelayTime = freeCreatures > 2 ? _seedFirstDelay_1 : _seedFirstDelay_0;
    } else if (freeCreatures <= 3) {
        _seedPhaseDelayTime = _seedDelay_0;
    } else {
        _seedPhaseDelayTime = freeCreatures <= 10 ? _seedDelay_1 : _seedDelay_2;
    }
}

// The answer is taken before the counter drops: with 1 left this seed still gets its arrow, 0 is
// saved, and the next seed gets none. Saving each time lets the count carry over to the next
// start.
bool ModuleFloatingObjectManager::TakeSeedArrow() {
    const bool hasArrow = _seedTutorialCnt > 0;
    if (_seedTutorialCnt >= 1) --_seedTutorialCnt;
    PlayerPrefsManager::SetInt(PlayerPrefsManager::FLOWER_SEED_TUTORIAL_CNT, _seedTutorialCnt);
    return hasArrow;
}

// The result means different things: for a balloon, that it was made; for a seed, that more are to
// come in this wave.
bool ModuleFloatingObjectManager::AutoSpawn(eFloatingObjType type) {
    const bool isBalloon = type == eFloatingObjType::ADS_BALLOON || type == eFloatingObjType::EVENT_BALLOON;
    if (type != eFloatingObjType::FLOWER_SEED && !isBalloon) return false;
    // The limit is counted for each balloon type on its own; seeds have no limit here beyond the
    // size of their wave.
    if (isBalloon && CountFloatingObjectType(type) >= EVENT_BALLON_MAX_COUNT) return false;

    if (!CampEngine::Mod_CameraMgr().HasCamera()) return false;
    const Camera& camera = CampEngine::WorldCamera();
    // Only the height follows the camera; x is drawn around a fixed base.
    const Vec3 position(AUTOSPAWN_BASE_X + Random::Range(AUTOSPAWN_X_MIN, AUTOSPAWN_X_MAX),
                        camera.Object().LocalPosition().y + Random::Range(AUTOSPAWN_Y_MIN, AUTOSPAWN_Y_MAX), 0);
    // The type is tested first, so balloons never use up a tutorial arrow.
    const bool hasArrow = type == eFloatingObjType::FLOWER_SEED && TakeSeedArrow();
    const bool isMade = static_cast<bool>(AddObject(type, position, std::nullopt, hasArrow));
    if (isBalloon || !isMade) return isMade;
    // Compares the count before lowering it. A wave of 3 gives true at 3, true at 2 and false at
    // 1, which makes three seeds.
    return _seedCurPhaseSpawnCount-- >= 2;
}

void ModuleFloatingObjectManager::InitAdsDiamond() {
    const std::string now = Ambient<Clock>::Get().LocalNow().ToString(TIME_FORMAT);
    const std::string stored = PlayerPrefsManager::GetString(PlayerPrefsManager::ADS_DIAMOND_TIME);
    // The key is tested first, so the stored time is judged only when one was really saved.
    if (!PlayerPrefsManager::HasKey(PlayerPrefsManager::ADS_DIAMOND_TIME) || Utils::IsLocalTimeOverNight(stored)) {
        return ResetAdsDiamond(now);
    }
    _adsDiamondTime = stored;
    _adsDiamondCount = PlayerPrefsManager::GetInt(PlayerPrefsManager::ADS_DIAMOND_COUNT, ADS_DIAMOND_MAX);
    // Grants one balloon for the session if the day's count is not used up and none is already
    // afloat.
    _adsDiamondSessionCount =
        _adsDiamondCount != 0 && CountFloatingObjectType(eFloatingObjType::ADS_BALLOON) == 0 ? 1 : 0;
}

// Sets the saved values and the members together so they agree; the session gets its one balloon
// without a look at the sky, which IsAdsDiamondEnable does itself.
void ModuleFloatingObjectManager::ResetAdsDiamond(const std::string& now) {
    PlayerPrefsManager::SetInt(PlayerPrefsManager::ADS_DIAMOND_COUNT, ADS_DIAMOND_MAX);
    PlayerPrefsManager::SetString(PlayerPrefsManager::ADS_DIAMOND_TIME, now);
    _adsDiamondTime = now;
    _adsDiamondCount = ADS_DIAMOND_MAX;
    _adsDiamondSessionCount = 1;
}

// Either kind of balloon in the sky blocks the offer, as does a session balloon already spent.
bool ModuleFloatingObjectManager::IsAdsDiamondEnable() const {
    return Global::DataMgr().MissionLevel() > AdsMissionLevel &&
           CountFloatingObjectType(eFloatingObjType::EVENT_BALLOON) == 0 &&
           CountFloatingObjectType(eFloatingObjType::ADS_BALLOON) == 0 && _adsDiamondSessionCount > 0;
}

void ModuleFloatingObjectManager::SpawnAdsBalloon() {
    // Nothing is charged unless the balloon was really made, so a failed try can be repeated in
    // the same session.
    if (!AutoSpawn(eFloatingObjType::ADS_BALLOON)) return;
    _adsDiamondCount = std::max(0, _adsDiamondCount - 1);
    PlayerPrefsManager::SetInt(PlayerPrefsManager::ADS_DIAMOND_COUNT, _adsDiamondCount);
    // Makes IsAdsDiamondEnable refuse from here on, even after this balloon is gone, until the
    // session count is granted anew.
    _adsDiamondSessionCount = 0;
    AppEventManager::Instance().EventBalloonObjectCreated();
}
