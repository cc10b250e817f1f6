/*
 * Chooses the next prize of a gacha step by weighted chance. ExecuteGacha first looks for a forced
 * result for this draw, then collects the rows that may still be drawn, and picks among them; a
 * forced result that can't be met gives way to an ordinary draw. A row's position in its step is
 * also its index in the user's counters, so both must keep the same order. ExecuteGacha copes with
 * missing data, but the helpers use both pointers untested.
 */
#include "events/temple_gacha/gacha/GachaController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/Random.h"
#include "core/SRLog.h"

std::map<int, GachaFixSegment> GachaNewYearFixData::TargetCountSegments() const {
    // What the number means depends on the type: a row's position for TargetIndex, a
    // GachaRewardType for TargetRewardType.
    return {
        {0, GachaFixSegment(GachaFixType::TargetIndex, 0)},
        {5, GachaFixSegment(GachaFixType::TargetRewardType, static_cast<int>(GachaRewardType::Limit))},
    };
}

void GachaBaseController::Initialize(const IGachaBaseData* data,
                                     std::shared_ptr<MPGachaData::GachaUserData> gachaUserData) {
    // The table is not owned and must outlive the controller, whereas the user data is shared.
    _gachaData = data;
    _gachaUserData = std::move(gachaUserData);
}

bool GachaBaseController::CheckCurrency(int amount) const {
    return _gachaUserData && _gachaUserData->CheckCurrency(amount);
}

int GachaBaseController::Step() const {
    // A stored step beyond the last one repeats the last: with a MaxStep of 5, step 6 draws from
    // step 5.
    return std::min(_gachaUserData->GachaCurrentStep, _gachaData->MaxStep());
}

const std::vector<GachaRewardData>& GachaBaseController::StepRows() const {
    return ValueOrEmpty(_gachaData->RewardData(), Step());
}

const std::vector<int>& GachaBaseController::Counters() const {
    // Static because a reference to it is returned, which a local vector would leave dangling.
    static const std::vector<int> None;
    const auto* attempt = FindValue(_gachaUserData->GachaData, Step());
    return attempt && *attempt ? (*attempt)->EarnedRewards : None;
}

bool GachaBaseController::IsLeft(const GachaRewardData& row, int position) const {
    const std::vector<int>& counters = Counters();
    // A row past the end of the counters is left whatever its Max, so rows behind the counted ones
    // can be drawn without limit. A counted row with a Max of 2 drops out after two draws.
    return position >= static_cast<int>(counters.size()) || counters[position] < row.Max;
}

std::vector<GachaRewardData> GachaBaseController::GetRewardData() const {
    std::vector<GachaRewardData> candidates;
    const auto& rows = StepRows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (IsLeft(rows[i], i)) candidates.push_back(rows[i]);
    }
    return candidates;
}

std::vector<GachaRewardData> GachaBaseController::GetFixRewardDataList(const GachaFixSegment& segment) const {
    const auto& rows = StepRows();
    const std::vector<int>& counters = Counters();
    // Stricter than IsLeft: a row without a counter has no room here, so only counted rows can be
    // forced.
    const auto hasRoom = [&](int i) { return i < static_cast<int>(counters.size()) && counters[i] < rows[i].Max; };
    switch (segment.FixType()) {
        case GachaFixType::TargetRewardType: {
            std::vector<GachaRewardData> candidates;
            for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
                if (static_cast<int>(rows[i].RewardType) == segment.IntegerValue() && hasRoom(i)) {
                    candidates.push_back(rows[i]);
                }
            }
            // Once all prizes of the wanted kind are used up, the player still gets an ordinary
            // draw.
            return candidates.empty() ? GetRewardData() : candidates;
        }
        case GachaFixType::TargetIndex: {
            const int target = segment.IntegerValue();
            if (target < 0 || target >= static_cast<int>(rows.size())) {
                SRLog::LogErrorFormat("[Gacha Base Controller] Fix Target Index is out of range: {}", target);
                return GetRewardData();
            }
            if (hasRoom(target)) return {rows[target]};
            return GetRewardData();
        }
        default: return GetRewardData();
    }
}

std::optional<GachaFixSegment> GachaBaseController::GetFixData(const IGachaFixData* fixData) const {
    if (!fixData) return std::nullopt;
    const auto segments = fixData->TargetCountSegments();
    const auto found = segments.find(_gachaUserData->GetGachaCount());
    return found != segments.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<GachaRewardData> GachaBaseController::ExecuteGacha(const IGachaFixData* fixData) {
    if (!_gachaData || !_gachaUserData) return std::nullopt;
    const std::optional<GachaFixSegment> segment = GetFixData(fixData);
    const std::vector<GachaRewardData> candidates = segment ? GetFixRewardDataList(*segment) : GetRewardData();

    // Summed in 64 bits, so that many large weights can't overflow before the size check below.
    std::int64_t total = 0;
    for (const GachaRewardData& row : candidates) total += row.Weight;
    if (candidates.empty() || total == 0) {
        SRLog::LogError("[Gacha Base Controller] All weight is 0");
        return std::nullopt;
    }
    std::int64_t pick = 0;
    if (total <= std::numeric_limits<std::int32_t>::max()) {
        pick = Random::Range(0, static_cast<int>(total));
    } else {
        pick = static_cast<std::int64_t>(static_cast<double>(total) * Random::Value());
        // A random value of 1, or rounding in the double, could give total itself, one past the
        // last valid pick.
        if (pick >= total) pick = total - 1;
    }
    std::int64_t sum = 0;
    for (const GachaRewardData& row : candidates) {
        sum += row.Weight;
        // With weights 5, 2 and 3, picks 0 to 4 take the first row, 5 and 6 the second, 7 to 9 the
        // third. The strict comparison keeps a row of weight 0 from being drawn.
        if (sum > pick) return row;
    }
    return candidates.back();
}
