/*
 * Turns the text of an old JSON file into a current container. A constant table pairs each file
 * name with a data type and a conversion function. That function, an instance of Convert, parses
 * the text into the old container, makes an empty current one and lets a Fill function carry the
 * content over. Nothing is kept between calls, and errors from the parser pass through to the
 * caller.
 */
#include "save/legacy/OldFile.h"

#include "base/codec/Codec.h"
#include "save/legacy/LegacyContainers.h"

namespace {

// Writes through Data, so it relies on a freshly made MPUserData already having a record there.
void ParseNewUserData(const BasicUserDataContainer& old, MPUserData& current) {
    current.Data->CopyOldToNew(old);
}

void ParseNewUserEventData(const UserEventDataContainer& old, MPEventCamp& current) {
    current.Data->CopyOldToNew(old);
}

// Replaces the whole list; the order of the old entries is the order in which they are appended.
void ParseNewCampObjectData(const CampObjectDataContainer& old, MPCampObject& current) {
    current.Datas = ConvertToRecords<SCampObjectData>(old.listObjects);
}

void ParseNewCreatureData(const CampCreatureDataContainer& old, MPCreature& current) {
    current.Datas = ConvertToRecords<SCreatureData>(old.listCreatures);
}

void ParseNewFloatingData(const FloatingObjectDataContainer& old, MPFloatingObj& current) {
    for (const FloatingObjectData& entry : old.Datas) {
        // The entry counts itself: without overlapping data the result is 1, with three
        // overlapping objects it is 4.
        const int overlapping = 1 + static_cast<int>(entry._overlappingData.size());
        current.Add(std::make_shared<SFloatingData>(entry._type, entry._pos.x, entry._pos.y, entry._pos.z,
                                                    entry._campType,
                                                    ConvertToRecords<SCampObjectData>(entry._objectDatas), overlapping,
                                                    ConvertToRecords<SCampObjectData>(entry._overlappingData)));
    }
}

// Needed because this CopyOldToNew takes a pointer, which CopyWhole does not pass.
void ParseSystemContentsData(const SystemContentsUserDataContainer& old, MPSystemContentsData& current) {
    current.CopyOldToNew(&old);
}

template <class Old, class Current>
void CopyWhole(const Old& old, Current& current) {
    current.CopyOldToNew(old);
}

// Fill is a template argument rather than a parameter, so each instance has the plain signature
// that OldFile::convert can point to.
template <class Old, class Current, void (*Fill)(const Old&, Current&)>
std::shared_ptr<ContainerBase> Convert(std::string_view json) {
    // Parsing into a shared pointer lets a JSON null arrive as a null pointer, which the next line
    // passes on instead of an empty container.
    const auto old = Codec::FromJsonText<std::shared_ptr<Old>>(json, Codec::JsonMaps::Omitted);
    if (!old) return nullptr;
    const auto current = std::make_shared<Current>();
    Fill(*old, *current);
    return current;
}

template <class Old, class Current, void (*Fill)(const Old&, Current&) = CopyWhole<Old, Current>>
constexpr OldFile Describe(eDataType type) {
    return {Old::File, type, Convert<Old, Current, Fill>};
}

// Entries that name no Fill function use CopyWhole. The order is a contract, since All promises
// the order of loading.
constexpr OldFile OldFiles[] = {
    Describe<BasicUserDataContainer, MPUserData, ParseNewUserData>(eDataType::USER),
    Describe<CampUserDataContainer, MPCampData>(eDataType::MAIN_CAMP),
    Describe<CampObjectDataContainer, MPCampObject, ParseNewCampObjectData>(eDataType::CAMP_OBJ),
    Describe<CampCreatureDataContainer, MPCreature, ParseNewCreatureData>(eDataType::CREATURE),
    Describe<UserBehaviourDataContainer, MPUserBehaviour>(eDataType::BEHAVIOR),
    Describe<KeyValuePairDataContainer, MPKeyValuePair>(eDataType::KEY_VALUE),
    Describe<UserExperienceDataContainer, MPUserExperienceData>(eDataType::EXPERIENCE),
    Describe<UserEventDataContainer, MPEventCamp, ParseNewUserEventData>(eDataType::EVENT_CAMP),
    Describe<InAppPurchaseResultDataContainer, MPInAppPurchaseData>(eDataType::INNAPP),
    Describe<FloatingObjectDataContainer, MPFloatingObj, ParseNewFloatingData>(eDataType::FLOATING),
    Describe<RewardDataContainer, MPRewardData>(eDataType::REWARD),
    Describe<SystemContentsUserDataContainer, MPSystemContentsData, ParseSystemContentsData>(eDataType::SYSTEM),
};

}  // namespace

// The span stays valid for the whole run, because the table has static storage.
std::span<const OldFile> OldFile::All() {
    return OldFiles;
}
