/*
 * Fills the spec tables of the shops' products and packs from the raw purchase data, and gathers
 * their prices by product id in one shared, optional price table. Prices are kept only once
 * InitIAPPrice has created that table, so it must run before the loaders here. Each loader parses
 * its rows, stores them under IID and then sets its ready flag. Lookups by PID search the lists,
 * while the Pid getters go from an IID to the product id that the price table uses as its key.
 */
#include <array>

#include "base/Random.h"
#include "core/SRLog.h"
#include "core/utils/RandomPicks.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/PlayerRecordFacts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"

namespace {

using PriceTable = std::unordered_map<std::string, std::string>;

// A box and its weight share a column: index 4 is box 2005 and the fifth number of each row in
// SegmentWeights. Reordering or adding ids means changing all the rows in step.
constexpr std::array FireflyBoxIDs{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010};

/// For each purchase tier, the weights of those boxes.
constexpr std::array<std::array<int, FireflyBoxIDs.size()>, 5> SegmentWeights{{
    {5, 5, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 5, 5, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 5, 0, 5, 0, 0, 0, 0, 0},
    {0, 0, 5, 0, 5, 0, 0, 0, 0, 5},
    {0, 0, 0, 0, 5, 0, 0, 0, 0, 5},
}};

/// The first row of a product stays, and so does a price that is already known. Prices are entered only while there
/// is a price table.
template <typename Product, typename Row>
void AddProduct(SpecTable<Product>& products, std::optional<PriceTable>& prices, const Row& row) {
    const auto product = Product::Parse(row);
    // A row refused for its IID enters no price either, even if its PID is new.
    if (products.Add(product->IID, product) && prices) prices->try_emplace(product->PID, product->Price);
}

/// The last row of a pack stays, and its price replaces any other.
template <typename Pack, typename Row>
void SetPacks(SpecTable<Pack>& packs, std::optional<PriceTable>& prices, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const auto pack = Pack::Parse(row);
        packs.Set(pack->IID, pack);
        // Prices are keyed by PID and packs by IID, so when a later row replaces a pack under
        // another PID, the price of the earlier PID stays in the table.
        if (prices) (*prices)[pack->PID] = pack->Price;
    }
}

// Turns a null product into an empty optional, so that the Pid getters can pass on a lookup's
// result unchecked.
std::optional<std::string> PidOf(const std::shared_ptr<const ProductSpec>& product) {
    return product ? std::optional(product->PID) : std::nullopt;
}

// Works on its own copy of the list, so erasing here leaves the caller's list as it was.
SpecList<DiamondShopSpec> OfCategory(SpecList<DiamondShopSpec> packs, int category) {
    std::erase_if(packs, [category](const auto& pack) { return pack->Category != category; });
    return packs;
}

}  // namespace

void SpecManager::InitIAPPrice() {
    // Prices already gathered survive a second call; only a table that is absent is created, and
    // it starts empty.
    if (!_dicIAPPrice) _dicIAPPrice.emplace();
}

void SpecManager::AddIAPPrice(const std::string& pid, const std::string& price) {
    // Without a price table the price is dropped silently, before the arguments are checked.
    if (!_dicIAPPrice) return;
    SRLog::Assert(!pid.empty() && !price.empty(), "AddIAPPrice: empty product id or price");
    // try_emplace leaves a price already held under this id untouched and reports that through its
    // flag. An empty id is never inserted and ends in the same log entry as a repeated one.
    if (pid.empty() || !_dicIAPPrice->try_emplace(pid, price).second) {
        SRLog::LogErrorFormat("AddIAPPrice Dictionary 에 이미 등록되어 있는 Key 입니다. 확인부탁드려요! => {}", pid);
    }
}

std::optional<std::string> SpecManager::TryGetIAPPrice(const std::string& pid) const {
    // A missing price table and an unknown id look the same to the caller: both give an empty
    // optional.
    const std::string* price = _dicIAPPrice ? FindValue(*_dicIAPPrice, pid) : nullptr;
    return price ? std::optional(*price) : std::nullopt;
}

void SpecManager::InitDiamondStore() {
    for (const auto& row : RawDataManager::RawIAPData()->listDiamondStore) {
        // The table is not cleared first, so running this again keeps the specs and prices of the
        // earlier run and adds only new ones.
        AddProduct(_dicDiamondShop, _dicIAPPrice, row);
    }
    SetReady(ReadyFlag::DiamondStore);
}

std::shared_ptr<DiamondShopSpec> SpecManager::TryGetDiamonShopSpecByPID(std::string_view pid) const {
    // The table is keyed by IID, so a product id has to be searched for in the list.
    return FindByPID(TryGetDiamondShopList(), pid);
}

SpecList<DiamondShopSpec> SpecManager::TryGetNormalDiamondShopList() const {
    SpecList<DiamondShopSpec> packs = TryGetDiamondShopList();
    // Filters by exclusion: a pack of any category other than the two subscription ones counts as
    // normal, including a category added later.
    std::erase_if(packs, [](const auto& pack) {
        return pack->Category == DiamondShopSpec::SubscriptionCategory ||
               pack->Category == DiamondShopSpec::IOSSubscriptionCategory;
    });
    return packs;
}

SpecList<DiamondShopSpec> SpecManager::TryGetSubscriptionDiamondShopList() const {
    return OfCategory(TryGetDiamondShopList(), DiamondShopSpec::SubscriptionCategory);
}

SpecList<DiamondShopSpec> SpecManager::TryGetSubscriptionDiamondShopList_IOS() const {
    return OfCategory(TryGetDiamondShopList(), DiamondShopSpec::IOSSubscriptionCategory);
}

void SpecManager::InitPremiumLand() {
    for (const auto& row : RawDataManager::RawIAPData()->listPremiumLand) {
        AddProduct(_dicPremiumLand, _dicIAPPrice, row);
    }
    SetReady(ReadyFlag::PremiumLand);
}

std::shared_ptr<PremiumLandSpec> SpecManager::TryGetPremiumSpecByPID(std::string_view pid) const {
    return FindByPID(TryGetPremiumLandList(), pid);
}

void SpecManager::InitFireflyMagicBox() {
    for (const auto& row : RawDataManager::RawIAPData()->listFireflyMagicBox) {
        // An unavailable box gets neither a spec nor a price. Its id may still carry a weight in
        // SegmentWeights, a case that the random pick has to handle.
        if (row.isAvailable != 0) AddProduct(_dicFireflyMagicBox, _dicIAPPrice, row);
    }
    SetReady(ReadyFlag::FireflyMagicBox);
}

std::shared_ptr<FireflyMagicBoxSpec> SpecManager::TryGetFireflyMagicBoxSpecByPID(std::string_view pid) const {
    return FindByPID(TryGetFireflyMagicBoxList(), pid);
}

// Draws a box by the player's purchase tier. Tier 2, for example, has weight 5 at indexes 2 and 4,
// so the draw is between boxes 2003 and 2005. If the tier has no row or the drawn box is not in
// the table, the error is logged and a box is picked from the whole list instead.
std::shared_ptr<FireflyMagicBoxSpec> SpecManager::TryGetRandomFireflyMagicBoxSpec() const {
    // Leaves before the purchase tier is asked for, so an empty table gives null without an error
    // entry.
    if (_dicFireflyMagicBox.Count() == 0) return nullptr;

    const int tier = ServiceSlot<PlayerRecordFacts>::Require().InAppPurchaseTier();
    // SegmentWeights has rows for tiers 0 to 4; indexing with any other tier would read outside
    // the array.
    if (tier >= 0 && tier < std::ssize(SegmentWeights)) {
        const int index = Utils::GetRandomIndexFromWeightedList(SegmentWeights[tier]);
        if (auto box = _dicFireflyMagicBox.Find(FireflyBoxIDs[index])) return box;
    }
    SRLog::LogErrorFormat("IAP 세그먼트로부터 얻은 키값 데이터가 스펙에 없음! (iapTier: {})", tier);
    return Random::Pick(TryGetFireflyMagicBoxList());
}

void SpecManager::InitEasterEventStore() {
    // Loading again replaces packs and prices under the same keys, but packs that are gone from
    // the rows remain, since nothing is cleared.
    SetPacks(_dicEasterEvent, _dicIAPPrice, RawDataManager::RawIAPData()->listEasterEventShop);
    SetReady(ReadyFlag::EasterEventShop);
}

void SpecManager::InitStarterPackSpec() {
    SetPacks(_dicStarterPackSpec, _dicIAPPrice, RawDataManager::RawIAPData()->ListStarterPackShops);
    SetReady(ReadyFlag::StarterPackShop);
}

void SpecManager::InitGachaPackSpec() {
    SetPacks(_dicGachaPackSpec, _dicIAPPrice, RawDataManager::RawIAPData()->ListGachaPackShops);
    SetReady(ReadyFlag::GachaPackShop);
}

void SpecManager::InitAncientTempleSpec() {
    SetPacks(_dicAncientTempleSpec, _dicIAPPrice, RawDataManager::RawIAPData()->ListAncientTempleShopsShops);
    SetReady(ReadyFlag::AncientTempleShop);
}

void SpecManager::InitWeeklyPassShopSpec() {
    SetPacks(_dicWeeklyPassShopSpec, _dicIAPPrice, RawDataManager::RawIAPData()->ListWeeklyPassShops);
    SetReady(ReadyFlag::WeeklyPassShop);
}

std::optional<std::string> SpecManager::GetEasterEventPid(int iid) const {
    return PidOf(GetEasterEventSpec(iid));
}

std::optional<std::string> SpecManager::GetStarterPackPid(int iid) const {
    return PidOf(GetStarterPackSpec(iid));
}

std::optional<std::string> SpecManager::GetGachaPackPid(int iid) const {
    return PidOf(GetGachaPackSpec(iid));
}

std::optional<std::string> SpecManager::GetAncientTemplePid(int iid) const {
    return PidOf(GetAncientTempleSpec(iid));
}

std::optional<std::string> SpecManager::GetWeeklyPassShopPid(int iid) const {
    return PidOf(GetWeeklyPassShopSpec(iid));
}
