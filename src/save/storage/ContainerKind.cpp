/*
 * Keeps the fixed table of the player's containers and answers lookups in it. A row ties a data
 * type to its readiness flag, its storage key, its log texts and five functions that hide the
 * container's class. OperationsOf writes those functions from a getter and a setter of
 * DataManager, so code that saves or loads can walk All() or pick a row with Find() and handle
 * nothing but ContainerBase pointers.
 */
#include "save/storage/ContainerKind.h"

#include <algorithm>
#include <type_traits>

#include "save/containers/Containers.h"
#include "save/containers/StorageKeys.h"
#include "save/containers/StoredForm.h"

namespace {

using namespace StorageKeys;
using Pointer = ContainerKind::Pointer;
using Ready = DataManager::ReadyFlag;

// Takes the container's class from the getter's return type: a getter that returns a shared_ptr to
// T, by value or by reference, gives Container = T. The lambdas capture nothing, so they convert
// to plain function pointers and the table can be built at compile time.
template <auto Get, auto Set>
constexpr ContainerKind::Operations OperationsOf() {
    using Container = std::remove_cvref_t<std::invoke_result_t<decltype(Get), DataManager>>::element_type;
    // These initialisers must stay in the order in which Operations declares its members.
    return {
        .make = []() -> Pointer { return std::make_shared<Container>(); },
        .get = [](const DataManager& data) -> Pointer { return (data.*Get)(); },
        .set = [](DataManager& data,
                  Pointer value) { (data.*Set)(std::static_pointer_cast<Container>(std::move(value))); },
        .serialize =
            [](const ContainerBase& value, Codec::RecordCache* cache) {
                // This cast and the one in `set` check nothing, so a container may only be passed
                // to the operations of the kind it came from.
                return StoredForm::Serialize(static_cast<const Container&>(value), cache);
            },
        .deserialize = [](ByteView stored) -> Pointer { return StoredForm::Deserialize<Container>(stored); },
    };
}

// clang-format off
constexpr ContainerKind Kinds[] = {
    {eDataType::USER, Ready::BasicUserData, USER_DATA_FILENAME,
     OperationsOf<&DataManager::UserData, &DataManager::SetUserData>(),
     "LoadUserData", "LoadUserData Load FAIL => "},
    {eDataType::MAIN_CAMP, Ready::CampData, USER_CAMP_DATA_FILENAME,
     OperationsOf<&DataManager::CampData, &DataManager::SetCampData>(),
     "LoadCampData", "CampDataContainer Load FAIL => "},
    {eDataType::CAMP_OBJ, Ready::ObjectData, CAMP_OBJ_FILENAME,
     OperationsOf<&DataManager::CampObjectData, &DataManager::SetCampObjectData>(),
     "LoadCampObjectData", "CampObjectContainer::Code => "},
    {eDataType::CREATURE, Ready::CreatureData, CREATURE_FILENAME,
     OperationsOf<&DataManager::CreatureData, &DataManager::SetCreatureData>(),
     "LoadCreatureData", "CreatureContainer::Code => "},
    {eDataType::BEHAVIOR, Ready::UserBehaviour, USER_BEHAVIOUR_FILENAME,
     OperationsOf<&DataManager::UserBehaviourData, &DataManager::SetUserBehaviourData>(),
     "LoadUserBehaviour", "UserBehaviourContainer Load FAIL => "},
    {eDataType::KEY_VALUE, Ready::KeyValuePair, KEY_VALUE_FILENAME,
     OperationsOf<&DataManager::KeyValuePair, &DataManager::SetKeyValuePair>(),
     "LoadKeyValuePair", "MPKeyValuePair Load FAIL => "},
    {eDataType::EXPERIENCE, Ready::UserExperience, USER_EXPERIENCE_DATA_FILENAME,
     OperationsOf<&DataManager::UserExperienceData, &DataManager::SetUserExperienceData>(),
     "LoadUserExperienceData", "MPExperienceData Load FAIL => "},
    {eDataType::EVENT_CAMP, Ready::UserEventData, USER_EVENT_DATA_FILENAME,
     OperationsOf<&DataManager::UserEventData, &DataManager::SetUserEventData>(),
     "LoadUserEventCamp", "EventCampContainer Load FAIL => "},
    {eDataType::INNAPP, Ready::InappData, INAPPPURCHASE_DATA_FILENAME,
     OperationsOf<&DataManager::InappPurchaseData, &DataManager::SetInappPurchaseData>(),
     "LoadInAppPurchaseData", "InappPurchaseData Load FAIL => "},
    {eDataType::FLOATING, Ready::FloatingObjData, FLOATING_FILENAME,
     OperationsOf<&DataManager::FloatingData, &DataManager::SetFloatingData>(),
     "LoadFloatingObjects", "FloatingObjContainer Load FAIL => "},
    {eDataType::REWARD, Ready::RewardedData, REWARD_DATA_FILENAME,
     OperationsOf<&DataManager::RewardData, &DataManager::SetRewardData>(),
     "LoadRewardData", "RewardData Load FAIL => "},
    {eDataType::SYSTEM, Ready::SystemContentsUserData, SYSTEMCONTENTS_DATA_FILENAME,
     OperationsOf<&DataManager::SystemContentsUserData, &DataManager::SetSystemContentsUserData>(),
     "LoadSystemContentsData", "SystemContentsUserData Load FAIL => "},
    {eDataType::SUB_CREATURE_CAMP, Ready::SubCreatureCampData, USER_SUB_CREATURE_CAMP_FILENAME,
     OperationsOf<&DataManager::SubCreatureCampData, &DataManager::SetSubCreatureCampData>(),
     "LoaSubCreatureCamp", ""},
};
// clang-format on

}  // namespace

// Views the table itself, without a copy. The rows live as long as the program, so callers may
// keep pointers to them, as LocalLoader's readings do.
std::span<const ContainerKind> ContainerKind::All() {
    return Kinds;
}

// Searches the rows by their `type` and stops at the first match, so a type must not have two
// rows.
const ContainerKind* ContainerKind::Find(eDataType type) {
    const ContainerKind* found = std::ranges::find(Kinds, type, &ContainerKind::type);
    // On a miss the search gives the position after the last row, which must not be dereferenced,
    // so it is turned into null.
    return found == std::end(Kinds) ? nullptr : found;
}
