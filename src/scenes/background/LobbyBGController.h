#pragma once

#include "core/board/CampType.h"
#include "engine/scene/Component.h"
#include "engine/streams/Subscription.h"

class LobbyBGRotator;
class LobbyCloudCell;
class LobbyWeatherCloudCell;

/// The sky behind the board: a picture for each kind of camp, day or night over the main camp as the night creature
/// of the weekly pass wakes and sleeps, and the clouds that drift over it, plain or those of the weather.
///
/// Properties: `isCloudAvailable`. Named children, each optional: `main`, `rotator`, `event`, `creatureCamp`, `clouds`,
/// `weatherClouds`.
class LobbyBGController final : public Component {
public:
    /// Called whenever the lobby shows another kind of camp.
    void Initialize(eCampType type);
    /// The panel of the running event's skin; with none, the default one.
    void SetEventBackground(Handle<SceneObject> panel);
    Handle<SceneObject> EventBackground() const { return _eventBGPanel; }

    /// Whether the creature of the weekly pass's night is up.
    static bool IsNightRoruzeAwake();

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void Update() override;
    void OnDestroy() override;

    void SetCloudCell(bool isWeatherShown);
    /// Turns the sky to day or night when it shows the other.
    void FollowNightRoruze(bool isAwake);

    Handle<SceneObject> _mainBGPanel;
    Handle<LobbyBGRotator> _backgroundRotator;
    bool _isCloudAvailable = true;
    Handle<SceneObject> _eventBGPanel;
    Handle<SceneObject> _creatureCampBGPanel;
    Handle<LobbyCloudCell> _normalCloudCell;
    Handle<LobbyWeatherCloudCell> _weatherCloudCell;
    Handle<SceneObject> _targetEventBGPanel;
    Subscription _weatherSubscription;
    eCampType _currentCamp = eCampType::MAIN;
    bool _wasNightRoruzeAwake = false;
};
