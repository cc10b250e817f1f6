/*
 * Builds gallery pages as functions that run only when a page is opened, and gathers the
 * registered ones under unique names. Opening a page starts a blank application, lets the page set
 * up its screen there, and plays on so that it settles.
 */
#include "driver/Gallery.h"

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "driver/Driver.h"
#include "engine/drawing/Camera.h"
#include "save/DataManager.h"

namespace {

/// Long enough for whatever opens with a flourish.
constexpr double SettleSeconds = 1;

}  // namespace

GalleryPage Gallery::Staged(std::function<void()> show) {
    return {[show = std::move(show)](Driver& driver) {
        Template::Get("Stage").Instantiate();
        Global::Instance();
        RawDataManager::Instance().Initialize();
        Global::SpecMgr().Initialize();
        Global::DataMgr().CheckFirstPlayUser();
        Global::StartCoroutine(Global::DataMgr().Initialize());
        // The data manager's start-up is a coroutine, so a frame is played before the screen is
        // shown.
        driver.Step();
        show();
    }};
}

GalleryPage Gallery::StagedOn(DateTime date, std::function<void()> show) {
    return {[date, staged = Staged(std::move(show))](Driver& driver) {
        // The clock is set before the staging, so whatever reads it there sees this date.
        driver.GetClock().SetUtcNow(date);
        staged.show(driver);
    }};
}

void Gallery::StageBoard() {
    SceneObject::Create("WorldCamera").AddComponent<Camera>();
    SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
    CampEngine::Instance().Init(eCampType::MAIN);
}

GalleryPage Gallery::Played(std::string script, std::function<void()> show) {
    return {[script = std::move(script), show = std::move(show)](Driver& driver) {
        driver.App().Start();
        driver.Run(script);
        // Calling an empty function would throw, and `show` is empty by default.
        if (show) show();
    }};
}

GalleryPageMap Gallery::AllPages() {
    GalleryPageMap pages(Register<GalleryPage>::All().begin(), Register<GalleryPage>::All().end());
    for (const auto& [name, family] : Register<GalleryPages>::All()) {
        // merge leaves behind the pages whose names are already taken.
        auto more = family.list();
        pages.merge(more);
        // With A taken and a family of A and B, B moves over and A stays in `more`, so the error
        // names A.
        if (!more.empty()) throw std::logic_error(more.begin()->first + " in " + name + " is registered twice");
    }
    return pages;
}

void Gallery::Open(Driver& driver, const GalleryPage& page) {
    driver.LaunchBlank();
    page.show(driver);
    driver.Wait(SettleSeconds);
}
