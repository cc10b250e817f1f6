#pragma once

#include "board/engine/CampEngine.h"
#include "engine/drawing/Camera.h"
#include "save/server/EventDataInfo.h"
#include "support/BackendRecords.h"
#include "support/ServerTest.h"

/// A new player logged in to a backend that schedules the test's events, with the main camp's board running.
class LiveEventTest : public ServerTest {
protected:
    void Start(const EventDataInfo& events) {
        BackendRecords(backend.Db()).Events(events);
        ASSERT_EQ(LogIn(), "ok");
        for (int frame = 0; !Net().IsNetworkOn() && frame < 600; ++frame) Step();
        ASSERT_TRUE(Net().IsNetworkOn());
        SceneObject::Create("Camera").AddComponent<Camera>();
        SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
        Step();
        CampEngine::Instance().Init(eCampType::MAIN);
        Step(3);
    }

    /// A time on the device's clock, as the server writes it.
    static std::string Iso(TimeSpan fromNow) { return (DateTime::UtcNow() + fromNow).ToIso(TimeSpan()); }
};
