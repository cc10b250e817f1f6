// Faults planted on purpose, so that a long check can show that it sees them. Only the driver has them, and only when a
// script asks: the game itself never does any of this.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "driver/BreadcrumbWatch.h"
#include "driver/Driver.h"
#include "save/DataManager.h"
#include "save/objects/MPCampObject.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/storage/ContainerKind.h"
#include "save/storage/SaveStorage.h"

namespace {

/// Each save leaves out the main camp's last object, which the world keeps.
class DropObject : public BreadcrumbWatch {
    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        const std::shared_ptr<MPCampObject>& objects = Global::DataMgr().CampObjectData();
        if (!objects) return;
        if (message.starts_with(SaveBegins) && !objects->Datas.empty()) {
            _dropped = objects->Datas.back();
            objects->Datas.pop_back();
        } else if (message.starts_with(SaveEnds) && _dropped) {
            objects->Datas.push_back(std::move(_dropped));
        }
    }

    std::shared_ptr<SCampObjectData> _dropped;
};

/// Each save leaves out the last purchase of the purchase history, which the game keeps in memory.
class DropPurchase : public BreadcrumbWatch {
    void After(std::string_view message) override {
        if (!Global::Registered()) return;
        const std::shared_ptr<MPInAppPurchaseData>& history = Global::DataMgr().InappPurchaseData();
        if (!history) return;
        auto& records = history->listInAppPurchaseResult;
        if (message.starts_with(SaveBegins) && !records.empty()) {
            _dropped = records.back();
            records.pop_back();
        } else if (message.starts_with(SaveEnds) && _dropped) {
            records.push_back(*std::exchange(_dropped, std::nullopt));
        }
    }

    std::optional<InAppPurchaseResultData> _dropped;
};

/// Each save puts the player's record, with the currencies, on the disk first and lingers there, before it writes the
/// objects and all the rest: a kill in between leaves the new currencies with the old camp.
class CurrencyFirst : public BreadcrumbWatch {
    static constexpr auto Linger = std::chrono::milliseconds(500);

    void After(std::string_view message) override {
        if (!message.starts_with(SaveBegins) || !Global::Registered()) return;
        const ContainerKind& user = *ContainerKind::Find(eDataType::USER);
        const ContainerKind::Pointer record = user.operations.get(Global::DataMgr());
        if (!record) return;
        SaveStorage::SaveByteToPref(user.operations.serialize(*record), user.key);
        // The save batches its writes on this thread; another writes through at once.
        std::thread([] { SaveStorage::FlushPreferences(); }).join();
        std::this_thread::sleep_for(Linger);
    }
};

/// A scene object that nothing ever destroys.
class Leaked : public Component {};

/// Keeps one more object across scene loads each minute of play.
class Leak : public Component {
    void Start() override { StartRoutine(Grow()); }

    Routine Grow() {
        for (;;) {
            co_await Seconds(60);
            Object().CreateChild("leaked").AddComponent<Leaked>();
        }
    }
};

/// Fails once a minute of play with an error that nothing handles, which the game counts.
class Fail : public Component {
    void Start() override { StartRoutine(Tick()); }

    void Update() override {
        if (std::exchange(_isDue, false)) throw std::runtime_error("a planted error");
    }

    Routine Tick() {
        for (;;) {
            co_await Seconds(60);
            _isDue = true;
        }
    }

    bool _isDue = false;
};

std::shared_ptr<void> StartFailing(Driver& driver) {
    SceneObject& fail = SceneObject::Create("fail");
    fail.AddComponent<Fail>();
    driver.App().GetWorld().Scenes().KeepAcrossLoads(fail);
    return nullptr;
}

std::shared_ptr<void> StartLeak(Driver& driver) {
    SceneObject& leak = SceneObject::Create("leak");
    leak.AddComponent<Leak>();
    driver.App().GetWorld().Scenes().KeepAcrossLoads(leak);
    return nullptr;
}

const std::map<std::string, std::function<std::shared_ptr<void>(Driver&)>, std::less<>> Faults{
    {"drop-object", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropObject>(); }},
    {"currency-first", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<CurrencyFirst>(); }},
    {"drop-purchase", [](Driver&) -> std::shared_ptr<void> { return std::make_shared<DropPurchase>(); }},
    {"leak-object", StartLeak},
    {"count-error", StartFailing},
};

void PlantFault(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto fault = Faults.find(name);
    if (fault == Faults.end()) throw DriveError("there is no fault " + name + " to plant");
    driver.EachLaunch([&driver, plant = fault->second] { return plant(driver); });
}

const Register<Command> PlantFaultCommand(
    "plant-fault", {"FAULT",
                    "from now on, through relaunches, have a fault that a long check must find: drop-object (each save "
                    "leaves out a camp object), drop-purchase (each save leaves out the last purchase of the history), "
                    "currency-first (each save writes the currencies first, and lingers), "
                    "leak-object (one scene object a minute that is never destroyed), count-error (an error a minute "
                    "that nothing handles)",
                    PlantFault});

}  // namespace
