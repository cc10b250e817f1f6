#pragma once

#include "board/objects/consume/currency/SpecConsume.h"

/// Heals the dead land around it. The doll of the creature camp first says a word, and heals a little later.
class OrbConsume final : public SpecConsume {
public:
    void OnSpawn() override;
    void OnConsume(Callback<bool> onFinished) override;

protected:
    fmt::format_string<int> MissingSpecMessage() const override { return "[Error] 오브 {}의 스펙 정보가 없습니다."; }
    void OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) override;

private:
    Routine DollHeal(ConsumeSpec spec, Callback<bool> onFinished);
    void Heal(const ConsumeSpec& spec);

    Handle<SceneObject> _delayPopObject;
    bool _isPoped = false;
};
