#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/sources/IGachaBaseData.h"

NAMED_ENUM(GachaFixType, None, TargetIndex, TargetRewardType);

/// A forced result for one draw: a row of the step, or a kind of prize.
class GachaFixSegment {
public:
    GachaFixSegment(GachaFixType fixType, int integerValue) : _fixType(fixType), _integerValue(integerValue) {}
    GachaFixSegment(GachaFixType fixType, std::string stringValue)
        : _fixType(fixType), _stringValue(std::move(stringValue)) {}

    GachaFixType FixType() const { return _fixType; }
    int IntegerValue() const { return _integerValue; }
    const std::string& StringValue() const { return _stringValue; }

private:
    GachaFixType _fixType;
    int _integerValue = 0;
    std::string _stringValue;
};

/// The draws whose result is narrowed, keyed by the number of draws made before them.
class IGachaFixData {
public:
    virtual ~IGachaFixData() = default;
    virtual std::map<int, GachaFixSegment> TargetCountSegments() const = 0;
};

/// The New Year's promise: the first draw gives the event's first creature, the sixth a limited prize.
class GachaNewYearFixData final : public IGachaFixData {
public:
    std::map<int, GachaFixSegment> TargetCountSegments() const override;
};

/// Chooses a draw's prize.
class IGachaController {
public:
    virtual ~IGachaController() = default;
    virtual void Initialize(const IGachaBaseData* data, std::shared_ptr<MPGachaData::GachaUserData> gachaUserData) = 0;
    virtual bool CheckCurrency(int amount) const = 0;
    virtual void SetUserData(std::shared_ptr<MPGachaData::GachaUserData> gachaUserData) = 0;
    /// The drawn row, or none when nothing can be drawn.
    virtual std::optional<GachaRewardData> ExecuteGacha(const IGachaFixData* fixData) = 0;
};

/// Picks one prize of the current step by weight, among those not yet drawn to their maximum. It only chooses: the
/// module counts the draw and grants it.
class GachaBaseController final : public IGachaController {
public:
    void Initialize(const IGachaBaseData* data, std::shared_ptr<MPGachaData::GachaUserData> gachaUserData) override;
    bool CheckCurrency(int amount) const override;
    void SetUserData(std::shared_ptr<MPGachaData::GachaUserData> gachaUserData) override {
        _gachaUserData = std::move(gachaUserData);
    }
    std::optional<GachaRewardData> ExecuteGacha(const IGachaFixData* fixData) override;

private:
    int Step() const;
    const std::vector<GachaRewardData>& StepRows() const;
    const std::vector<int>& Counters() const;
    bool IsLeft(const GachaRewardData& row, int position) const;
    std::vector<GachaRewardData> GetRewardData() const;
    /// The forced result for the draw about to be made, by the number of draws so far; none for an ordinary draw.
    std::optional<GachaFixSegment> GetFixData(const IGachaFixData* fixData) const;
    std::vector<GachaRewardData> GetFixRewardDataList(const GachaFixSegment& segment) const;

    const IGachaBaseData* _gachaData = nullptr;
    std::shared_ptr<MPGachaData::GachaUserData> _gachaUserData;
};
