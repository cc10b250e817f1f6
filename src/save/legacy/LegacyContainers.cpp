/*
 * Builds the old save containers from the current ones, the reverse of the CopyOldToNew() methods
 * and the converting constructors. Plain members are copied one by one, while lists of records go
 * through ConvertBack(), which calls the old type's From() for each. Queries about cells, playing
 * hours and creature power are not worked out here: a temporary current container is filled from
 * the old one and answers. The user and event resets start from a fresh container and carry over
 * the few members that must survive.
 */
#include "save/legacy/LegacyContainers.h"

#include <tuple>

#include "core/events/EventManager.h"

namespace {

// Keeps order and duplicates. Each record is dereferenced unchecked, so the list must hold no
// null.
template <class Old, class Record>
std::vector<Old> ConvertBack(const RecordList<Record>& records) {
    std::vector<Old> olds;
    for (const auto& record : records) olds.push_back(Old::From(*record));
    return olds;
}

/// The queries of an old container are those of its current counterpart.
template <class Current, class Old>
Current AsCurrent(const Old& old) {
    // Starts empty, which matters for SEventData, whose CopyOldToNew() appends to its lists. Every
    // query copies the whole container, so keep the result rather than asking in a loop.
    Current current;
    current.CopyOldToNew(old);
    return current;
}

}  // namespace

CampObjectData CampObjectData::From(const SCampObjectData& data) {
    // Designated initializers must follow the order in which the struct declares its members;
    // moving a member there means moving its line here.
    return {.uid = data.UID,
            .objectID = data.ObjectID,
            .x = data.PosX,
            .y = data.PosY,
            .locked = data.IsLocked,
            .harvestData = data.HarvestData,
            .chargeData = data.ChargeData,
            .spawnData = data.SpawnData,
            .consumeData = data.ConsumeData,
            .dimensionData = data.DimensionData,
            .fireflymboxData = data.FireflymboxData,
            .questData = data.QuestData,
            .creationPackData = data.CreationPackData,
            .growData = data.GrowData,
            .silhouetteData = data.SilhouetteData,
            .CCSilhouetteData = data.CCSilhouetteData,
            .IsLookInverted = data.IsLookInverted,
            .EventRewardSilhouetteData = data.EventRewardSilhouetteData,
            .CreatedDateTicks = data.CreatedDateTicks,
            .IsStatuObj = data.IsStatuObj};
}

// The sleep time stands before the house here, unlike in SCreatureData's constructor, because the
// order of CampRoruzeData's own members decides.
CampRoruzeData CampRoruzeData::From(const SCreatureData& data) {
    return {.uid = data.UID,
            .creatureID = data.CreatureID,
            ._stamina = data.Stamina,
            .awakeTimeInTicks = data.AwakeTimeInTicks,
            .sleepTimeInTicks = data.SleepTimeInTicks,
            .houseUID = data.HouseUID,
            .sleepDistrubed = data.SleepDistrubed,
            .focusPinTargetObjectID = data.FocusPinTargetObjectID};
}

// Both nested lists hold camp objects, so each goes through CampObjectData::From() in turn.
FloatingObjectData FloatingObjectData::From(const SFloatingData& data) {
    return {._campType = data.CampType,
            ._type = data.Type,
            ._pos = data.Pos,
            ._objectDatas = ConvertBack<CampObjectData>(data.ObjectDatas),
            ._overlappingData = ConvertBack<CampObjectData>(data.OverlappingData)};
}

// The new-user flag, the level and the playing and session times are not taken from the current
// data and keep their defaults.
BasicUserDataContainer::BasicUserDataContainer(const SUserData& data)
    : _missionlevel(data.Missionlevel),
      _bonusMissionCnt(data.BonusMissionCount),
      _bonusMissionLevel(data.BonusMissionLevel),
      _maxcoin(data.Maxcoin),
      _coin(data.Coin),
      _maxpearl(data.Maxpearl),
      _pearl(data.Pearl),
      _maxdiamond(data.Maxdiamond),
      _diamond(data.Diamond),
      _lastPlayerStatus(data.LastPlayerStatus),
      _countryCode(data.countryCode),
      _creatureCampStatus(data.CreatureCampStatus),
      _ccBubbleMax(data.CCBubbleMax),
      _ccBubbleCount(data.CCBubbleCount),
      _hasUsedFreeIslandUnlock(data.HasUsedFreeIslandUnlock) {}

// The last session time, the player status and the country survive. They are copied into the fresh
// container first, because the assignment at the end overwrites everything.
void BasicUserDataContainer::SetDefaultData() {
    BasicUserDataContainer fresh;
    fresh.lastsessiontime = lastsessiontime;
    fresh._lastPlayerStatus = _lastPlayerStatus;
    fresh._countryCode = _countryCode;
    *this = fresh;
}

// Player status, country and the free island unlock are not compared, so two states that differ
// only there still match. The two lists are compared by position: a member added to one needs its
// partner at the same place in the other, or unrelated values are compared.
bool BasicUserDataContainer::IsMatch(const SUserData& other) const {
    return std::tie(_missionlevel, _bonusMissionCnt, _bonusMissionLevel, _maxcoin, _coin, _maxpearl, _pearl,
                    _maxdiamond, _diamond, _creatureCampStatus, _ccBubbleMax, _ccBubbleCount) ==
           std::tie(other.Missionlevel, other.BonusMissionCount, other.BonusMissionLevel, other.Maxcoin, other.Coin,
                    other.Maxpearl, other.Pearl, other.Maxdiamond, other.Diamond, other.CreatureCampStatus,
                    other.CCBubbleMax, other.CCBubbleCount);
}

CampUserDataContainer::CampUserDataContainer(const MPCampData& data)
    : listCells(data.listCells),
      _listMissionData(data._listMissionData),
      _listUserUnlockAreas(data._listUserUnlockAreas) {}

// Counts by the rule of MPCampData, so a change made there holds for old saves too.
int CampUserDataContainer::GetUnlockCellCount() const {
    return AsCurrent<MPCampData>(*this).GetUnlockCellCount();
}

UserEventDataContainer::UserEventDataContainer(const SEventData& data)
    : _eventUID(data.EventUID),
      _eventSeq(data.EventSeq),
      _eventStartTime(data.EventStartTime),
      _eventEndTime(data.EventEndTime),
      _currency(data.Currency),
      _havestCnt(data.HavestCnt),
      _deadLandHealedCnt(data.DeadLandHealedCnt),
      _mergeCnt(data.MergeCnt),
      _areaUnlockedCnt(data.AreaUnlockedCnt),
      _playingTimeInSecond(data.PlayingTimeInSecond),
      _eventDiamondSpend(data.EventDiamondSpend),
      _eventStarted(data.EventStarted),
      _eventEnded(data.EventEnded),
      _otoPurchased(data.OtoPurchased),
      listClaimedTier(data.ClaimedTier),
      listCells(data.Cells),
      listUserUnlockAreas(data.UserUnlockAreas),
      listObjects(ConvertBack<CampObjectData>(data.Objects)),
      listCreatures(ConvertBack<CampRoruzeData>(data.Creatures)),
      listUserGoalAreasActivated(data.UserGoalAreasActivated),
      FeverTime(data.FeverTime),
      LastClaimedTier(data.LastRewardClaimedTier) {}

// Keeps what identifies the run and drops the progress. Event 7, run 2, with 300 of its currency
// is still event 7, run 2, with the same start and end, but its currency, counters, claims and
// objects are back at their defaults.
void UserEventDataContainer::Reset() {
    UserEventDataContainer fresh;
    fresh._eventUID = _eventUID;
    fresh._eventSeq = _eventSeq;
    fresh._eventStartTime = _eventStartTime;
    fresh._eventEndTime = _eventEndTime;
    *this = fresh;
}

void UserEventDataContainer::ResetForceSave(int /*requestFrom*/) {
    // Comes before the event, so that whoever reacts to it finds the claims already gone.
    Reset();
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_TIER_REWARD_CLAIMED);
}

int UserEventDataContainer::PlayTimeInHours() const {
    return AsCurrent<SEventData>(*this).GetPlayTimeInHours();
}

float UserEventDataContainer::PlayTimeInHoursForFloat() const {
    return AsCurrent<SEventData>(*this).GetPlayTimeInHoursForFloat();
}

CampObjectDataContainer::CampObjectDataContainer(const MPCampObject& data)
    : listObjects(ConvertBack<CampObjectData>(data.Datas)) {}

CampCreatureDataContainer::CampCreatureDataContainer(const MPCreature& data)
    : listCreatures(ConvertBack<CampRoruzeData>(data.Datas)) {}

int CampCreatureDataContainer::CalcCreatureTotalPower() const {
    MPCreature current;
    // Only the creature list is filled in the temporary; the old list itself is left unchanged.
    current.Datas = ConvertToRecords<SCreatureData>(listCreatures);
    return current.CalcCreatureTotalPower();
}

FloatingObjectDataContainer::FloatingObjectDataContainer(const MPFloatingObj& data)
    : Datas(ConvertBack<FloatingObjectData>(data.Datas)) {}

// The chest island is copied by value, so its pointer must not be null, and later changes to the
// current one do not show here. The inventory island is not carried over.
UserBehaviourDataContainer::UserBehaviourDataContainer(const MPUserBehaviour& data)
    : seqCreature(data.seqCreature),
      seqHouse(data.seqHouse),
      heavledLandCount(data.heavledLandCount),
      questCycleIndex(data.questCycleIndex),
      listQuestTypeProgress(data.listQuestTypeProgress),
      chestIsland(*data.chestIsland) {}

void UserObjectExperienceWrapper::SetExp(E_UserObjectExperience type, bool on) {
    // The old enum counts bit positions, whereas the current one holds the bits themselves.
    // Position 1 gives the mask 2: switched on, a value of 1 becomes 3; switched off again, it
    // returns to 1.
    const int bit = 1 << static_cast<int>(type);
    value = on ? value | bit : value & ~bit;
}

UserExperienceDataContainer::UserExperienceDataContainer(const MPUserExperienceData& data) {
    for (const auto& [id, experience] : data.dictListObjectExp) {
        // The flags go out as they are, since both formats use the same places for the known bits;
        // no mask is applied in this direction.
        listObjectExp.push_back({id, static_cast<int>(experience)});
    }
}

// Unlike MPSystemContentsData::Clear(), this empties the archive of mini events as well.
void SystemContentsUserDataContainer::Reset() {
    diamondPass.Clear();
    weeklyPass.Clear();
    easterEvent.Clear();
    starterPack.Clear();
    attendance.Clear();
    blackFriday.Clear();
    CheckShowCutScene = false;
    MiniEventDataDic.clear();
    gacha.Clear();
    chestEventData.Clear();
    ancientTempleEventData.Clear();
    lumoraCollection.Clear();
}

// Copies the records themselves, so no pointer dereferenced here may be null. The current mini
// event and the card collection are not taken; CopyOldToNew() leaves the same two alone on the way
// back, so converting there and back does not overwrite them.
SystemContentsUserDataContainer::SystemContentsUserDataContainer(const MPSystemContentsData& data)
    : diamondPass(*data.diamondPass),
      weeklyPass(*data.weeklyPass),
      easterEvent(*data.easterEvent),
      starterPack(*data.starterPack),
      attendance(*data.attendance),
      blackFriday(*data.blackFriday),
      CheckShowCutScene(data.CheckShowCutScene),
      MiniEventDataDic(data.MiniEventDataDic),
      gacha(*data.gacha),
      chestEventData(*data.chestEventData),
      ancientTempleEventData(*data.ancientTempleEventData) {}
