#pragma once

#include <string>

#include "engine/widgets/Label.h"

/// A label for developers' scenes that keeps showing the build, the cloud versions and the player's progress.
///
/// Properties: `server`, `uid`, and those of `Label`.
class DebugSimpleInfo final : public Label {
    void Configure(const Properties& properties) override;
    void Update() override;

    std::string _strServer;
    std::string _strUID;
};
