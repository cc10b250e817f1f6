#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

/// The interface object of each live event, by the event's number, for the event camp to pick the running one.
///
///     <Widget with="EventUIDictionary"><entry event="101" part="winterBanner"/>...</Widget>
class EventUIDictionary final : public Component {
public:
    /// Empty when the event has no object here.
    Handle<SceneObject> Find(int eventNumber) const;

private:
    void Configure(const Properties& properties) override;
    void Bind() override;

    std::map<int, std::string> _partNames;
    std::map<int, Handle<SceneObject>> _parts;
};
