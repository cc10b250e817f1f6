/*
 * Works out how many daily rewards the weekly and the 30-day products still owe, from records that
 * the data manager holds. Both managers load once the in-app purchaser is set up: at once if it
 * already is, otherwise from its signal, after which they raise their own. The weekly manager
 * keeps a list of products built from the specs, but the counts in it come from one shared record.
 * The 30-day manager holds no data beyond its loaded flag and computes each answer from the record
 * and the current UTC time.
 */
#include "shop/SubscriptionProductManager.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "base/time/DateTime.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "save/DataManager.h"
#include "save/server/ServerInfo.h"
#include "shop/InAppPurchaser.h"

namespace {

// Takes no product id, so every SubscriptionProduct reads the same record whatever its pid.
const SubscriptionServerInfo& Record() {
    return Global::DataMgr().GetServerSubscriptionInfo();
}

}  // namespace

// One weekly product.

int SubscriptionProduct::GetCurrentRewardsCount() const {
    // Three paid weeks allow 21 rewards; with 16 claimed, 5 are left. Weeks count in full as soon
    // as they are paid, without regard to the date.
    return Record().pay_cnt * 7 - Record().reward_cnt;
}

bool SubscriptionProduct::IsAllRewardClaimed() const {
    return Record().reward_cnt == Record().pay_cnt * 7;
}

void SubscriptionProduct::RenewByClient(bool force) const {
    // Only a paid week may be added; the shop's timer asks without force, and the server would refuse its claims.
    if (!force) return;
    // The new week starts where the old one ends, not now, so weeks follow on without gap or
    // overlap. An expiry of 1000000 moves to 1604800, and a pay count of 2 becomes 3, which raises
    // the allowance from 14 to 21 rewards.
    const SubscriptionServerInfo& old = Record();
    // Changes go into a copy, so the stored record stays as it was until RefreshSubscriptionInfo
    // receives the complete new one.
    SubscriptionServerInfo renewed = old;
    renewed.start_time = old.expire_time;
    renewed.expire_time = old.expire_time + SECONDS_PER_SUBSCRIPTION_REAL;
    renewed.pay_cnt = old.pay_cnt + 1;
    Global::DataMgr().RefreshSubscriptionInfo(renewed);
    Utils::SendSubscriptionServerInfo(renewed);
}

std::vector<std::pair<std::string, std::string>> Utils::SendSubscriptionServerInfo(const SubscriptionServerInfo& info) {
    const auto number = [](double value) { return fmt::format("{}", value); };
    return {{"PRODUCT_ID", info.product_id},
            {"REWARD_TIME", number(info.reward_time)},
            {"EXPIRE_TIME", number(info.expire_time)},
            {"REWARD_COUNT", std::to_string(info.reward_cnt)},
            {"PAY_COUNT", std::to_string(info.pay_cnt)},
            {"EXPIRE_DATE", DateTime::FromUnixSeconds(info.expire_time).ToString()}};
}

// The weekly products.

void SubscriptionProductManager::Initialize() {
    // When the purchaser is already set up, NotificationLoaded is not raised. A caller should
    // check IsLoaded after this call and wait for the signal only if it is false.
    auto& purchaser = Global::IAPMgr();
    if (purchaser.IsInitialized()) {
        Init();
        return;
    }
    purchaser.NotificationInitialize.Add(this, &SubscriptionProductManager::OnInAppPurchaserReady);
}

void SubscriptionProductManager::OnInAppPurchaserReady() {
    // Removed first, so that a later set-up signal does not build the list again. The products are
    // made before the signal goes out, so listeners find them in place.
    Global::IAPMgr().NotificationInitialize.Remove(this, &SubscriptionProductManager::OnInAppPurchaserReady);
    Init();
    NotificationLoaded.Emit();
}

void SubscriptionProductManager::Init() {
    // Loaded does not mean that there are products: with no specs the list is empty and the flag
    // is still true.
    _isLoaded = true;
    InitProducts();
    CheckAndStartTimer();
}

void SubscriptionProductManager::InitProducts() {
    // Lets this run again without doubling the products. It also invalidates pointers that
    // GetSubscriptionProduct handed out earlier.
    _listSubscription.clear();
    const auto specs = Global::SpecMgr().TryGetSubscriptionDiamondShopList();
    if (specs.empty()) {
        SRLog::LogError("사용중인 구독상품이 스펙에 없습니다.");
        return;
    }
    for (const auto& spec : specs) {
        SubscriptionProduct product;
        product.SetSpec(spec->PID);
        _listSubscription.push_back(std::move(product));
    }
}

// The pointer leads into the list and is good until InitProducts next rebuilds it; do not keep it.
// Null means not loaded or an unknown id. Unlike the reward queries, this one ignores the
// product's type.
const SubscriptionProduct* SubscriptionProductManager::GetSubscriptionProduct(std::string_view pid) const {
    if (!_isLoaded) return nullptr;
    const auto found = std::ranges::find(_listSubscription, pid, &SubscriptionProduct::pid);
    return found == _listSubscription.end() ? nullptr : &*found;
}

int SubscriptionProductManager::GetTotalDailyRewardCount() const {
    if (!_isLoaded) return 0;
    int total = 0;
    for (const SubscriptionProduct& product : _listSubscription) {
        if (product.type == 0) total += product.GetCurrentRewardsCount();
    }
    return total;
}

int SubscriptionProductManager::GetDailyRewardCountByPid(std::string_view pid) const {
    if (!_isLoaded) return 0;
    for (const SubscriptionProduct& product : _listSubscription) {
        if (product.type == 0 && product.pid == pid) return product.GetCurrentRewardsCount();
    }
    return 0;
}

// Returns copies, so the result stays usable when the list is rebuilt.
std::vector<SubscriptionProduct> SubscriptionProductManager::GetDailyRewardableProductList() const {
    std::vector<SubscriptionProduct> rewardable;
    if (!_isLoaded) return rewardable;
    for (const SubscriptionProduct& product : _listSubscription) {
        if (product.type == 0 && product.GetCurrentRewardsCount() >= 1) rewardable.push_back(product);
    }
    return rewardable;
}

// An unknown product, or one asked for before loading, answers true: there is nothing to claim for
// it.
bool SubscriptionProductManager::IsAllRewardClaimed(std::string_view pid) const {
    if (!_isLoaded) return true;
    for (const SubscriptionProduct& product : _listSubscription) {
        if (product.type == 0 && product.pid == pid) return product.IsAllRewardClaimed();
    }
    return true;
}

// The 30-day product.

void PeriodProductManager::Initialize() {
    // Same arrangement as the weekly manager: the direct path stays silent, and the signal path
    // raises NotificationLoaded.
    auto& purchaser = Global::IAPMgr();
    if (purchaser.IsInitialized()) {
        _isLoaded = true;
        InitProducts();
        return;
    }
    purchaser.NotificationInitialize.Add(this, &PeriodProductManager::OnInAppPurchaserReady);
}

void PeriodProductManager::OnInAppPurchaserReady() {
    Global::IAPMgr().NotificationInitialize.Remove(this, &PeriodProductManager::OnInAppPurchaserReady);
    _isLoaded = true;
    InitProducts();
    NotificationLoaded.Emit();
}

void PeriodProductManager::Init() {
    _isLoaded = true;
    InitProducts();
}

void PeriodProductManager::InitProducts() {
    // A player counts as a subscriber here while rewards are left to claim, which can be so even
    // after the period has expired.
    if (GetCurrentRewardsCount() > 0) AppEventManager::Instance().IsSubscriber("30 Day Subscription");
}

bool PeriodProductManager::IsOnPeriod() const {
    return DateTime::UtcNow() < DateTime::FromUnixSeconds(Global::DataMgr().GetServerPeriodInfo().expire_time);
}

int PeriodProductManager::GetPossibleRewardCountForCurrentPeriod() const {
    const PeriodServerInfo& info = Global::DataMgr().GetServerPeriodInfo();
    const DateTime start = Global::DataMgr().GetServerPeriodStartDate();
    if (start == DateTime()) return info.reward_max_count - info.reward_count;
    const DateTime now = DateTime::UtcNow();
    DateTime moment = start;
    int count = 0;
    // Counts the rewards released so far: the first right after the start, the second 23 hours
    // later, the rest at 24-hour steps. At 50 hours the moments 0, 23 and 47 have passed, which
    // gives 3. The count limit keeps the loop short when the start lies far back.
    while (moment < now && count <= info.reward_max_count) {
        moment = moment.AddSeconds(count == 0 ? 82800 : 86400);
        ++count;
    }
    return std::min(count, 30);
}

int PeriodProductManager::GetCurrentRewardsCount() const {
    const PeriodServerInfo& info = Global::DataMgr().GetServerPeriodInfo();
    // Once the period is over, nothing is held back by date any more and all unclaimed rewards are
    // due.
    if (!IsOnPeriod()) return info.reward_max_count - info.reward_count;
    // The last 30 of reward_max_count belong to the running period and are released day by day;
    // the ones before are due in full. With a maximum of 60, 3 released and 31 claimed, 60 + 3 -
    // 30 - 31 leaves 2.
    return info.reward_max_count + GetPossibleRewardCountForCurrentPeriod() - 30 - info.reward_count;
}

// Negative once the period has expired.
double PeriodProductManager::GetRemainingTime() const {
    return (Global::DataMgr().GetServerPeriodExpireDate() - DateTime::UtcNow()).TotalSeconds();
}

double PeriodProductManager::GetRemainingTimeForNextReward() const {
    auto& data = Global::DataMgr();
    // Counts on in whole days from the last claim, or from the start when nothing was claimed yet,
    // to the first moment not in the past. A claim 50 hours ago steps to 72 hours, which leaves 22
    // hours, or 79200 seconds.
    DateTime base = data.GetServerPeriodRewardDate();
    if (base == DateTime()) base = data.GetServerPeriodStartDate();
    const DateTime now = DateTime::UtcNow();
    while (base < now) base = base.AddSeconds(SECONDS_BETWEEN_REWARD_REAL);
    return (base - now).TotalSeconds();
}

bool PeriodProductManager::IsAllRewardClaimed() const {
    const PeriodServerInfo& info = Global::DataMgr().GetServerPeriodInfo();
    return info.reward_count == info.reward_max_count;
}
