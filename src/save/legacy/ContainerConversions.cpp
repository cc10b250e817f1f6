// How each current container and record takes over its old counterpart.

#include <stdexcept>

#include "base/codec/Codec.h"
#include "core/services/FirebaseWrapper.h"
#include "save/legacy/LegacyContainers.h"

namespace {

// Adds to what the list holds already and does not look for duplicates.
template <class Value>
void AppendAll(std::vector<Value>& list, const std::vector<Value>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Nothing is thrown: the exception object is only handed to the reporter, and the caller carries
// on with the conversion.
void ReportMissingSystemContents(const MPSystemContentsData& current) {
    constexpr char Message[] = "MPSystemContentsData.CopyOldToNew() : Data is null";
    FirebaseWrapper::Log(Message);
    // The whole current container goes along as JSON, so this must run before any of its records
    // is replaced.
    FirebaseWrapper::SetCustomKey("MPSystemContentsData.CopyOldToNew() / origin", Codec::ToJsonText(current));
    FirebaseWrapper::LogException(std::runtime_error(Message));
}

}  // namespace

// The counterpart of CampObjectData::From(). A field that is to survive the way to the old format
// and back needs a line in both.
SCampObjectData::SCampObjectData(const CampObjectData& old)
    : UID(old.uid),
      ObjectID(old.objectID),
      PosX(old.x),
      PosY(old.y),
      IsLocked(old.locked),
      HarvestData(old.harvestData),
      ChargeData(old.chargeData),
      SpawnData(old.spawnData),
      ConsumeData(old.consumeData),
      DimensionData(old.dimensionData),
      FireflymboxData(old.fireflymboxData),
      QuestData(old.questData),
      CreationPackData(old.creationPackData),
      GrowData(old.growData),
      SilhouetteData(old.silhouetteData),
      CCSilhouetteData(old.CCSilhouetteData),
      IsLookInverted(old.IsLookInverted),
      EventRewardSilhouetteData(old.EventRewardSilhouetteData),
      CreatedDateTicks(old.CreatedDateTicks),
      IsStatuObj(old.IsStatuObj) {}

// The counterpart of CampRoruzeData::From(); the two lists of fields have to stay in step.
SCreatureData::SCreatureData(const CampRoruzeData& old)
    : UID(old.uid),
      CreatureID(old.creatureID),
      Stamina(old._stamina),
      AwakeTimeInTicks(old.awakeTimeInTicks),
      HouseUID(old.houseUID),
      SleepDistrubed(old.sleepDistrubed),
      SleepTimeInTicks(old.sleepTimeInTicks),
      FocusPinTargetObjectID(old.focusPinTargetObjectID) {}

// Overwrites each value listed here. More is taken over than BasicUserDataContainer's constructor
// gives back: the new-user flag, the level and the playing and session times come in this way
// only.
void SUserData::CopyOldToNew(const BasicUserDataContainer& old) {
    IsNewUser = old.isNewUser;
    Level = old.level;
    Newmembertime = old.newmembertime;
    PlayingTime = old.playingTime;
    Lastsessiontime = old.lastsessiontime;
    Missionlevel = old._missionlevel;
    BonusMissionCount = old._bonusMissionCnt;
    BonusMissionLevel = old._bonusMissionLevel;
    Maxcoin = old._maxcoin;
    Coin = old._coin;
    Maxpearl = old._maxpearl;
    Pearl = old._pearl;
    Maxdiamond = old._maxdiamond;
    Diamond = old._diamond;
    LastPlayerStatus = old._lastPlayerStatus;
    countryCode = old._countryCode;
    CreatureCampStatus = old._creatureCampStatus;
    CCBubbleMax = old._ccBubbleMax;
    CCBubbleCount = old._ccBubbleCount;
    HasUsedFreeIslandUnlock = old._hasUsedFreeIslandUnlock;
}

void MPCampData::CopyOldToNew(const CampUserDataContainer& old) {
    listCells = old.listCells;
    _listMissionData = old._listMissionData;
    _listUserUnlockAreas = old._listUserUnlockAreas;
}

// The single values are overwritten, but the lists grow, so the target should start out empty.
// Copying claimed tiers {1, 2} into the same record twice gives {1, 2, 1, 2}. AsCurrent() meets
// this by filling a record that it has just made.
void SEventData::CopyOldToNew(const UserEventDataContainer& old) {
    EventUID = old._eventUID;
    EventSeq = old._eventSeq;
    EventStartTime = old._eventStartTime;
    EventEndTime = old._eventEndTime;
    Currency = old._currency;
    HavestCnt = old._havestCnt;
    DeadLandHealedCnt = old._deadLandHealedCnt;
    MergeCnt = old._mergeCnt;
    AreaUnlockedCnt = old._areaUnlockedCnt;
    PlayingTimeInSecond = old._playingTimeInSecond;
    EventDiamondSpend = old._eventDiamondSpend;
    EventStarted = old._eventStarted;
    EventEnded = old._eventEnded;
    OtoPurchased = old._otoPurchased;
    AppendAll(ClaimedTier, old.listClaimedTier);
    AppendAll(Cells, old.listCells);
    AppendAll(UserUnlockAreas, old.listUserUnlockAreas);
    AppendAll(UserGoalAreasActivated, old.listUserGoalAreasActivated);
    // Objects and creatures have a different type in the current format, so they are converted one
    // at a time instead of being appended as a block.
    for (const CampObjectData& object : old.listObjects) RecordLists::AppendNew(Objects, object);
    for (const CampRoruzeData& creature : old.listCreatures) RecordLists::AppendNew(Creatures, creature);
    FeverTime = old.FeverTime;
    LastRewardClaimedTier = old.LastClaimedTier;
}

void MPUserBehaviour::CopyOldToNew(const UserBehaviourDataContainer& old) {
    seqCreature = old.seqCreature;
    seqHouse = old.seqHouse;
    heavledLandCount = old.heavledLandCount;
    questCycleIndex = old.questCycleIndex;
    listQuestTypeProgress = old.listQuestTypeProgress;
    *chestIsland = old.chestIsland;
    // Nothing is read from the old container for this island, so it is emptied rather than left
    // with contents from before the conversion.
    InventoryIsland->Clear();
}

void MPKeyValuePair::CopyOldToNew(const KeyValuePairDataContainer& old) {
    listKeyValues = old.listKeyValues;
}

void MPUserExperienceData::CopyOldToNew(const UserExperienceDataContainer& old) {
    // The two known bits have kept their places.
    constexpr int KnownBits = static_cast<int>(EUserObjectExperience::DISCOVERED) |
                              static_cast<int>(EUserObjectExperience::CHAINBOOK_UNLOCKED);
    // Ids that the old list does not mention must not survive from the current map.
    Clear();
    for (const UserObjectExperienceWrapper& entry : old.listObjectExp) {
        // Bits outside the mask are dropped, so an entry with both known bits and a third one
        // keeps two. If an id is listed twice, the later entry wins.
        dictListObjectExp[entry.id] = static_cast<EUserObjectExperience>(entry.value & KnownBits);
    }
}

void MPInAppPurchaseData::CopyOldToNew(const InAppPurchaseResultDataContainer& old) {
    listInAppPurchaseResult = old.listInAppPurchaseResult;
}

void MPRewardData::CopyOldToNew(const RewardDataContainer& old) {
    Datas = old._datas;
}

// Records are replaced by clones, not filled in place as in Clear(), so a pointer fetched earlier
// goes on showing the previous record.
void MPSystemContentsData::CopyOldToNew(const SystemContentsUserDataContainer* old) {
    // Stands in for a null `old`, so the assignments below need no checks. It must outlive them,
    // which is why it is declared outside the branch.
    const SystemContentsUserDataContainer blank;
    if (old) {
        // Taken only from a real container; on null the current weekly pass stays, while the
        // records below are replaced by blank ones.
        weeklyPass = old->weeklyPass.Clone();
    } else {
        ReportMissingSystemContents(*this);
        old = &blank;
    }
    diamondPass = old->diamondPass.Clone();
    easterEvent = old->easterEvent.Clone();
    starterPack = old->starterPack.Clone();
    attendance = old->attendance.Clone();
    gacha = old->gacha.Clone();
    blackFriday = old->blackFriday.Clone();
    chestEventData = old->chestEventData.Clone();
    ancientTempleEventData = old->ancientTempleEventData.Clone();
    CheckShowCutScene = old->CheckShowCutScene;
    // If the map taken over has no entry for version 1, the next GetMiniEventData() archives the
    // mini event that is current then.
    MiniEventDataDic = old->MiniEventDataDic;
}
