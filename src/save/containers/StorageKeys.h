/*
 * Fixes the key strings that container constructors, such as that of MPCreature, pass to
 * ContainerBase, which returns them from FileName.
 */
#pragma once

/// What each container is stored under, in the preferences and in the save files.
namespace StorageKeys {

// The values must differ from one another, or two containers would share a place. Data stored
// under an old value is not found under a changed one.
inline constexpr char USER_DATA_FILENAME[] = "UU_1004";
inline constexpr char USER_CAMP_DATA_FILENAME[] = "CD_1000";
inline constexpr char USER_BEHAVIOUR_FILENAME[] = "UB_1000";
inline constexpr char USER_EVENT_DATA_FILENAME[] = "UE_1000";
inline constexpr char KEY_VALUE_FILENAME[] = "KV_1000";
inline constexpr char CAMP_OBJ_FILENAME[] = "UO_1000";
inline constexpr char CREATURE_FILENAME[] = "UC_1000";
inline constexpr char FLOATING_FILENAME[] = "UF_1000";
inline constexpr char USER_EXPERIENCE_DATA_FILENAME[] = "EX_1000";
inline constexpr char INAPPPURCHASE_DATA_FILENAME[] = "IA_1000";
inline constexpr char REWARD_DATA_FILENAME[] = "RW_1000";
inline constexpr char SYSTEMCONTENTS_DATA_FILENAME[] = "SC_1000";
inline constexpr char USER_SUB_CREATURE_CAMP_FILENAME[] = "SCC_1000";

}  // namespace StorageKeys
