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
    bool Contains(int eventNumber) const { return _parts.contains(eventNumber); }
    /// Of the lowest event number; empty when there is none.
    Handle<SceneObject> First() const { return _parts.empty() ? Handle<SceneObject>() : _parts.begin()->second; }
    const std::map<int, Handle<SceneObject>>& Entries() const { return _parts; }

private:
    void Configure(const Properties& properties) override;
    void Bind() override;

    std::map<int, std::string> _partNames;
    std::map<int, Handle<SceneObject>> _parts;
};
