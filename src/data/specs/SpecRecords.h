/*
 * Names the types without defining them, which is enough for the shared pointers, references and
 * lists of pointers in the manager's interface. Code that reads a field of a record must include
 * that record's own definition.
 */
#pragma once

// Declares ahead what `SpecManager.h` names, so that its users include only the records that they read.

enum class CurveType;
// An enum class declared without a base has int beneath it, so its definition must keep int too,
// or the two declarations clash.
enum class E_LEVELTEMPLATE_OBJECTPOOL_CATEGORY;
enum class eCampType;
enum class eChainType;
enum class eEventType;
enum class eSheetType;

class Curve;
class CurveDataContainer;
struct EventInfo;

struct RawEventDataContainer;
struct Raw_CCDecoStoreSpec;
struct Raw_CCDioramaSpec;
struct Raw_CCDyeStoreSpec;
struct Raw_CCSilhouetteChestSpec;
struct Raw_ChainSpec;
struct Raw_ChestSpec;
struct Raw_CreatureChainSpec;
struct Raw_CreatureObjectSpec;
struct Raw_ObjectConsumeSpec;
struct Raw_ObjectCreationPackSpec;
struct Raw_ObjectGeneralSpec;
struct Raw_ObjectGrowSpec;
struct Raw_ObjectHarvestSpec;
struct Raw_ObjectSpawnSpec;
struct Raw_ObjectTapSpec;
struct Raw_ObjectUpgradeSpec;
struct Raw_QuestSpec;
struct Raw_StringTable;

struct ChainSpec;
struct ChargeBehaviourSpec;
struct ChestSpec;
struct ConsumeSpec;
struct CreationPackBehaviourSpec;
struct HarvestBehaviourSpec;
struct ObjectGrowSpec;
struct ObjectSpec;
struct ObjectUpgradeSpec;
struct SpawnBehaviourSpec;

struct CreatureSpec;
struct EggMergeSpec;
struct HouseSpec;
struct NestSpec;

struct BonusMissionSpec;
class LevelTemplateObjectPoolSpec;
struct LevelTemplateSpec;
struct MissionSpec;
struct PooledChainRange;

struct ManaStoneChestCycleSpec;
struct ManaStoneChestSequenceSpec;
struct QuestGroupCycleSpec;
struct QuestSpec;
struct StringTable;

class AreaData;
// SpecManager has a method of the same name, which hides this class inside it; hence the
// `::CampSpec` there.
class CampSpec;
class EventCampSpec;
struct EventOnetimeOfferSpec;
class EventSettingSpec;
struct SubCreatureCampDioramaSpec;
class SubCreatureCampSpec;
struct SubCreatureObjSpec;
struct SubCreatureSilhouetteChestSpec;

// Decorations and dyes share this one type, so overloads cannot tell them apart; the manager keeps
// them in separate tables.
struct CreatureCampShopSpec;
struct DailyStoreItem;
class DailyStoreSlotSpec;
struct EggShopSpec;
struct ObjectShopSpec;
using DecoShopSpec = CreatureCampShopSpec;
using DyeShopSpec = CreatureCampShopSpec;

struct DiamondShopSpec;
struct FireflyMagicBoxSpec;
struct GachaPackShopSpec;
// Four shop names below stand for this type. The compiler accepts one for another, so only the
// table a record came from tells its kind.
struct PackShopSpec;
struct PremiumLandSpec;
using AncientTempleShopSpec = PackShopSpec;
using EasterEventShopSpec = PackShopSpec;
using StarterPackShopSpec = PackShopSpec;
using WeeklyPassShopSpec = PackShopSpec;

class DiamondPassSpec;
class WeeklyPassSpec;
