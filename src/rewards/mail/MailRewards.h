#pragma once

#include "rewards/mail/MailBoxRewardController.h"

/// One handler for each kind of mail reward. Each grant checks again what its availability checked.
namespace Mail {

#define QUILLMARA_MAIL_REWARD(Name)                           \
    class Name final : public MailRewardBase {                \
    public:                                                   \
        bool IsRewardAvailable(int rewardIndex) override;     \
        bool EarnReward(int rewardIndex, int count) override; \
    }

QUILLMARA_MAIL_REWARD(MailReward_DiamondPack);
QUILLMARA_MAIL_REWARD(MailReward_PremiumLand);
QUILLMARA_MAIL_REWARD(MailReward_FireflyBox);
QUILLMARA_MAIL_REWARD(MailReward_Object);
QUILLMARA_MAIL_REWARD(MailReward_PremiumDiaPass);
QUILLMARA_MAIL_REWARD(MailReward_DiapassProgress);
QUILLMARA_MAIL_REWARD(MailReward_EventObject);
QUILLMARA_MAIL_REWARD(MailReward_EventUnlockArea);
QUILLMARA_MAIL_REWARD(MailReward_CreaturePremiumLand);
QUILLMARA_MAIL_REWARD(MailReward_CreatureObject);
QUILLMARA_MAIL_REWARD(MailReward_Creature);
QUILLMARA_MAIL_REWARD(MailReward_GachaCurrency);
QUILLMARA_MAIL_REWARD(MailReward_AncientTempleCurrency);
QUILLMARA_MAIL_REWARD(MailReward_LumoraCollection);

#undef QUILLMARA_MAIL_REWARD

/// Whether the card album runs a season now: card packs open only then.
bool IsCardSeasonOpen();

/// The thousands digit of a gacha currency's index names its gacha; the units digit its version.
inline int GetGachaEventType(int index) {
    return (index / 1000) % 10;
}
inline int GetGachaVersion(int index) {
    return index % 10;
}

/// A pass position: milestone = index mod 100; claimed milestones = (index - 990000) / 100.
struct DiamondPassPosition {
    static constexpr int Base = 990000;

    int milestone = 0;
    int claimed = 0;

    static DiamondPassPosition Of(int index) { return {index % 100, (index - Base) / 100}; }
};

}  // namespace Mail
