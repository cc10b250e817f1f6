#include "shop/SubscriptionProductManager.h"

// TODO(shop): the products and their counts.

int SubscriptionProduct::GetCurrentRewardsCount() const {
    return 0;
}
bool SubscriptionProduct::IsAllRewardClaimed() const {
    return true;
}
void SubscriptionProduct::RenewByClient(bool) const {}

void SubscriptionProductManager::Initialize() {}
void SubscriptionProductManager::Init() {}
void SubscriptionProductManager::InitProducts() {}
void SubscriptionProductManager::OnInAppPurchaserReady() {}
const SubscriptionProduct* SubscriptionProductManager::GetSubscriptionProduct(std::string_view) const {
    return nullptr;
}
int SubscriptionProductManager::GetTotalDailyRewardCount() const {
    return 0;
}
int SubscriptionProductManager::GetDailyRewardCountByPid(std::string_view) const {
    return 0;
}
std::vector<SubscriptionProduct> SubscriptionProductManager::GetDailyRewardableProductList() const {
    return {};
}
bool SubscriptionProductManager::IsAllRewardClaimed(std::string_view) const {
    return true;
}

void PeriodProductManager::Initialize() {}
void PeriodProductManager::Init() {}
void PeriodProductManager::InitProducts() {}
void PeriodProductManager::OnInAppPurchaserReady() {}
int PeriodProductManager::GetCurrentRewardsCount() const {
    return 0;
}
bool PeriodProductManager::IsOnPeriod() const {
    return false;
}
int PeriodProductManager::GetPossibleRewardCountForCurrentPeriod() const {
    return 0;
}
double PeriodProductManager::GetRemainingTime() const {
    return 0;
}
double PeriodProductManager::GetRemainingTimeForNextReward() const {
    return 0;
}
bool PeriodProductManager::IsAllRewardClaimed() const {
    return true;
}
