/*
 * Keeps a dark cover up for as long as at least one key is listed as its holder, and fades a
 * separate loading screen in and out. Showing adds the key and hiding removes it; the last removal
 * goes through `HideAll`, which also stops delayed indicator changes.
 */
#include "ui/popups/CoverManager.h"

#include <algorithm>

#include "core/YieldInstructionCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"

REGISTER_COMPONENT(CoverManager);

namespace {

constexpr float LoadingFadeSeconds = 0.5f;

}  // namespace

CoverManager& CoverManager::Instance() {
    return Registered() ? *Registered() : Template::Get("CanvasCoverManager").Instantiate<CoverManager>();
}

// Asks `Registered()` rather than `Instance()`, so that the question alone doesn't make a cover.
bool CoverManager::IsShowInHierarchy() {
    return Registered() && Registered()->_blackBg->IsActive();
}

void CoverManager::Bind() {
    _blackBg = Require("blackBg");
    _icon = Require("blackBg/icon");
    _sceneLoadingScreen = Require<FadeGroup>("sceneLoadingScreen");
}

bool CoverManager::IsHeldBy(Key key) const {
    return std::ranges::find(_listCallee, key) != _listCallee.end();
}

void CoverManager::ShowWithImageAndAddDic(Key key) {
    // A key is listed once, however often it shows the cover: two shows are undone by one `Hide`.
    if (!IsHeldBy(key)) _listCallee.push_back(key);
    _blackBg->SetActive(true);
    SetShowImage(false);
}

void CoverManager::ShowImmediately(Key key, bool isImageOn) {
    ShowWithImageAndAddDic(key);
    SetShowImage(isImageOn);
}

void CoverManager::ShowDelay(Key key, bool isImageOn, float delaySeconds) {
    ShowWithImageAndAddDic(key);
    StartRoutine(SetImageLater(key, isImageOn, delaySeconds));
}

Routine CoverManager::SetImageLater(Key key, bool isImageOn, float delaySeconds) {
    co_await YieldInstructionCache::WaitForSeconds(delaySeconds);
    // While other keys hold the cover, `Hide` leaves this routine running, so a key that has let
    // go meanwhile must be caught here.
    if (IsHeldBy(key)) SetShowImage(isImageOn);
}

void CoverManager::Hide(Key key) {
    std::erase(_listCallee, key);
    if (_listCallee.empty()) HideAll();
}

void CoverManager::HideAll() {
    _listCallee.clear();
    StopAllRoutines();
    _blackBg->SetActive(false);
}

void CoverManager::OpenSceneLoadingScreen() {
    FadeLoadingScreen(0, 1, {this, [this] { _openSceneLoadingScreenComplete(); }});
}

void CoverManager::CloseSceneLoadingScreen() {
    const auto finish = [this] {
        // Switched off before the callback, so that a callback that opens the screen again isn't
        // undone.
        _sceneLoadingScreen->Object().SetActive(false);
        _closeSceneLoadingScreenComplete();
    };
    FadeLoadingScreen(1, 0, {this, finish});
}

void CoverManager::FadeLoadingScreen(float from, float to, Callback<> onComplete) {
    _sceneLoadingScreen->Object().SetActive(true);
    _sceneLoadingScreen->SetAlpha(from);
    Tweens::Fade(*_sceneLoadingScreen, to, LoadingFadeSeconds).OnComplete(std::move(onComplete));
}
