#pragma once

#include "data/specs/camps/AreaGauge.h"

class Label;
class Widget;

/// The gauge over a locked area, with the creature power that opens it. A tap tells why the area is still locked.
class UIAreaUnlock : public AreaGauge {
public:
    void SetAreaId(int areaId) override { _areaId = areaId; }
    int AreaId() const { return _areaId; }
    void SetCurrentStatus(int currentvalue, int requiredvalue) override;

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void OnTapped();

    Handle<Widget> _gaugebar;
    Handle<Label> _text;
    /// The width of a full gauge.
    float _maxGaugeSize = 90;
    int _areaId = 0;
    int _currentPower = 0;
    int _requiredPower = 0;
};
