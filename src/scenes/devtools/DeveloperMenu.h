#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The developers' way to their screens: the service tester, the cross-promotion sample and the cross-promotion debug
/// tool. F10 opens it from anywhere in a development build; only those builds have it.
class DeveloperMenu final : public Component {
public:
    static constexpr char SceneName[] = "DeveloperMenu";

    /// Replaces every scene with the menu.
    static void Open();
    /// Opens it when F10 was pressed in this frame.
    static void HandleKey();

    /// Starts the cross-promotion client on the test server with the sample key, if it is not running, and opens
    /// its debug tool.
    void OnOpenCrossPromotionDebugger();

private:
    void Bind() override;
};

/// A button that replaces every scene with another. Properties: `scene`.
class SceneLink final : public Component {
    void Configure(const Properties& properties) override;
    void Bind() override;

    std::string _scene;
};
