/*
 * Pairs of event number and part name are read in Configure and turned into object handles in
 * Bind, so lookups answer from the bound map and find nothing before Bind has run.
 */
#include "events/eventcamp/EventUIDictionary.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(EventUIDictionary);

void EventUIDictionary::Configure(const Properties& properties) {
    for (const Properties& entry : properties.Children()) {
        if (entry.Name() != "entry") entry.Fail("an EventUIDictionary holds entries");
        // A repeated event number keeps the part given last.
        _partNames[entry.Require<int>("event")] = entry.Require<std::string>("part");
    }
}

void EventUIDictionary::Bind() {
    _parts.clear();
    for (const auto& [event, name] : _partNames) _parts[event] = Require(name);
}

Handle<SceneObject> EventUIDictionary::Find(int eventNumber) const {
    const auto found = _parts.find(eventNumber);
    return found == _parts.end() ? Handle<SceneObject>() : found->second;
}
