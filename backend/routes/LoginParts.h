#pragma once

#include <vector>

#include "backend/Backend.h"
#include "net/packets/AuthPackets.h"

// What the other groups of routes contribute to the login's answer.

SubscriptionServerInfo SubscriptionOf(Database& db, int uid);
PeriodServerInfo PeriodOf(Database& db, int uid);
std::vector<CsInfo> WaitingSupportRewards(Database& db, int uid);
std::vector<VipReward> WaitingVipRewards(Database& db, int uid);
EventDataInfo LiveEvents(Backend& backend);
/// The events that run when the operator has set none: a chest event that comes round every fourteen days and the
/// basic attendance.
EventDataInfo StandingSchedule(std::int64_t now);
