#pragma once

#include "board/objects/consume/currency/SpecConsume.h"

/// Sends mana to the chest island. Only the main camp has one.
class ManaStoneConsume final : public SpecConsume {
public:
    void OnConsume(Callback<bool> onFinished) override;

protected:
    fmt::format_string<int> MissingSpecMessage() const override {
        return "[Error] 마나스톤 {0}의 스펙 정보가 없습니다.";
    }
    void OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) override;
};
