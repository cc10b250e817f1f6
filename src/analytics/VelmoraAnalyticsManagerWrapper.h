#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "core/Singleton.h"
#include "platform_sdk/ads/AdScenario.h"
#include "platform_sdk/analytics/EventParam.h"

struct StoreProduct;

namespace Velmora::Analytics {
class IVelmoraAnalyticsManager;
}

NAMED_ENUM(CurrencyData, Coin, Pearl, Diamond);

/// The game's way into the platform's analytics client: it loads the client's configuration, tells it who plays, and
/// builds the names and parameters of the few events that the maker's back end takes from the game.
class VelmoraAnalyticsManagerWrapper : public Singleton<VelmoraAnalyticsManagerWrapper> {
public:
    /// At the creation of the first scene, before anything else here.
    void InitializeLoadConfig();
    /// In the loader's SDK phase: the user id, when the login has given one, and the client's session start.
    void Initialize();
    /// Whenever the login learns the user id.
    void SetUserId(int uid);

    void GameReadyEvent();
    void LogPurchaseEvent(const StoreProduct& product);
    void LogPurchaseInitiatedEvent(const StoreProduct& product);
    void LogPurchaseFailedEvent(const StoreProduct& product, std::string_view reason);
    void LogRewardAdsImpression(E_ADMobRewardScenario source);
    void LogRewardAdsFinished(E_ADMobRewardScenario source);
    /// `purpose` and `source` are the texts of `AppEventLogConst`.
    void LogCurrencySpend(CurrencyData type, const std::string& purpose, int quantity);
    void LogCurrencyEarned(CurrencyData type, const std::string& source, int quantity);
    void LogAppEvent(const std::string& name, std::vector<Velmora::Analytics::EventParam> parameters);

private:
    void LogEvent(const std::string& name, std::vector<Velmora::Analytics::EventParam> parameters);
    void LogCurrencyEvent(const char* hardName, const char* softName, CurrencyData type, const std::string& why,
                          const char* whyKey, int quantity);

    Velmora::Analytics::IVelmoraAnalyticsManager* _analyticsManager = nullptr;
};

/// What a currency was spent on or earned from, as the maker's back end hears it.
namespace AppEventLogConst {

inline constexpr char Purchase[] = "Purchase";
inline constexpr char Object[] = "Object";
inline constexpr char DiamondPass[] = "DiamondPass";
inline constexpr char Subscription[] = "Subscription";
inline constexpr char UpdateLaterReward[] = "UpdateLaterReward";
inline constexpr char SellCreature[] = "SellCreature";
inline constexpr char SellObject[] = "SellObject";
inline constexpr char DecorationSlot[] = "DecorationSlot";
inline constexpr char EventStore[] = "EventStore";
inline constexpr char DyeStore[] = "DyeStore";
inline constexpr char Egg[] = "Egg";
inline constexpr char SpecialGoods[] = "SpecialGoods";
inline constexpr char DailyStore[] = "DailyStore";
inline constexpr char LockedChest[] = "LockedChest";
inline constexpr char ObjectUpgrade[] = "ObjectUpgrade";
inline constexpr char UnlockIsland[] = "UnlockIsland";
inline constexpr char MiniEventStore[] = "MiniEventStore";
inline constexpr char CreatureAwake[] = "CreatureAwake";
inline constexpr char Mysterious[] = "Mysterious";
inline constexpr char EventMysteriousSeal[] = "EventMysteriousSeal";
inline constexpr char Inventory[] = "Inventory";
inline constexpr char Gacha[] = "Gacha";
inline constexpr char AncientTemple[] = "AncientTemple";
inline constexpr char BlackFriday[] = "BlackFriday";
inline constexpr char ChestEvent[] = "ChestEvent";

}  // namespace AppEventLogConst
