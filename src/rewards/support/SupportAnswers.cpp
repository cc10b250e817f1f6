#include "net/SupportAnswers.h"

#include "core/ServiceSlot.h"
#include "rewards/support/EventCouponManager.h"
#include "rewards/support/UserCsManager.h"

namespace {

/// The server's answers, handed to the managers of the moment.
class SupportManagersAnswers final : public SupportAnswers {
public:
    void SetVipRewards(const std::vector<VipReward>& rewards) override {
        // A login without VIP rewards leaves those that wait.
        if (!rewards.empty()) UserCsManager::Instance().SetVipReward(rewards);
    }
    void SetCsList(const std::vector<CsInfo>& list) override { UserCsManager::Instance().SetCsInfoList(list); }
    void SetCouponRewards(const std::vector<EventCouponReward>& rewards, const std::string& ask) override {
        EventCouponManager::Instance().SetCouponInfoList(rewards, ask);
    }
    void AskAgainForLostCoupons(Callback<std::optional<ServerError>> settled) override {
        EventCouponManager::Instance().AskAgain(std::move(settled));
    }
};

SupportManagersAnswers supportAnswers;
const ServiceSlot<SupportAnswers>::Binding supportAnswersBinding{supportAnswers};

}  // namespace
