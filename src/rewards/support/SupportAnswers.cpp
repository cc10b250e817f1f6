#include "net/SupportAnswers.h"

#include "core/ServiceSlot.h"
#include "rewards/support/EventCouponManager.h"
#include "rewards/support/UserCsManager.h"

namespace {

/// The server's answers, handed to the managers of the moment.
class SupportManagersAnswers final : public SupportAnswers {
public:
    void SetVipRewards(const std::vector<VipReward>& rewards) override { UserCsManager::Instance().vipInfo = rewards; }
    void SetCsList(const std::vector<CsInfo>& list) override { UserCsManager::Instance().listCsInfo = list; }
    void SetCouponRewards(const std::vector<EventCouponReward>& rewards) override {
        EventCouponManager::Instance().listCouponInfo = rewards;
    }
};

SupportManagersAnswers supportAnswers;
const ServiceSlot<SupportAnswers>::Binding supportAnswersBinding{supportAnswers};

}  // namespace
