#pragma once

#include "board/objects/consume/currency/SpecConsume.h"

/// Adds points to the mini event while it can be played; afterwards it is used up for nothing.
class MiniEventPointConsume final : public SpecConsume {
protected:
    fmt::format_string<int> MissingSpecMessage() const override {
        return "[Error] 쁘띠이벤트 포인트 {0}의 스펙 정보가 없습니다.";
    }
    bool IsConfirmed() const override { return false; }
    void OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) override;
};
