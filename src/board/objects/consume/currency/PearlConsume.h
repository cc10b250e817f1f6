/*
 * Declares the pearl kind: SpecConsume supplies the record lookup and confirmation, and the grant
 * runs after both.
 */
#pragma once

#include "board/objects/consume/currency/SpecConsume.h"

/// Pays out pearls.
class PearlConsume final : public SpecConsume {
protected:
    fmt::format_string<int> MissingSpecMessage() const override { return "[Error] 진주 {0}의 스펙 정보가 없습니다."; }
    void OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) override;
};
