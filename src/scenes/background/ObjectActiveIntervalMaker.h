#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// One blinking object: hidden for `interval` seconds, then shown for `animationDelay`, and again.
struct IntervalData {
    Handle<SceneObject> targetObject;
    float animationDelay = 0;
    float interval = 0;
};

/// Blinks decorations of the lobby while it is enabled.
///
/// Properties: for each object an `<blink part="NAME" interval="SECONDS" animationDelay="SECONDS"/>`.
class ObjectActiveIntervalMaker final : public Component {
public:
    const std::vector<IntervalData>& IntervalDataList() const { return _intervalDataList; }

private:
    struct Entry {
        std::string part;
        float animationDelay;
        float interval;
    };

    void Configure(const Properties& properties) override;
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;

    static Routine RunInterval(IntervalData data);

    std::vector<Entry> _entries;
    std::vector<IntervalData> _intervalDataList;
};
