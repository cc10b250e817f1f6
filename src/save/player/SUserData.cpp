/*
 * Implements the profile's rules for currencies, missions, the creature camp and session days. The
 * currency methods pass a Currency descriptor to shared helpers, which store the new balance and
 * then announce it. The maxima are separate: earning or setting a balance leaves them alone until
 * a TryRenewMax or SetMax call. SetDefaultData writes the fields directly and triggers no events,
 * so code that shows balances gets no notice of a reset from here.
 */
#include "save/player/SUserData.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "base/Maths.h"
#include "base/text/Format.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "save/DataManager.h"
#include "save/RecordAnalytics.h"

namespace {

/// What tells the three currencies apart.
struct Currency {
    // A pointer to member, so one helper can work on whichever balance the descriptor names.
    int SUserData::* balance;
    SimpleEventType changed;
    // Empty for diamonds, whose spending advances no quest.
    std::optional<QuestType> spendQuest;
};

constexpr Currency Coins{&SUserData::Coin, SimpleEventType::COINCHANGED, QuestType::SPEND_COIN};
constexpr Currency Pearls{&SUserData::Pearl, SimpleEventType::PEARLCHANGED, QuestType::SPEND_PEARL};
constexpr Currency Diamonds{&SUserData::Diamond, SimpleEventType::DIAMONDCHANGED, std::nullopt};

// Stores before triggering, so listeners read the new balance; the currency's own event comes
// before the general one.
void SetBalance(SUserData& user, const Currency& currency, int value) {
    user.*currency.balance = value;
    EventManager::TriggerSimpleEvent(currency.changed);
    EventManager::TriggerSimpleEvent(SimpleEventType::CURRENCYCHANGED);
}

int Spend(SUserData& user, const Currency& currency, int amount) {
    // A reference, not a copy: after SetBalance it reads the new value, which is what the last
    // return gives. A copy would return the old balance.
    const int& balance = user.*currency.balance;
    if (balance < amount) return balance;
    // Triggered before the balance changes, so a listener that reads the balance here still sees
    // the amount before spending.
    if (currency.spendQuest) EventManager::TriggerEvent(QuestEvent(*currency.spendQuest));
    SetBalance(user, currency, Maths::SaturatingSubtract(balance, amount));
    // The service may be absent; spending then works without the report.
    if (RecordAnalytics* analytics = ServiceSlot<RecordAnalytics>::Get()) analytics->CurrencySpent();
    return balance;
}

int Earn(SUserData& user, const Currency& currency, int amount) {
    // Also a reference, so the return below gives the balance after earning.
    const int& balance = user.*currency.balance;
    SetBalance(user, currency, Maths::SaturatingAdd(balance, amount));
    if (RecordAnalytics* analytics = ServiceSlot<RecordAnalytics>::Get()) analytics->CurrencyClaimed();
    return balance;
}

// An equal value is no new maximum: with 70 stored, 70 answers false and 71 is stored and answers
// true.
bool TryRaise(int& maximum, int value) {
    if (value <= maximum) return false;
    maximum = value;
    return true;
}

// Counts full 24-hour spans, not calendar days: 23 hours give 0 and 47 hours give 1.
int DaysSince(std::int64_t localTicks) {
    return (DateTime::Now() - DateTime(localTicks)).Days();
}

}  // namespace

std::string SUserData::ToString() const {
    return fmt::format(
        "SUserData => MissionLevel : {}, BonusMissionLevel : {}, Coin : {}, Pearl : {}, Diamond : {}, "
        "CreatureCampStatus : {}, CCBubbleMax : {}, CCBubbleCount : {}, HasUsedFreeIslandUnlock : {}",
        Missionlevel, BonusMissionLevel, Coin, Pearl, Diamond, CreatureCampStatus, CCBubbleMax, CCBubbleCount,
        Text::ToString(HasUsedFreeIslandUnlock));
}

void SUserData::SetDefaultData() {
    IsNewUser = true;
    Level = 1;
    Newmembertime = DateTime::Now().Ticks();
    PlayingTime = 0;
    Missionlevel = 0;
    BonusMissionCount = 0;
    BonusMissionLevel = 1;
    // The maximum starts equal to the balance, so only a balance above the starting amount renews
    // it.
    Maxcoin = Coin = StartingCoin;
    Maxpearl = Pearl = 0;
    Maxdiamond = Diamond = StartingDiamond;
    CreatureCampStatus = CreatureCampClosed;
    CCBubbleMax = StartingBubbleMax;
    CCBubbleCount = 0;
}

void SUserData::SetNewUserData() {
    SetDefaultData();
    IsNewUser = false;
}

bool SUserData::IsMatch(const SUserData& other) const {
    const auto compared = [](const SUserData& user) {
        // Ties references without copying. Level, times and creature camp fields are left out, so
        // two profiles that differ only there still match.
        return std::tie(user.Missionlevel, user.BonusMissionCount, user.BonusMissionLevel, user.Maxcoin, user.Coin,
                        user.Maxpearl, user.Pearl, user.Maxdiamond, user.Diamond, user.HasUsedFreeIslandUnlock);
    };
    return compared(*this) == compared(other);
}

// clang-format off
int SUserData::SpendCoin(int amount) { return Spend(*this, Coins, amount); }
int SUserData::SpendPearl(int amount) { return Spend(*this, Pearls, amount); }
int SUserData::SpendDiamond(int amount) { return Spend(*this, Diamonds, amount); }
int SUserData::EarnCoin(int amount) { return Earn(*this, Coins, amount); }
int SUserData::EarnPearl(int amount) { return Earn(*this, Pearls, amount); }
int SUserData::EarnDiamond(int amount) { return Earn(*this, Diamonds, amount); }
void SUserData::SetCoin(int value) { SetBalance(*this, Coins, value); }
void SUserData::SetPearl(int value) { SetBalance(*this, Pearls, value); }
void SUserData::SetDiamond(int value) { SetBalance(*this, Diamonds, value); }
bool SUserData::TryRenewMaxCoin(int value) { return TryRaise(Maxcoin, value); }
bool SUserData::TryRenewMaxPearl(int value) { return TryRaise(Maxpearl, value); }
bool SUserData::TryRenewMaxDiamond(int value) { return TryRaise(Maxdiamond, value); }
// clang-format on

void SUserData::SetMissionlevel(int value) {
    // Stored before the events, since their listeners may read the new level. The events follow
    // even when the value is unchanged.
    Missionlevel = value;
    EventManager::TriggerSimpleEvent(SimpleEventType::MISSIONCLEARD);
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CHECK);
}

void SUserData::AddMissionlevel() {
    SetMissionlevel(Maths::SaturatingAdd(Missionlevel, 1));
}

void SUserData::SetBonusMissionCount(int value) {
    // Below level 10 credits are dropped whatever is passed; from 10 on they are capped, so 5
    // becomes 3.
    BonusMissionCount = Missionlevel < BONUS_MISSION_START_LEVEL ? 0 : std::min(value, BONUS_MISSION_COUNT_MAX);
}

void SUserData::AddBonusMissionCount() {
    SetBonusMissionCount(Maths::SaturatingAdd(BonusMissionCount, 1));
}

void SUserData::SetBonusMissionLevel(int value) {
    // Only a rise resets the credits: going from 2 to 3 zeroes them, while setting the same or a
    // lower level keeps them.
    if (value > BonusMissionLevel) BonusMissionCount = 0;
    BonusMissionLevel = value;
}

void SUserData::AddBonusMissionLevel() {
    SetBonusMissionLevel(Maths::SaturatingAdd(BonusMissionLevel, 1));
}

bool SUserData::IsPlayableBonusMission() const {
    // Credits can gather from mission level 10, but the slot needs more than 10, so the earliest
    // playable level is 11, with 3 credits.
    return IsShowBonusMissionSlot() && BonusMissionCount >= BONUS_MISSION_COUNT_MAX;
}

bool SUserData::CanStartCreatureCampOpenQuest() const {
    // Strictly greater, so the quest first becomes available at mission level 13, and only while
    // the camp is still closed.
    return Missionlevel > CREATURE_CAMP_PLAYABLE_MISSION_LEVEL && CreatureCampStatus == CreatureCampClosed;
}

bool SUserData::IsPlayableCreatureCamp() const {
    return Missionlevel > CREATURE_CAMP_PLAYABLE_MISSION_LEVEL && CreatureCampStatus == CreatureCampPlayable;
}

void SUserData::SetCreatureCampStatus(int status) {
    SRLog::Assert(status >= CreatureCampClosed && status <= CreatureCampPlayable);
    CreatureCampStatus = status;
}

bool SUserData::TryAddCreatureCampBubble() {
    // Not a test for equality, because PatchCCBubbleCount sets the count without a limit and may
    // leave it above the maximum.
    if (CCBubbleCount >= CCBubbleMax) {
        SRLog::LogErrorFormat("크리쳐 캠프에 생성 가능한 버블 갯수({} / {})가 가득차 버블을 만들지 못합니다.",
                              CCBubbleCount, CCBubbleMax);
        return false;
    }
    ++CCBubbleCount;
    return true;
}

void SUserData::DecCreatureCampBubble() {
    // Stops at 0, so a surplus call can't make the count negative and open extra room.
    if (CCBubbleCount > 0) --CCBubbleCount;
}

void SUserData::IncCreatureCampBubbleMax(int count) {
    SRLog::Assert(count > 0);
    CCBubbleMax = Maths::SaturatingAdd(CCBubbleMax, count);
}

int SUserData::GetDaySinceInstall() const {
    return DaysSince(Newmembertime);
}

int SUserData::CalcLastSessionDay() const {
    // The special answers are negative, so they can't be mistaken for a number of days. The order
    // matters: a first session is reported as such even when no last session is recorded.
    if (Global::DataMgr().IsFirstPlayUser() || Newmembertime == 0) return FirstSession;
    if (Lastsessiontime == 0) return NoSessionRecorded;
    // Must precede the subtraction, which would otherwise give zero or negative days for a last
    // session in the future.
    if (DateTime::Now().Ticks() < Lastsessiontime) return ClockSetBack;
    return DaysSince(Lastsessiontime);
}
