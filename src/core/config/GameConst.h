/*
 * Gathers the numbers, names and ids that the game's rules and screens share. Plain values are
 * compile-time constants, while a ProcessValue can change as the program runs, so a copy taken
 * early may go stale. Being inline, each variable is one object for the whole program, and a
 * change made in one source file is seen in the others. The spawn offsets hold 4 cells at one grid
 * step, 8 at two and 12 at three, so reading from the front gives the nearer cells first.
 */
#pragma once

#include <array>
#include <string>

#include "base/Geometry.h"
#include "core/ProcessState.h"

/// The game's fixed numbers, names and ids. The developer tools may change those that are a `ProcessValue`.
namespace GameConst {

// Tags, by which the board tells what a touch has hit.
inline constexpr char TAG_CREATURE[] = "Creature";
// The text differs from the constant's name here and in some of the tags below, so a search for
// uses in content has to look for the text.
inline constexpr char TAG_OBJECT[] = "CampObject";
inline constexpr char TAG_CHESTISLAND[] = "ChestIsland";
inline constexpr char TAG_INVENTORYISLAND[] = "InventoryIsland";
inline constexpr char TAG_ANGEL[] = "MissionAngel";
inline constexpr char TAG_FLOATING[] = "FloatingObj";
inline constexpr char TAG_UI_FLOATINGEXCEPTEDUI[] = "FloatingObjExceptedUI";

// Creatures and harvesting; times in seconds.
inline ProcessValue<float> AUTO_HARVEST_INTERVAL{15};
inline constexpr int AUTO_HARVEST_MINIMUM_CELL = 5;
inline ProcessValue<int> WAKEUP_CREATURE_MISSION_APPEARED{5};
inline ProcessValue<int> WAKEUP_CREATURE_MISSION_CLEARED{8};
inline constexpr int MAXIMUM_ACTIVATE_CREATURE_COUNT = 7;
inline constexpr float WAITING_CHECK_INTERVAL = 5;
inline constexpr float HARVEST_WAIT_DROP_DELAY = 1;
inline constexpr float ROAMING_MOVE_SPEED_FACTOR = 150;
// Four times the factor of roaming and of automatic harvesting, 600 against 150.
inline constexpr float ORDER_HARVEST_MOVE_SPEED_FACTOR = 600;
inline constexpr float AUTO_HARVEST_MOVE_SPEED_FACTOR = 150;
inline constexpr float MOVE_ANGEL_SPEED_FACTOR = 400;
inline constexpr float MOVEMENT_STOP_THRESHOLD = 6625;
inline constexpr float HARVEST_X_OFFSET = 30;
inline constexpr float HARVEST_Y_OFFEST = 50;
inline constexpr float CREATURE_HARVEST_ITEM_PIVOT_Y = 10;
inline constexpr int CREATURE_CAMP_DEAFULT_BUBBLE_MAX = 20;

// The files of the old save form.
inline constexpr char FILENAME_ZIPPED_SAVE[] = "gamesave.txt";
// Ends in a slash, so a file name can be appended as it is: "initial/" and "gameinfo" give
// "initial/gameinfo".
inline constexpr char PATH_INITIAL_DATA[] = "initial/";
// From here on the names carry no extension, unlike the zipped save above. A renamed one no longer
// matches data that was stored under the old name.
inline constexpr char FILENAME_GAMEINFO[] = "gameinfo";
inline constexpr char FILENAME_VERSION_DATA[] = "versiondata";
inline constexpr char FILENAME_BASIC_USER_DATA[] = "userdata";
inline constexpr char FILENAME_CAMP_USER_DATA[] = "campdata";
inline constexpr char FILENAME_CAMP_OBJECT_DATA[] = "campobj";
inline constexpr char FILENAME_CAMP_CREATURE_DATA[] = "campcreature";
inline constexpr char FILENAME_DISCOVER_DATA[] = "discover";
inline constexpr char FILENAME_USER_BEHAVIOUR_DATA[] = "userbehaviour";
inline constexpr char FILENAME_KEYVALUE_PAIR_DATA[] = "keyvaluepair";
inline constexpr char FILENAME_USER_EXPERIENCE[] = "uex";
inline constexpr char FILENAME_USER_FLOATING_OBJ[] = "floatingobj";
inline constexpr char FILENAME_INAPP_PURCHASE_RESULT_DATA[] = "inappresult";
inline constexpr char FILENAME_USER_EVENT_DATA[] = "userevt";
inline constexpr char FILENAME_USER_REWARDED[] = "rewarded";
inline constexpr char FILENAME_USER_SYSTEMCONTENTS[] = "usersystemcontents";
inline constexpr char FILENAME_USER_SUB_CREATURE_CAMP[] = "creaturesub";
inline constexpr char FILENAME_SAVE_ERROR_DATA[] = "saveerrorlog";

// The design tables. The name of an event's table comes from its sheet type.
inline constexpr char FILENAME_RAW_BASE_DATA[] = "raw_BaseData";
inline constexpr char FILENAME_RAW_STRING_DATA[] = "raw_StringData";
inline constexpr char FILENAME_RAW_IAP_DATA[] = "raw_IAPData";
inline constexpr char FILENAME_RAW_MAIN_CAMP_DATA[] = "raw_MainCampData";
inline constexpr char FILENAME_RAW_DIAMOND_PASS_DATA[] = "raw_DiamondPassData";
inline constexpr char FILENAME_RAW_CREATURE_SUB_DATA[] = "raw_CreatureSubData";

// How objects are shown.
inline constexpr float OBJECT_SKIN_SCALE = 1;
inline constexpr float CREATURE_SKIN_SCALE = 1;
// The scales for two of three and one of three are 0.8 and 0.6, not the fractions themselves. Each
// has its own vertical position below, 12 and 28, so a changed scale may need a changed position
// too.
inline constexpr float OBJECT_SHRINK_2_OF_3 = 0.8f;
inline constexpr float OBJECT_SHRINK_1_OF_3 = 0.6f;
inline constexpr float OBJECT_SHRINK_2_OF_3_POS_Y = 12;
inline constexpr float OBJECT_SHRINK_1_OF_3_POS_Y = 28;
inline constexpr float CURVE_POSITION_MULTIPLYER = 100;
inline constexpr int CAMPOBJECTBASE_DEFAULT_SORTORDER = 0;
// One above the default order, which is enough to sort over objects that keep the default.
inline constexpr int CAMPOBJECTBASE_TOP_SORTORDER = 1;
inline constexpr float BLOCKHOLE_SIZE = 550;
inline constexpr Vec3 POSITION_OBJECT_LOBBY{0, 0, -150};
// Differs from the lobby position only in depth, 20 against -150.
inline constexpr Vec3 POSITION_OBJECT_EVENT{0, 0, 20};
// Six hexadecimal digits without a leading number sign: red 255, green 248, blue 226.
inline constexpr char CREATURE_GRID_DEFAULT_COLOR[] = "fff8e2";

// How grey a skin is, then its grey factors for red, green and blue.
inline constexpr Vec4 SKIN_COLOR_NORMAL{0, 1, 1, 1};
// The three factors add up to 0.7 here but only to 0.26 for the completely dead skin, which
// therefore comes out darker.
inline constexpr Vec4 SKIN_COLOR_DEAD{1, 0.2f, 0.4f, 0.1f};
inline constexpr Vec4 SKIN_COLOR_COMPLETE_DEAD{1, 0.1f, 0.06f, 0.1f};
// Fully grey with all three factors at zero, so nothing of the picture's own colour is left.
inline constexpr Vec4 SKIN_COLOR_BLACK{1, 0, 0, 0};

inline constexpr char MATERIAL_DEFAULT[] = "GroundGrid_Default";
inline constexpr char MATERIAL_MONO[] = "GroundGrid_Mono";
inline constexpr char MATERIAL_DEEPMONO[] = "GroundGrid_DeepMono";
inline constexpr char MATERIAL_BLACK[] = "GroundGrid_Black";
// This text begins with the whole of the next one, so the two must be compared in full and not by
// prefix.
inline constexpr char MATERIAL_NON[] = "Mobile_B&W_New";
inline constexpr char MATERIAL_NON_COLOR[] = "Mobile_B&W";

// The forms of ids; see core/utils/Ids.h.
inline constexpr int MAIN_CAMP_ID_LENGTH = 7;
// Two digits longer than a main camp id, so the length alone tells the two kinds apart.
inline constexpr int EVENT_CAMP_ID_LENGTH = 9;
// The leading digit of an id. Dividing the seven-digit 1120101 by 1,000,000 leaves 1, an object of
// the main camp.
inline constexpr int OBJECT_ID_PREFIX = 1;
inline constexpr int CREATURE_ID_PREFIX = 2;
inline constexpr int EVENT_OBJECT_ID_PREFIX = 3;
// The leading digit at its place value, to which the chain number times 100 and a two-digit tail
// are added. Chain 1022 with tail 1 gives 1,000,000 + 102,200 + 1 = 1102201, the value of
// QUEST_FROM_CREATURELAND_OBJ_ID.
inline constexpr int MAIN_CAMP_OBJECT_ID_PREFIX = 1'000'000;
inline constexpr int MAIN_CAMP_CREATURE_ID_PREFIX = 2'000'000;
// The digit 3 stands at the ninth place here, so 390196001 divided by 100,000,000 leaves 3.
inline constexpr int EVENT_CAMP_OBJECT_ID_PREFIX = 300'000'000;

// Chains, quests, objects and areas that the rules single out.
inline constexpr int LIFE_ESSENCE_CHAIN_ID = 2001;
// A chain number has four digits and is not an object id; it is the part of an id between the
// leading digit and the last two.
inline constexpr int CHEST_CHAIN_ID = 3001;
inline constexpr int EASTER_CHEST_CHAIN_ID = 3002;
inline constexpr int BONE_OBJ_CHAIN_ID = 4011;
inline constexpr int BONE_BIG_OBJ_CHAIN_ID = 4017;
inline constexpr int Pig_Egg_CHAIN_ID = 5001;
inline constexpr int QUEST_FROM_CREATURELAND_OBJ_CHAIN_ID = 1022;
// A quest number, although it has the same size as the chain numbers around it. The two must not
// be compared with each other.
inline constexpr int QUEST_CREATURELAND_OPEN = 5002;
inline constexpr int TUTORIAL_LIFE_OF_TREE_1 = 1100101;
inline constexpr int TUTORIAL_LIFE_OF_TREE_2 = 1100102;
inline constexpr int EGGSHELL_LV1_OBJ_ID = 1120101;
inline constexpr int QUEST_FROM_CREATURELAND_OBJ_ID = 1102201;
// Levels of one chain differ in the last two digits: this is chain 2031 at level 1, and 1203103
// below is the same chain at level 3.
inline constexpr int DIAMON_LV1_OBJ_ID = 1203101;
inline constexpr int DIAMON_LV3_OBJ_ID = 1203103;
inline constexpr int COIN_LV4_OBJ_ID = 1210104;
inline constexpr int COIN_LV5_OBJ_ID = 1210105;
inline constexpr int COIN_LV9_OBJ_ID = 1210109;
inline constexpr int MAGIC_WAND_EGG_ID = 1220101;
inline constexpr int TUTORIAL_BONE_OBJ_ID = 1401501;
inline constexpr int CHEST_ISLAND_OBJ_ID = 1900401;
// A single id in chain 9010.
inline constexpr int OBJECT_SILHOUETTE_ID = 1901001;
// Unlike diamonds and coins, the four seal levels are four chains, 9031 to 9034, each with tail
// 01. The next level is therefore 100 away and not 1, from 1903101 to 1903201.
inline constexpr int MYSTERIOUS_SEAL_LV1_OBJ_ID = 1903101;
inline constexpr int MYSTERIOUS_SEAL_LV2_OBJ_ID = 1903201;
inline constexpr int MYSTERIOUS_SEAL_LV3_OBJ_ID = 1903301;
inline constexpr int MYSTERIOUS_SEAL_LV4_OBJ_ID = 1903401;
inline constexpr int WOOD_SIGN_REVIEW_ID = 1904001;
inline constexpr int WOOD_SIGN_CLOUD_SETTING_ID = 1904101;
inline constexpr int WOOD_SIGN_LIKE_ID = 1904601;
inline constexpr int WOOD_SIGN_FANPAGE_2 = 1904901;
// The two pricing signs share chain 9047 and differ in the tail, while the other signs here have
// chains of their own.
inline constexpr int WOOD_SIGN_PRICING_1 = 1904701;
inline constexpr int WOOD_SIGN_PRICING_2 = 1904702;
inline constexpr int INVENTORY_ISLAND_OBJ_ID = 1905001;
// The number of an area, with five digits, so it does not follow the form of the object ids around
// it.
inline constexpr int INVENTORY_ISLAND_AREA_ID = 11112;
inline constexpr int COMMUNITY_REWARD_CHEST_1_ID = 1999001;
inline constexpr int COMMUNITY_REWARD_CHEST_2_ID = 1999002;
inline constexpr int COMMUNITY_REWARD_CHEST_3_ID = 1999003;
inline constexpr int COMMUNITY_REWARD_CHEST_4_ID = 1999004;
// The first four chests are numbered in a row, but the fifth and sixth start new chains. An id
// cannot be had by adding the chest's number to a base: 1999000 + 5 is not this one.
inline constexpr int COMMUNITY_REWARD_CHEST_5_ID = 1999101;
inline constexpr int COMMUNITY_REWARD_CHEST_6_ID = 1999201;
// Nine digits with a leading 3, the form of an event camp object, as are the three ids that
// follow.
inline constexpr int QUEST_EVENT_106_OBJ_ID = 310600401;
inline constexpr int QUEST_CREATURELAND_ANCIENT_STATUE_OBJ_ID = 390171001;
inline constexpr int CC_Q_OBJECT_ID = 390195901;
inline constexpr int OBJECT_FORGOTTENSTATUE_ID = 390196001;

/// The word that opens a community reward chest, numbered from 1 to 6. It comes from the settings.
std::string CommunityRewardChestCode(int number);

// Texts that several screens share.
inline constexpr int TIME_LEFT_STR_ID = 510216;
inline constexpr int EVENT_BEGIN_IN_STR_ID = 510221;
inline constexpr int PLAY_STR_ID = 510229;
inline constexpr int OKAY_STR_ID = 510230;
inline constexpr int EVENT_SILHOUETTE_STR_ID = 510239;
inline constexpr int NET_DISCONNECT_STR_ID = 510241;
inline constexpr int CC_SILHOUETTE_STR_ID = 510427;

// Seals and timers; the rate in per cent.
inline ProcessValue<int> RATE_MYSTERIOUS_SEAL{50};
// One hour; the event's duration below is ten minutes and the one from a bubble is one minute.
inline ProcessValue<int> DURATION_SEC_MYSTERIOUS_SEAL{3600};
inline ProcessValue<int> DURATION_SEC_MYSTERIOUS_SEAL_EVENT{600};
inline ProcessValue<int> DURATION_SEC_MYSTERIOUS_SEAL_FROMBUBBLE{60};
inline ProcessValue<int> DURATION_SEC_FIREFLY_MAGIC_CHEST{3600};
inline constexpr int NEW_MISSION_DELAY = 5;
inline constexpr int UserCheckTimeOnTutorial = 10;

// Live events need a mission level above this one.
inline constexpr int EVENT_MIN_LEVEL = 13;

// Passes.
inline constexpr int DIAMONDPASS_ING_DAY = 28;
// Added to the 28 running days, this makes 30.
inline constexpr int DIAMONDPASS_WAITING_DAY = 2;
inline constexpr int DIAMONDPASS_MAXLIST = 12;
inline constexpr int DIAMONDPASS_MINCREATUREPOWER = 10;
// Three times the creature power that the diamond pass names as its minimum, 30 against 10.
inline constexpr int WEEKLYPASS_THRESHOLD_CREATUREPOWER = 30;
inline constexpr int WEEKLYPASS_THRESHOLD_PURIFIEDCOUNT = 13;
// Three minutes.
inline constexpr int WEEKLY_PASS_FEVER_TIME_SECONDS = 180;

// Keys of the preferences.
inline constexpr char KEY_AD_ID[] = "ADID";
// The stored key is the text and not the constant's name. Changing the text leaves a value saved
// under the old key unread.
inline constexpr char KEY_QX_UID[] = "QXUID";
inline constexpr char KEY_PID[] = "KEY_PID";

// Music and ambience.
inline constexpr char BGM_NONE[] = "NONE";
inline constexpr char AMBI_tovo_ambi_day[] = "tovo_ambi_day";
inline constexpr char AMBI_tovo_ambi_weather_windy[] = "tovo_ambi_weather_windy";
inline constexpr char BGM_tovo_bgm_camp_01[] = "tovo_bgm_camp_01";
inline constexpr char BGM_tovo_bgm_camp_03[] = "tovo_bgm_camp_03";
inline constexpr char BGM_tovo_bgm_fever[] = "tovo_bgm_fever";
/// Under the intro, whose video is silent.
inline constexpr char BGM_tovo_bgm_intro[] = "tovo_bgm_intro";

/// The cells around a cell, in rings of growing distance.
// clang-format off
inline constexpr std::array<Vec2Int, 24> ArraySpawnAreaOffset{{
    {1, 0}, {0, -1}, {-1, 0}, {0, 1},
    {2, 0}, {1, -1}, {0, -2}, {-1, -1}, {-2, 0}, {-1, 1}, {0, 2}, {1, 1},
    {3, 0}, {2, -1}, {1, -2}, {0, -3}, {-1, -2}, {-2, -1}, {-3, 0}, {-2, 1}, {-1, 2}, {0, 3}, {1, 2}, {2, 1}}};
// clang-format on

// Switches that the remote configuration sets.
inline ProcessValue<bool> ChestEventButtonEnabled;
inline ProcessValue<bool> AncientTempleJarPriceHalf;
inline ProcessValue<bool> MysteriousSealPriceHalf;

}  // namespace GameConst
