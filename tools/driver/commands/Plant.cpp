// Faults planted on purpose, so that a long check can show that it sees them. Only the driver has them, and only when a
// script asks: the game itself never does any of this.

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/EnumNames.h"
#include "base/text/Base64.h"
#include "base/text/Text.h"
#include "board/engine/CampEngine.h"
#include "board/extras/skills/CampSkillClarify2.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "driver/BreadcrumbWatch.h"
#include "driver/Driver.h"
#include "net/SupportAnswers.h"
#include "rewards/E_CsInfoType.h"
#include "rewards/support/EventCouponManager.h"
#include "rewards/support/SupportStore.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/containers/RecordLists.h"
#include "save/features/MPSystemContentsData.h"
#include "save/manager/PendingResultsDelivery.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/player/MPRewardData.h"
#include "save/storage/ContainerKind.h"
#include "save/storage/SaveStorage.h"
#include "shop/InAppPurchaser.h"

namespace {

/// Each save leaves out the newest record of one saved list, which the world keeps. `Records` gives the list, or null
/// while there is none.
template <typename Record, std::vector<std::shared_ptr<Record>>* (*Records)()>
class DropNewest : public BreadcrumbWatch {
    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        auto* records = Records();
        if (!records) return;
        if (message.starts_with(SaveBegins) && !records->empty()) {
            _dropped = records->back();
            records->pop_back();
        } else if (message.starts_with(SaveEnds) && _dropped) {
            records->push_back(std::move(_dropped));
        }
    }

    std::shared_ptr<Record> _dropped;
};

/// The records of one of the saved state's containers.
template <typename Container, const std::shared_ptr<Container>& (DataManager::*List)() const>
auto* DatasOf() {
    const std::shared_ptr<Container>& container = (Global::DataMgr().*List)();
    return container ? &container->Datas : nullptr;
}

template <typename Container, const std::shared_ptr<Container>& (DataManager::*List)() const>
using DropNewestOf =
    DropNewest<typename decltype(Container::Datas)::value_type::element_type, DatasOf<Container, List>>;

RecordList<SCampObjectData>* EventCampObjects() {
    const auto event = Global::DataMgr().CurUserEventData();
    return event ? &event->Objects : nullptr;
}

/// The main camp's last object.
using DropObject = DropNewestOf<MPCampObject, &DataManager::CampObjectData>;
/// The event camp's last object.
using DropEventObject = DropNewest<SCampObjectData, EventCampObjects>;
/// The newest reward granted and not yet handed out: the save holds the claim that gave it, and not the reward.
using DropReward = DropNewestOf<MPRewardData, &DataManager::RewardData>;
/// The newest bubble, with whatever it holds.
using DropBubble = DropNewestOf<MPFloatingObj, &DataManager::FloatingData>;

/// Each save writes the live events' currencies (the gachas' and the temple's keys) as this launch first found them:
/// their writes are lost, while what earned or spent them is saved.
class StaleCurrency : public BreadcrumbWatch {
    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        const bool isBegin = message.starts_with(SaveBegins);
        const bool isEnd = message.starts_with(SaveEnds);
        ForEachCurrency([&](const std::string& name, int& currency) {
            const int found = _found.try_emplace(name, currency).first->second;
            if (isBegin) {
                _held[name] = std::exchange(currency, found);
            } else if (const auto held = _held.find(name); isEnd && held != _held.end()) {
                currency = held->second;
            }
        });
        if (isEnd) _held.clear();
    }

    template <typename Visit>
    static void ForEachCurrency(Visit visit) {
        const auto& contents = Global::DataMgr().SystemContentsUserData();
        if (!contents) return;
        if (contents->gacha) {
            for (const auto& [type, versions] : contents->gacha->GachaProgressData) {
                if (!versions) continue;
                for (const auto& [version, record] : versions->VersionData) {
                    if (record) visit(fmt::format("gacha {} {}", EnumName(type), version), record->GachaCurrency);
                }
            }
        }
        if (contents->ancientTempleEventData) {
            for (const auto& [version, record] : contents->ancientTempleEventData->EventUserData) {
                if (record) visit(fmt::format("temple {}", version), record->Currency);
            }
        }
    }

    /// What this launch first found of each, and what each held as the save began.
    std::map<std::string, int> _found;
    std::map<std::string, int> _held;
};

/// Each save leaves out the last purchase of the purchase history, which the game keeps in memory.
class DropPurchase : public BreadcrumbWatch {
    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        const std::shared_ptr<MPInAppPurchaseData>& history = Global::DataMgr().InappPurchaseData();
        if (!history) return;
        auto& records = history->listInAppPurchaseResult;
        if (message.starts_with(SaveBegins) && !records.empty()) {
            _dropped = records.back();
            records.pop_back();
        } else if (message.starts_with(SaveEnds) && _dropped) {
            records.push_back(*_dropped);
            _dropped.reset();
        }
    }

    std::optional<InAppPurchaseResultData> _dropped;
};

/// Each save leaves out the notes of the coupons sent whose answers have not come, which the game keeps in memory: a
/// death before the answer's save leaves nothing to ask for it again.
class DropCouponNotes : public BreadcrumbWatch {
    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        if (message.starts_with(SaveBegins)) {
            _dropped = SupportStore::Text(EventCouponManager::AskedKey);
            if (_dropped) SupportStore::Erase(EventCouponManager::AskedKey);
        } else if (message.starts_with(SaveEnds) && _dropped) {
            SupportStore::SetText(EventCouponManager::AskedKey, *_dropped);
            _dropped.reset();
        }
    }

    std::optional<std::string> _dropped;
};

/// Each save writes the notes of the coupons sent without the account that sent each, as an older game did, and puts
/// them back after it: a start from the disk asks again under whatever account it has logged in as.
class DropNoteAccounts : public BreadcrumbWatch {
    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        if (message.starts_with(SaveBegins)) {
            _kept = SupportStore::Text(EventCouponManager::AskedKey);
            if (!_kept) return;
            std::vector<std::string> lines = Text::Split(*_kept, '\n');
            for (std::string& line : lines) {
                // The account follows the request's mark, before the blank that ends it.
                const std::size_t at = line.find('@');
                if (at != std::string::npos && at < line.find(' ')) line.erase(at, line.find(' ') - at);
            }
            SupportStore::SetText(EventCouponManager::AskedKey, fmt::format("{}", fmt::join(lines, "\n")));
        } else if (message.starts_with(SaveEnds) && _kept) {
            SupportStore::SetText(EventCouponManager::AskedKey, *_kept);
            _kept.reset();
        }
    }

    std::optional<std::string> _kept;
};

/// Each save leaves out one kind of the coupon rewards waiting to be handed out, and puts them back after it: the game
/// hands them out as before, but a start from the disk has lost them.
class DropCouponRewards : public BreadcrumbWatch {
public:
    // A waiting reward is written as its kind's number, its index and its count, with a colon between.
    explicit DropCouponRewards(E_CsInfoType kind) : _kind(fmt::format("{}:", static_cast<int>(kind))) {}

private:
    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        if (message.starts_with(SaveBegins)) {
            const std::optional<std::string> waiting = SupportStore::Text(EventCouponManager::PendingKey);
            if (!waiting) return;
            std::vector<std::string> kept = Text::Split(*waiting, ';');
            std::erase_if(kept, [this](const std::string& entry) { return entry.starts_with(_kind); });
            if (kept.size() == Text::Split(*waiting, ';').size()) return;
            _dropped = waiting;
            SupportStore::SetText(EventCouponManager::PendingKey, fmt::format("{}", fmt::join(kept, ";")));
        } else if (message.starts_with(SaveEnds) && _dropped) {
            SupportStore::SetText(EventCouponManager::PendingKey, *_dropped);
            _dropped.reset();
        }
    }

    std::string _kind;
    std::optional<std::string> _dropped;
};

/// Each save first forgets the marks of the coupon requests whose rewards the state holds, in memory and so on the
/// disk and in every copy made after it: as if they were never written.
class DropPaidMarks : public BreadcrumbWatch {
    void After(std::string_view message) override {
        if (message.starts_with(SaveBegins) && Global::Registered()) SupportStore::Erase(EventCouponManager::PaidKey);
    }
};

/// Each save puts the player's record, with the currencies, on the disk first and lingers there, before it writes the
/// objects and all the rest: a kill in between leaves the new currencies with the old camp.
class CurrencyFirst : public BreadcrumbWatch {
    static constexpr auto Linger = std::chrono::milliseconds(500);

    void After(std::string_view message) override {
        if (!message.starts_with(SaveBegins) || !Global::Registered()) return;
        const ContainerKind& user = *ContainerKind::Find(eDataType::USER);
        const ContainerKind::Pointer record = user.operations.get(Global::DataMgr());
        if (!record) return;
        SaveStorage::SaveByteToPref(user.operations.serialize(*record, nullptr), user.key);
        // The save batches its writes on this thread; another writes through at once.
        std::thread([] { SaveStorage::FlushPreferences(); }).join();
        std::this_thread::sleep_for(Linger);
    }
};

/// Stands in front of the board at the quit's and the pause's saves and delivers nothing there: the heal still in
/// flight and the results of merges are in neither cell nor record. It takes the slot back each frame, as every new
/// board takes it.
class DropDelivery : public Component, public PendingResultsDelivery {
    void Update() override {
        if (ServiceSlot<PendingResultsDelivery>::Get() != this)
            _slot = ServiceSlot<PendingResultsDelivery>::Binding(*this);
    }
    void DeliverPendingResults() override {}

    ServiceSlot<PendingResultsDelivery>::Binding _slot;
};

/// Stands in front of the board at the quit's and the pause's saves and ends its orbs unlanded there, before the
/// board delivers the rest: the merges in flight land, and a tree of life that has already sent its light keeps
/// none of its heal.
class DropHeal : public Component, public PendingResultsDelivery {
    void Update() override {
        if (ServiceSlot<PendingResultsDelivery>::Get() != this)
            _slot = ServiceSlot<PendingResultsDelivery>::Binding(*this);
    }
    void DeliverPendingResults() override {
        if (!CampEngine::IsConstructed()) return;
        for (const auto& skill : CampEngine::Mod_SkillMgr().RunningSkills()) {
            if (auto* heal = dynamic_cast<CampSkillClarify2*>(skill.get())) heal->Kill();
        }
        CampEngine::FinishPendingResults();
    }

    ServiceSlot<PendingResultsDelivery>::Binding _slot;
};

/// The save of a reward claimed from the server writes some containers as the last save left them, and puts the
/// world's back after it: with `kept` empty the claim is on the screen and in no save, with the player's record alone
/// kept its mail is marked claimed while its goods are not saved, and with all but that record kept the goods are saved
/// while the mail still waits to be claimed again.
class StaleRewardSave : public BreadcrumbWatch {
public:
    explicit StaleRewardSave(std::vector<eDataType> kept) : _kept(std::move(kept)) {}

private:
    static constexpr std::string_view Origin = "Origin: SAVE_GET_CS_REWARD";

    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        DataManager& data = Global::DataMgr();
        if (message.starts_with(SaveBegins) && message.ends_with(Origin)) {
            for (const ContainerKind& kind : ContainerKind::All()) {
                if (std::ranges::find(_kept, kind.type) != _kept.end()) continue;
                const std::optional<Bytes> bytes = Base64::TryDecode(PlayerPrefsManager::GetString(kind.key));
                if (!bytes) continue;
                ContainerKind::Pointer last;
                try {
                    last = kind.operations.deserialize(*bytes);
                } catch (const std::exception&) {
                    continue;
                }
                if (!last) continue;
                _held.emplace_back(&kind, kind.operations.get(data));
                kind.operations.set(data, std::move(last));
            }
        } else if (message.starts_with(SaveEnds)) {
            for (auto& [kind, world] : _held) kind->operations.set(data, std::move(world));
            _held.clear();
        }
    }

    std::vector<eDataType> _kept;
    std::vector<std::pair<const ContainerKind*, ContainerKind::Pointer>> _held;
};

/// The plant whose reward saves keep only these containers up to date.
std::function<std::shared_ptr<void>(Driver&)> StaleRewardSaves(const std::vector<eDataType>& kept) {
    return [kept](Driver&) -> std::shared_ptr<void> { return std::make_shared<StaleRewardSave>(kept); };
}

/// Every container but the player's record, where the mailbox keeps its marks.
std::vector<eDataType> AllButTheRecord() {
    std::vector<eDataType> kinds;
    for (const ContainerKind& kind : ContainerKind::All()) {
        if (kind.type != eDataType::USER) kinds.push_back(kind.type);
    }
    return kinds;
}

/// A scene object that nothing ever destroys.
class Leaked : public Component {};

/// Keeps one more object across scene loads each minute of play.
class Leak : public Component {
    void Start() override { StartRoutine(Grow()); }

    Routine Grow() {
        for (;;) {
            co_await Seconds(60);
            Object().CreateChild("leaked").AddComponent<Leaked>();
        }
    }
};

/// Holds one more megabyte, written so that it is resident, each minute of play: memory that grows with no scene
/// object to show it.
class MemoryLeak : public Component {
    void Start() override { StartRoutine(Grow()); }

    Routine Grow() {
        for (;;) {
            co_await Seconds(60);
            _held.emplace_back(std::size_t{1} << 20, '\1');
        }
    }

    std::vector<std::string> _held;
};

/// Gives a diamond pack's diamonds and goods as soon as its purchase is asked of the store, before any answer: once
/// for each purchase that waits under its cover, whether the store then pays, refuses or never answers.
class GrantUnanswered : public Component {
    void Update() override {
        if (!Global::Registered()) return;
        const std::string_view awaited = Global::IAPMgr().AwaitedProduct();
        if (awaited.empty()) {
            _granted = false;
            return;
        }
        if (std::exchange(_granted, true)) return;
        if (const auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(awaited)) {
            Global::IAPMgr().GiveDiamondItems(*spec);
        }
    }

    bool _granted = false;
};

/// Fails once a minute of play with an error that nothing handles, which the game counts.
class Fail : public Component {
    void Start() override { StartRoutine(Tick()); }

    void Update() override {
        if (std::exchange(_isDue, false)) throw std::runtime_error("a planted error");
    }

    Routine Tick() {
        for (;;) {
            co_await Seconds(60);
            _isDue = true;
        }
    }

    bool _isDue = false;
};

std::shared_ptr<void> StartFailing(Driver& driver) {
    SceneObject& fail = SceneObject::Create("fail");
    fail.AddComponent<Fail>();
    driver.App().GetWorld().Scenes().KeepAcrossLoads(fail);
    return nullptr;
}

std::shared_ptr<void> StartDroppingDelivery(Driver& driver) {
    SceneObject& drop = SceneObject::Create("dropDelivery");
    drop.AddComponent<DropDelivery>();
    driver.App().GetWorld().Scenes().KeepAcrossLoads(drop);
    return nullptr;
}

std::shared_ptr<void> StartDroppingHeal(Driver& driver) {
    SceneObject& drop = SceneObject::Create("dropHeal");
    drop.AddComponent<DropHeal>();
    driver.App().GetWorld().Scenes().KeepAcrossLoads(drop);
    return nullptr;
}

/// The server's support answers as the game takes them, but a transfer key goes out at once, without asking first for
/// the coupons whose answers were lost: after the key they are another account's, and nothing asks for them again.
class KeepLostCoupons final : public SupportAnswers {
public:
    explicit KeepLostCoupons(SupportAnswers& game) : _game(game) {}

    void SetVipRewards(const std::vector<VipReward>& rewards) override { _game.SetVipRewards(rewards); }
    void SetCsList(const std::vector<CsInfo>& list) override { _game.SetCsList(list); }
    void SetCouponRewards(const std::vector<EventCouponReward>& rewards, const std::string& ask) override {
        _game.SetCouponRewards(rewards, ask);
    }
    void AskAgainForLostCoupons(Callback<std::optional<ServerError>> settled) override { settled(std::nullopt); }

private:
    SupportAnswers& _game;
};

std::shared_ptr<void> StartKeepingLostCoupons(Driver&) {
    // The game's answers are served for the whole process, and so is the plant in front of them.
    static KeepLostCoupons plant(ServiceSlot<SupportAnswers>::Require());
    static const ServiceSlot<SupportAnswers>::Binding binding{plant};
    return nullptr;
}

/// A plant that is a component of an object of its own, kept across scene loads.
template <typename Kept>
std::shared_ptr<void> StartKept(Driver& driver) {
    SceneObject& plant = SceneObject::Create("plant");
    plant.AddComponent<Kept>();
    driver.App().GetWorld().Scenes().KeepAcrossLoads(plant);
    return nullptr;
}

/// The plant that leaves `kind` out of the coupon rewards waiting; one for each kind that the coupon soak counts.
std::function<std::shared_ptr<void>(Driver&)> DroppingCouponRewards(E_CsInfoType kind) {
    return [kind](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropCouponRewards>(kind); };
}

const std::map<std::string, std::function<std::shared_ptr<void>(Driver&)>, std::less<>> Faults{
    {"drop-object", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropObject>(); }},
    {"drop-event-object", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropEventObject>(); }},
    {"drop-reward", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropReward>(); }},
    {"drop-bubble", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropBubble>(); }},
    {"stale-currency", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<StaleCurrency>(); }},
    {"currency-first", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<CurrencyFirst>(); }},
    {"drop-purchase", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropPurchase>(); }},
    {"drop-coupon-note", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropCouponNotes>(); }},
    {"drop-paid-mark", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropPaidMarks>(); }},
    {"drop-note-account", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropNoteAccounts>(); }},
    {"drop-coupon-creature", DroppingCouponRewards(E_CsInfoType::CREATURE)},
    {"drop-coupon-land", DroppingCouponRewards(E_CsInfoType::PREMIUMLAND)},
    {"drop-coupon-box", DroppingCouponRewards(E_CsInfoType::FIREFLYBOX)},
    {"drop-coupon-gacha", DroppingCouponRewards(E_CsInfoType::GACHACURRENCY)},
    {"drop-coupon-temple", DroppingCouponRewards(E_CsInfoType::ANCIENT_TEMPLE)},
    {"drop-coupon-pass", DroppingCouponRewards(E_CsInfoType::PREMIUMDIAMONDPASS)},
    {"drop-coupon-weekly-pass", DroppingCouponRewards(E_CsInfoType::PREMIUMWEEKLYPASS)},
    {"drop-coupon-event-object", DroppingCouponRewards(E_CsInfoType::EVENT_OBJECT)},
    {"drop-coupon-event-area", DroppingCouponRewards(E_CsInfoType::EVENT_UNLOCK_AREA)},
    {"drop-coupon-camp-land", DroppingCouponRewards(E_CsInfoType::CREATURE_PREMIUMLAND)},
    {"drop-coupon-camp-object", DroppingCouponRewards(E_CsInfoType::CREATURE_OBJECT)},
    {"drop-coupon-cards", DroppingCouponRewards(E_CsInfoType::LUMORACOLLECTION)},
    {"unsaved-claim", StaleRewardSaves({})},
    {"claim-before-goods", StaleRewardSaves({eDataType::USER})},
    {"goods-before-claim", StaleRewardSaves(AllButTheRecord())},
    {"drop-delivery", StartDroppingDelivery},
    {"drop-heal", StartDroppingHeal},
    {"keep-lost-coupons", StartKeepingLostCoupons},
    {"grant-unanswered", StartKept<GrantUnanswered>},
    {"leak-object", StartKept<Leak>},
    {"leak-memory", StartKept<MemoryLeak>},
    {"count-error", StartFailing},
};

void PlantFault(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto fault = Faults.find(name);
    if (fault == Faults.end()) throw DriveError("there is no fault " + name + " to plant");
    driver.EachLaunch([&driver, plant = fault->second] { return plant(driver); });
}

const Register<Command> PlantFaultCommand(
    "plant-fault",
    {"FAULT",
     "from now on, through relaunches, have a fault that a long check must find: drop-object (each save "
     "leaves out a camp object), drop-event-object (an event camp object), drop-reward (the newest reward "
     "waiting to be handed out), drop-bubble (the newest bubble), stale-currency (the live events' currencies as the "
     "launch found them), "
     "drop-purchase (each save leaves out the last purchase of the history), "
     "currency-first (each save writes the currencies first, and lingers), "
     "drop-coupon-note (each save leaves out the notes of the coupons whose answers have not come), "
     "drop-paid-mark (each save first forgets the marks of the coupon requests paid), "
     "drop-note-account (each save writes the coupons' notes without the account that sent each), "
     "drop-coupon-creature, drop-coupon-land, drop-coupon-box, drop-coupon-gacha, drop-coupon-temple, "
     "drop-coupon-pass, drop-coupon-weekly-pass, drop-coupon-event-object, drop-coupon-event-area, "
     "drop-coupon-camp-land, drop-coupon-camp-object and drop-coupon-cards (each save leaves out the creatures, the "
     "lands, the firefly boxes, the gacha's or the temple's currency, the diamond or the weekly premium pass, the "
     "event camp's objects or areas, the creature camp's lands or objects, or the card packs among the coupon "
     "rewards waiting), "
     "unsaved-claim (the save of a reward claimed from the server writes the state of the save before it), "
     "claim-before-goods (that save writes the player's record, with the mailbox's claimed marks, and the rest as "
     "before), goods-before-claim (that save writes all but the player's record, so that a mail claimed waits again), "
     "drop-delivery (the quit's and the pause's saves leave the heal in flight and the merges in flight as they are), "
     "drop-heal (those saves end the orbs in flight unlanded, and deliver the merges in flight), "
     "keep-lost-coupons (a transfer key goes out without asking first for the coupons whose answers were lost), "
     "grant-unanswered (a diamond pack's goods given as its purchase is asked, before the store answers), "
     "leak-object (one scene object a minute that is never destroyed), leak-memory (a megabyte a minute that is "
     "never freed, held by one object), count-error (an error a minute "
     "that nothing handles)",
     PlantFault});

}  // namespace
