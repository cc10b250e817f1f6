/*
 * Declares the shapes in which the old JSON files are parsed: twelve containers, one per file, and
 * the records nested in them. A container gives its file name as File, and its CODEC_FIELDS list
 * ties its members to the JSON. When loading, OldFile.cpp parses a text into one of these and
 * hands it to the matching current container, either whole or list by list through
 * ConvertToRecords. The From functions and the explicit constructors go the other way, from
 * current data to the old form. The initial values count too, because a default is made by parsing
 * an empty JSON object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "core/config/GameConst.h"
#include "save/containers/Containers.h"
#include "save/legacy/OldContainer.h"

// The members of the old JSON files, which are only read, to be converted. Each name is a JSON member.

struct CampObjectData {
    // Builds the old record from the current one, the reverse of what ConvertToRecords does with
    // these records when loading.
    static CampObjectData From(const SCampObjectData& data);

    int uid = 0;
    int objectID = 0;
    int x = 0;
    int y = 0;
    bool locked = false;
    // The parts below start as null, so an object carries state only for the parts it has; check a
    // pointer before using it.
    std::shared_ptr<ObjectHarvestDataToSave> harvestData;
    std::shared_ptr<ObjectChargeDataToSave> chargeData;
    std::shared_ptr<ObjectSpawnDataToSave> spawnData;
    std::shared_ptr<ObjectConsumeDataToSave> consumeData;
    std::shared_ptr<DimesionDataToSave> dimensionData;
    std::shared_ptr<FireFlyMagicBoxDataToSave> fireflymboxData;
    std::shared_ptr<ObjectQuestDataToSave> questData;
    std::shared_ptr<ObjectCreationPackDataToSave> creationPackData;
    std::shared_ptr<ObjectGrowDataToSave> growData;
    std::shared_ptr<SilhouetteDataToSave> silhouetteData;
    std::shared_ptr<CreatureSilhouetteDataToSave> CCSilhouetteData;
    bool IsLookInverted = false;
    std::shared_ptr<EventRewardSilhouetteDataToSave> EventRewardSilhouetteData;
    std::int64_t CreatedDateTicks = 0;
    bool IsStatuObj = false;

    // The macro takes the JSON names from the member names. Odd spellings such as fireflymboxData
    // must therefore stay, or the value in an old file would no longer be found.
    CODEC_FIELDS(uid, objectID, x, y, locked, harvestData, chargeData, spawnData, consumeData, dimensionData,
                 fireflymboxData, questData, creationPackData, growData, silhouetteData, CCSilhouetteData,
                 IsLookInverted, EventRewardSilhouetteData, CreatedDateTicks, IsStatuObj)
};

// One creature in the old form, used both by CampCreatureDataContainer and by the event's
// listCreatures, so a change here affects the reading of two files.
struct CampRoruzeData {
    static CampRoruzeData From(const SCreatureData& data);

    int uid = 0;
    int creatureID = 0;
    int _stamina = 0;
    // Text in an optional, so a missing time and an empty text are two different states, and the
    // number has to be parsed out of the text.
    std::optional<std::string> awakeTimeInTicks;
    std::optional<std::string> sleepTimeInTicks;
    int houseUID = 0;
    int sleepDistrubed = 0;
    int focusPinTargetObjectID = 0;

    CODEC_FIELDS(uid, creatureID, _stamina, awakeTimeInTicks, sleepTimeInTicks, houseUID, sleepDistrubed,
                 focusPinTargetObjectID)
};

// One floating entry with two separate object lists. ParseNewFloatingData converts both and passes
// them on with the type, the position and the camp.
struct FloatingObjectData {
    static FloatingObjectData From(const SFloatingData& data);

    eCampType _campType = eCampType::MAIN;
    // The empty braces value-initialise the enum, which gives the value 0 whichever enumerator
    // that is.
    eFloatingObjType _type{};
    SVector3 _pos;
    std::vector<CampObjectData> _objectDatas;
    // The size of this list also yields the overlap count of the converted record, which is one
    // higher than the number of entries here.
    std::vector<CampObjectData> _overlappingData;

    CODEC_FIELDS(_campType, _type, _pos, _objectDatas, _overlappingData)
};

// The old player profile. Loading copies it into the record that MPUserData holds in Data, not
// into the container itself.
struct BasicUserDataContainer : OldContainer<BasicUserDataContainer> {
    // OldContainer's constructor passes this to the base class, and Describe uses it as the name
    // in the OldFile table, so one constant ties the type to its file. The base template may refer
    // to it although the derived type is still incomplete there, because member functions are
    // instantiated only on use.
    static constexpr const char* File = GameConst::FILENAME_BASIC_USER_DATA;

    BasicUserDataContainer() = default;
    explicit BasicUserDataContainer(const SUserData& data);

    // Weaker than assigning a fresh container, because SetDefaultData leaves some members as they
    // are.
    void Reset() override { SetDefaultData(); }
    /// The last session, the last status report and the country stay.
    void SetDefaultData();
    /// Unlike the current profile's, this compares the creature camp and its bubbles, and not the free unlock.
    bool IsMatch(const SUserData& other) const;

    bool isNewUser = true;
    int level = 1;
    // Evaluated anew for each object. A file without this member therefore gets the moment of
    // parsing, and two default containers can differ here.
    std::int64_t newmembertime = DateTime::Now().Ticks();
    int playingTime = 0;
    std::int64_t lastsessiontime = 0;
    int _missionlevel = 0;
    int _bonusMissionCnt = 0;
    int _bonusMissionLevel = 1;
    // The maximum and the current amount start from the same constant, so the two agree in a fresh
    // profile; the pearl and diamond pairs follow the same pattern.
    int _maxcoin = SUserData::StartingCoin;
    int _coin = SUserData::StartingCoin;
    int _maxpearl = 0;
    int _pearl = 0;
    int _maxdiamond = SUserData::StartingDiamond;
    int _diamond = SUserData::StartingDiamond;
    double _lastPlayerStatus = 0;
    // No country is a state of its own here, distinct from an empty code.
    std::optional<std::string> _countryCode;
    int _creatureCampStatus = 0;
    int _ccBubbleMax = SUserData::StartingBubbleMax;
    int _ccBubbleCount = 0;
    bool _hasUsedFreeIslandUnlock = false;

    // A member left out of this list would be neither read nor written, and would keep its initial
    // value after a parse.
    CODEC_FIELDS(isNewUser, level, newmembertime, playingTime, lastsessiontime, _missionlevel, _bonusMissionCnt,
                 _bonusMissionLevel, _maxcoin, _coin, _maxpearl, _pearl, _maxdiamond, _diamond, _lastPlayerStatus,
                 _countryCode, _creatureCampStatus, _ccBubbleMax, _ccBubbleCount, _hasUsedFreeIslandUnlock)
};

// The map side of the main camp; its objects and creatures are in two other containers. CopyWhole
// hands it over in one piece. It has no Reset of its own and uses the inherited one.
struct CampUserDataContainer : OldContainer<CampUserDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_CAMP_USER_DATA;

    CampUserDataContainer() = default;
    explicit CampUserDataContainer(const MPCampData& data);

    int GetUnlockAreaCount() const { return static_cast<int>(_listUserUnlockAreas.size()); }
    int GetUnlockCellCount() const;

    // These lists are RecordLists even in the old form, whereas the objects and creatures stand in
    // plain vectors that ConvertToRecords turns into RecordLists.
    RecordList<CampCellData> listCells;
    RecordList<CampMissionData> _listMissionData;
    RecordList<CampUserUnlockAreaData> _listUserUnlockAreas;

    CODEC_FIELDS(listCells, _listMissionData, _listUserUnlockAreas)
};

// Holds a whole event camp in one file: progress counters, cells, areas, objects and creatures,
// which the main camp spreads over three containers. Loading copies it into the record in
// MPEventCamp's Data.
struct UserEventDataContainer : OldContainer<UserEventDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_USER_EVENT_DATA;

    UserEventDataContainer() = default;
    explicit UserEventDataContainer(const SEventData& data);

    /// Forgets the progress, but not which run it was.
    void Reset() override;
    void ResetForceSave(int requestFrom) override;
    // An int can carry only whole hours, so an hour and a half has no exact result here;
    // PlayTimeInHoursForFloat returns a float for such cases.
    int PlayTimeInHours() const;
    float PlayTimeInHoursForFloat() const;

    int _eventUID = 0;
    int _eventSeq = 0;
    double _eventStartTime = 0;
    double _eventEndTime = 0;
    int _currency = 0;
    int _havestCnt = 0;
    int _deadLandHealedCnt = 0;
    int _mergeCnt = 0;
    int _areaUnlockedCnt = 0;
    int _playingTimeInSecond = 0;
    int _eventDiamondSpend = 0;
    bool _eventStarted = false;
    bool _eventEnded = false;
    bool _otoPurchased = false;
    std::vector<int> listClaimedTier;
    RecordList<CampCellData> listCells;
    RecordList<CampUserUnlockAreaData> listUserUnlockAreas;
    // The same record types as in the main camp's files, so a change to CampObjectData or
    // CampRoruzeData also changes how events are read.
    std::vector<CampObjectData> listObjects;
    std::vector<CampRoruzeData> listCreatures;
    std::vector<int> listUserGoalAreasActivated;
    std::int64_t FeverTime = 0;
    int LastClaimedTier = 0;

    CODEC_FIELDS(_eventUID, _eventSeq, _eventStartTime, _eventEndTime, _currency, _havestCnt, _deadLandHealedCnt,
                 _mergeCnt, _areaUnlockedCnt, _playingTimeInSecond, _eventDiamondSpend, _eventStarted, _eventEnded,
                 _otoPurchased, listClaimedTier, listCells, listUserUnlockAreas, listObjects, listCreatures,
                 listUserGoalAreasActivated, FeverTime, LastClaimedTier)
};

// The main camp's objects. Loading converts the list record by record and replaces the current
// container's Datas with the result.
struct CampObjectDataContainer : OldContainer<CampObjectDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_CAMP_OBJECT_DATA;

    CampObjectDataContainer() = default;
    explicit CampObjectDataContainer(const MPCampObject& data);

    // The list is the only member declared here, so clearing it is enough; a member added later
    // would have to be reset here as well.
    void Reset() override { listObjects.clear(); }

    std::vector<CampObjectData> listObjects;

    CODEC_FIELDS(listObjects)
};

// The main camp's creatures, converted like the objects: a new RecordList takes the place of Datas
// in MPCreature.
struct CampCreatureDataContainer : OldContainer<CampCreatureDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_CAMP_CREATURE_DATA;

    CampCreatureDataContainer() = default;
    explicit CampCreatureDataContainer(const MPCreature& data);

    void Reset() override { listCreatures.clear(); }
    int CalcCreatureTotalPower() const;

    std::vector<CampRoruzeData> listCreatures;

    CODEC_FIELDS(listCreatures)
};

// Unlike the objects and creatures, these entries are passed to the current container one at a
// time through its Add.
struct FloatingObjectDataContainer : OldContainer<FloatingObjectDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_USER_FLOATING_OBJ;

    FloatingObjectDataContainer() = default;
    explicit FloatingObjectDataContainer(const MPFloatingObj& data);

    void Reset() override { Datas.clear(); }

    std::vector<FloatingObjectData> Datas;

    CODEC_FIELDS(Datas)
};

struct UserBehaviourDataContainer : OldContainer<UserBehaviourDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_USER_BEHAVIOUR_DATA;

    UserBehaviourDataContainer() = default;
    explicit UserBehaviourDataContainer(const MPUserBehaviour& data);

    // Assigns a default-constructed container, so the members return to their initial values and a
    // new one needs no extra line. Empty braces pick the default constructor, not the explicit one
    // above.
    void Reset() override { *this = {}; }

    int seqCreature = 0;
    int seqHouse = 0;
    int heavledLandCount = 0;
    int questCycleIndex = 0;
    std::vector<QuestTypeProgress> listQuestTypeProgress;
    ChestIslandData chestIsland;
    InventoryIslandData InventoryIsland;

    CODEC_FIELDS(seqCreature, seqHouse, heavledLandCount, questCycleIndex, listQuestTypeProgress, chestIsland,
                 InventoryIsland)
};

struct KeyValuePairDataContainer : OldContainer<KeyValuePairDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_KEYVALUE_PAIR_DATA;

    KeyValuePairDataContainer() = default;
    // The entries need no From step: the list is initialised directly from the current container's
    // list.
    explicit KeyValuePairDataContainer(const MPKeyValuePair& data) : listKeyValues(data.listKeyValues) {}

    void Reset() override { listKeyValues.clear(); }

    std::vector<KeyValuePair> listKeyValues;

    CODEC_FIELDS(listKeyValues)
};

/// The positions of the bits in `UserObjectExperienceWrapper::value`.
enum class E_UserObjectExperience { DISCOVERED = 0, CHAINBOOK_UNLOCKED = 1 };

// Packs the yes-or-no facts about one object id into the bits of a single int.
struct UserObjectExperienceWrapper {
    // The shift binds tighter than the mask, so the wanted bit moves to position 0 before it is
    // tested. With a value of 2, DISCOVERED gives 2 >> 0 & 1 = 0, false, and CHAINBOOK_UNLOCKED
    // gives 2 >> 1 & 1 = 1, true.
    bool GetExp(E_UserObjectExperience type) const { return (value >> static_cast<int>(type) & 1) != 0; }
    void SetExp(E_UserObjectExperience type, bool on);

    int id = 0;
    // With both flags set this is 3. The number itself is stored, so renumbering the enumerators
    // would change the meaning of existing files.
    int value = 0;

    CODEC_FIELDS(id, value)
};

struct UserExperienceDataContainer : OldContainer<UserExperienceDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_USER_EXPERIENCE;

    UserExperienceDataContainer() = default;
    explicit UserExperienceDataContainer(const MPUserExperienceData& data);

    std::vector<UserObjectExperienceWrapper> listObjectExp;

    CODEC_FIELDS(listObjectExp)
};

struct InAppPurchaseResultDataContainer : OldContainer<InAppPurchaseResultDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_INAPP_PURCHASE_RESULT_DATA;

    InAppPurchaseResultDataContainer() = default;
    explicit InAppPurchaseResultDataContainer(const MPInAppPurchaseData& data)
        : listInAppPurchaseResult(data.listInAppPurchaseResult) {}

    void Reset() override { listInAppPurchaseResult.clear(); }

    std::vector<InAppPurchaseResultData> listInAppPurchaseResult;

    CODEC_FIELDS(listInAppPurchaseResult)
};

struct RewardDataContainer : OldContainer<RewardDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_USER_REWARDED;

    RewardDataContainer() = default;
    explicit RewardDataContainer(const MPRewardData& data) : _datas(data.Datas) {}

    void Reset() override { _datas.clear(); }
    // Does the same as Reset: the origin of the request is not used, and nothing is written from
    // here.
    void ResetForceSave(int /*requestFrom*/) override { Reset(); }

    // The old JSON name has the underscore; the current container calls its list Datas, and the
    // constructor bridges the two.
    RecordList<RewardData> _datas;

    CODEC_FIELDS(_datas)
};

// Gathers the state of passes, events and similar features in one file, with a member for each.
struct SystemContentsUserDataContainer : OldContainer<SystemContentsUserDataContainer> {
    static constexpr const char* File = GameConst::FILENAME_USER_SYSTEMCONTENTS;

    SystemContentsUserDataContainer() = default;
    explicit SystemContentsUserDataContainer(const MPSystemContentsData& data);

    /// The Easter claims stay, as they do in the current container.
    void Reset() override;

    // Most parts here have types from outside this header, so a field renamed there also changes
    // which JSON members are found in this old file.
    DiamondPassUserData diamondPass;
    WeeklyPassUserData weeklyPass;
    MPEasterEventData easterEvent;
    MPStarterPackData starterPack;
    MPAttendanceData attendance;
    MPBlackFridayData blackFriday;
    bool CheckShowCutScene = false;
    // The only map these containers declare directly. Parsing in Convert and writing in ToJson
    // both pass JsonMaps::Omitted, and the two must stay in agreement.
    OrderedMap<int, std::shared_ptr<MPMiniEventData>> MiniEventDataDic;
    MPGachaData gacha;
    MPChestEventData chestEventData;
    MPAncientTempleData ancientTempleEventData;
    LumoraCollectionUserData lumoraCollection;

    CODEC_FIELDS(diamondPass, weeklyPass, easterEvent, starterPack, attendance, blackFriday, CheckShowCutScene,
                 MiniEventDataDic, gacha, chestEventData, ancientTempleEventData, lumoraCollection)
};
