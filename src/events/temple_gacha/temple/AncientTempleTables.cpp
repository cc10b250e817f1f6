/*
 * Builds the fixed tables of the temple event: the path of reward boxes, the final relic choices,
 * the shop packs and the two dated configurations. Small helpers turn brace lists into records,
 * splitting id and amount pairs into parallel lists whose positions must match. V1() and V2() each
 * build their configuration on the first call and return the same object afterwards, while both
 * versions share one reward path. They read the constants defined here, so they must not be called
 * from a static initialiser in another file, which could run first.
 */
#include <utility>

#include "events/temple_gacha/temple/AncientTempleData.h"

namespace {

using Rewards = std::vector<std::pair<int, int>>;
using enum AncientRewardType;

// Splits the pairs so that one position in both lists describes the same item: MiniEarly gives ids
// 1300401, 1200102, 1210102 beside amounts 2, 1, 1.
AncientRewardCellData Box(int keys, AncientRewardType type, const Rewards& rewards) {
    AncientRewardCellData box{.RequiredKeyCount = keys, .RewardType = type};
    for (const auto& [id, amount] : rewards) {
        box.RewardIdList.push_back(id);
        box.RewardAmountList.push_back(amount);
    }
    return box;
}

const Rewards MiniEarly{{1300401, 2}, {1200102, 1}, {1210102, 1}};
const Rewards MiniLate{{1300401, 2}, {1200103, 2}, {1210103, 1}, {1111601, 1}};
const Rewards NormalEarly{{1300402, 1}, {1200103, 2}, {1210103, 1}};
const Rewards NormalLate{{1300402, 2}, {1200104, 2}, {1210104, 1}, {1111602, 1}};
const Rewards BigEarly{{1300403, 1}, {1200104, 2}, {1210104, 1}};
const Rewards BigLate{{1300403, 1}, {1300401, 1}, {1200104, 2}, {1210104, 1}, {1111603, 1}};

const Rewards FinalStep3{{1300402, 2}, {1110401, 1}, {1210103, 1}, {1100101, 1}, {1100302, 1}, {1300101, 1}};
const Rewards FinalStep5{{1300402, 2}, {1110402, 1}, {1210104, 1}, {1100102, 1}, {1100303, 1}, {1300102, 1}};
const Rewards FinalStep8{{1300402, 3}, {1110403, 1}, {1210105, 1}, {1100103, 1}, {1100303, 1}, {1300103, 1}};
const Rewards FinalStep12{{1300403, 1}, {1300402, 2}, {1110404, 1}, {1100104, 1}, {1100304, 1}, {1110602, 2}};
const Rewards FinalStep22{{1300403, 2}, {1300402, 3}, {1110405, 1}, {1100304, 1}, {1110603, 1}, {1111602, 1}};

// Numbers the steps by their place in the list, so inserting a row shifts the later ones while
// saved progress keeps its old number. The main boxes of the 30 steps cost 76 keys together, and
// the ten optional ones add 39.
std::map<int, AncientRewardData> BuildRewardPath() {
    const AncientRewardCellData mini = Box(1, Mini, MiniEarly);
    const AncientRewardCellData normal = Box(2, Normal, NormalEarly);
    const AncientRewardCellData miniLate = Box(2, Mini, MiniLate);
    const AncientRewardCellData normalLate = Box(3, Normal, NormalLate);
    const AncientRewardCellData big = Box(3, Big, BigEarly);
    const AncientRewardCellData bigLate = Box(4, Big, BigLate);
    const AncientRewardCellData final22 = Box(5, Final, FinalStep22);

    // A row holds a main box and perhaps an optional one; {} leaves the optional empty, so readers
    // must test it before use.
    const std::vector<std::pair<AncientRewardCellData, std::optional<AncientRewardCellData>>> steps{
        {mini, {}},
        {mini, {}},
        {mini, Box(1, Final, FinalStep3)},
        {mini, {}},
        {normal, Box(2, Final, FinalStep5)},
        {normal, {}},
        {miniLate, {}},
        {normal, Box(3, Final, FinalStep8)},
        {miniLate, {}},
        {normal, {}},
        {normal, {}},
        {normal, Box(4, Final, FinalStep12)},
        {normalLate, {}},
        {normalLate, {}},
        {big, {}},
        {normal, {}},
        {normal, Box(4, Final, FinalStep12)},
        {normalLate, {}},
        {normalLate, {}},
        {big, {}},
        {big, {}},
        {normal, final22},
        {big, {}},
        {big, final22},
        {big, {}},
        {bigLate, final22},
        {bigLate, {}},
        {bigLate, final22},
        {bigLate, {}},
        {bigLate, final22},
    };
    std::map<int, AncientRewardData> path;
    int index = 0;
    for (const auto& [main, optional] : steps) {
        // Raised before use, so steps run from 1 to 30 and a lookup of 31 finds nothing.
        ++index;
        path.emplace(index, AncientRewardData{.Index = index, .RewardData = main, .OptionRewardData = optional});
    }
    return path;
}

struct Relic {
    int id;
    int creatureChain;
    int creatureId;
};

// Both sessions offer the same relics and differ in their need: one object for session 1, two for
// session 2. The lists run in parallel, so one position picks a relic with its amount, creature
// and price.
std::map<int, AncientFinalRewardData> FinalRewards(const std::vector<Relic>& choices) {
    constexpr int Price = 36;
    std::map<int, AncientFinalRewardData> sessions;
    for (const int session : {1, 2}) {
        AncientFinalRewardData reward{.Index = session, .RequiredObjectCount = session};
        for (const Relic& relic : choices) {
            reward.RewardIdList.push_back(relic.id);
            reward.RewardAmountList.push_back(1);
            reward.TargetCreatureChainList.push_back(relic.creatureChain);
            reward.TargetCreatureIdList.push_back(relic.creatureId);
            reward.TargetCreaturePriceList.push_back(Price);
        }
        sessions.emplace(session, std::move(reward));
    }
    return sessions;
}

struct Pack {
    float price;
    int percent;
    Rewards rewards;
};

// Keeps the order of the packs, because the module finds a pack by its place in the vector,
// counted from 0. The number passed into the record counts from 1, so the two differ by one.
std::vector<AncientTempleShopData> Shop(int version, const std::vector<Pack>& packs) {
    constexpr int PurchaseLimit = 1;
    std::vector<AncientTempleShopData> shop;
    int index = 0;
    for (const Pack& pack : packs) {
        AncientTempleShopData& data = shop.emplace_back(++index, version, pack.price, pack.percent, PurchaseLimit);
        for (const auto& [id, amount] : pack.rewards) {
            data.RewardList.push_back(id);
            data.RewardAmountList.push_back(amount);
        }
    }
    return shop;
}

const std::vector<Pack> KeyPacks{
    {3.99F, 150, {{1001, 8}, {1365101, 2}, {1203101, 100}}},
    {4.99F, 150, {{1001, 15}, {1365102, 1}, {1203101, 100}}},
    {5.99F, 150, {{1001, 23}, {1365103, 1}, {1203101, 100}}},
};

// Key packs take places 0 to 2 and a version's own six follow from 3. That makes nine, the count
// VersionForPack in the module loops over, so both must change together.
std::vector<Pack> WithKeyPacks(std::vector<Pack> rest) {
    std::vector<Pack> packs = KeyPacks;
    packs.insert(packs.end(), rest.begin(), rest.end());
    return packs;
}

// The hour is fixed at 12, so V1 runs from midday on 30 March to midday on 5 April, six full days.
DateTime Noon(int year, int month, int day) {
    return {year, month, day, 12};
}

}  // namespace

const AncientTempleEventConfig& AncientTempleEventConfigs::V1() {
    // Lives until the program ends, so callers may keep the reference or a pointer to it.
    static const AncientTempleEventConfig config{
        .Version = 1,
        .UtcIconStartTime = Noon(2026, 3, 29),
        .UtcNoticeTime = Noon(2026, 3, 25),
        .UtcStartTime = Noon(2026, 3, 30),
        .UtcEndTime = Noon(2026, 4, 5),
        .FinalRewardDataDict =
            FinalRewards({{1490001, 5310, 2531001}, {1490101, 5302, 2530201}, {1490201, 5307, 2530701}}),
        .FinalRewardShopItems = Shop(1, WithKeyPacks({
                                            {6.99F, 300, {{1300401, 12}, {1422201, 3}, {1352101, 5}}},
                                            {7.99F, 300, {{1300401, 10}, {1300402, 5}, {1422401, 2}, {1352102, 3}}},
                                            {8.99F, 300, {{1300402, 7}, {1300403, 3}, {1422301, 1}, {1352103, 1}}},
                                            {19.99F, 500, {{1490001, 1}, {2531003, 2}, {2531004, 2}, {1103103, 1}}},
                                            {19.99F, 500, {{1490101, 1}, {2530203, 2}, {2530204, 2}, {1103103, 1}}},
                                            {19.99F, 500, {{1490201, 1}, {2530703, 2}, {2530704, 2}, {1103103, 1}}},
                                        })),
    };
    return config;
}

const AncientTempleEventConfig& AncientTempleEventConfigs::V2() {
    static const AncientTempleEventConfig config{
        .Version = 2,
        .UtcIconStartTime = Noon(2026, 6, 7),
        .UtcNoticeTime = Noon(2026, 6, 4),
        .UtcStartTime = Noon(2026, 6, 8),
        .UtcEndTime = Noon(2026, 6, 14),
        .FinalRewardDataDict =
            FinalRewards({{1490301, 5038, 2503801}, {1490401, 5309, 2530901}, {1490501, 5301, 2530101}}),
        // The last pack names 2530103 twice, where its siblings give levels 3 and 4; the design has it so.
        .FinalRewardShopItems = Shop(2, WithKeyPacks({
                                            {6.99F, 300, {{1001, 26}, {1422201, 1}, {1352101, 1}, {1300403, 5}}},
                                            {7.99F, 300, {{1001, 29}, {1422401, 1}, {1352102, 1}, {1300403, 4}}},
                                            {8.99F, 300, {{1001, 32}, {1422301, 1}, {1352103, 1}, {1300403, 3}}},
                                            {19.99F, 500, {{1490301, 1}, {2503803, 2}, {2503804, 2}, {1103103, 1}}},
                                            {19.99F, 500, {{1490401, 1}, {2530903, 2}, {2530904, 2}, {1103103, 1}}},
                                            {19.99F, 500, {{1490501, 1}, {2530103, 2}, {2530103, 2}, {1103103, 1}}},
                                        })),
    };
    return config;
}

const std::map<int, AncientRewardData>& AncientTempleData::RewardDataDict() const {
    static const std::map<int, AncientRewardData> path = BuildRewardPath();
    return path;
}

const std::vector<AncientTempleShopData>& AncientTempleData::ShopDataList() const {
    // Copied from the configuration on first use, then kept. The reference points into this object
    // and must not outlive it.
    if (!_shopDataList) _shopDataList = _config.FinalRewardShopItems;
    return *_shopDataList;
}

// Gives the id that replaces an event item once its version is closed. An id not listed stays as
// it is: 1300403 becomes 1210103, while 1001 is left alone.
const std::map<int, int>& AncientTempleData::EventEndParseData() {
    static const std::map<int, int> parse{{1300401, 1210101}, {1300402, 1210102}, {1300403, 1210103},
                                          {1300404, 1210104}, {1300405, 1210105}, {1300406, 1210106}};
    return parse;
}
