/*
 * Blinks each configured object with a routine of its own while the component is enabled. `Bind`
 * turns the configured names into objects, and has to run before `OnEnable` starts the routines
 * from that list.
 */
#include "scenes/background/ObjectActiveIntervalMaker.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(ObjectActiveIntervalMaker);

void ObjectActiveIntervalMaker::Configure(const Properties& properties) {
    for (const Properties& data : properties.Children()) {
        if (data.Name() != "blink") continue;
        _entries.push_back({data.Require<std::string>("part"), data.Require<float>("animationDelay"),
                            data.Require<float>("interval")});
    }
}

void ObjectActiveIntervalMaker::Bind() {
    _intervalDataList.clear();
    for (const Entry& entry : _entries) {
        _intervalDataList.push_back({Object().FindDescendant(entry.part), entry.animationDelay, entry.interval});
    }
}

void ObjectActiveIntervalMaker::OnEnable() {
    for (const IntervalData& data : _intervalDataList) {
        if (!data.targetObject) continue;
        data.targetObject->SetActive(false);
        StartRoutine(RunInterval(data));
    }
}

void ObjectActiveIntervalMaker::OnDisable() {
    StopAllRoutines();
    // A routine may be stopped while its object is shown, so the objects are hidden here.
    for (const IntervalData& data : _intervalDataList) {
        if (data.targetObject) data.targetObject->SetActive(false);
    }
}

// `data` is taken by value because the routine outlives the loop that starts it. With interval 5
// and delay 2, the object shows from second 5 to 7, then from 12 to 14. It may vanish during a
// wait, hence the check after each.
Routine ObjectActiveIntervalMaker::RunInterval(IntervalData data) {
    while (true) {
        co_await Seconds(data.interval);
        if (!data.targetObject) co_return;
        data.targetObject->SetActive(true);
        co_await Seconds(data.animationDelay);
        if (!data.targetObject) co_return;
        data.targetObject->SetActive(false);
    }
}
