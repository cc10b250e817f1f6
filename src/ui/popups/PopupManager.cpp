/*
 * Makes each popup when it is first asked for, keeps it in a list, and decides which one opens at
 * once and which waits. There is no separate queue: waiting popups are chained through _nextPopup,
 * starting from a popup that shows. A normal request is looked up, then either opened or linked
 * into that chain by priority, while a forced one is first taken out of any chain and then opened
 * on top. A change of screen size fits the whole list again.
 */
#include "ui/popups/PopupManager.h"

#include <algorithm>

#include "core/Global.h"
#include "core/SRLog.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Canvas.h"
#include "ui/popups/PopupFit.h"

REGISTER_COMPONENT(PopupManager);

namespace {

/// Over the HUD, and under the toasts and the input cover.
constexpr int CanvasOrder = 100;

}  // namespace

void PopupManager::CorvantaAwake() {
    SingletonForGameObject::CorvantaAwake();
    Object().SetLayer(Layer("UI"));
    Object().GetOrAddComponent<Canvas>().SetOwnOrder(CanvasOrder);
    World::Current().OnScreenResized.Add(this, [this] {
        FitAllToScreen();
        // A resize is told before the canvases are laid out in their new shape, so that what a popup keeps clear of,
        // the side column say, may still stand where the old shape put it: once the screen is laid out, again.
        _refit.Stop();
        // With the earlier routine stopped, several resizes within one frame lead to a single
        // second fit.
        _refit = StartRoutine(FitAllAgainAtEndOfFrame());
    });
}

void PopupManager::FitAllToScreen() {
    for (const Handle<AbstractPopup>& popup : _popups) {
        // A removed popup leaves an empty handle in the list, hence the test. Hidden and waiting
        // popups are fitted too.
        if (popup) FitPopupToScreen(popup->Object());
    }
}

Routine PopupManager::FitAllAgainAtEndOfFrame() {
    co_await EndOfFrame();
    FitAllToScreen();
}

Handle<AbstractPopup> PopupManager::Find(E_Resource id) const {
    // Empty slots are passed over before Resource() is read. Nothing is made here, so queries and
    // hiding calls never load a template.
    const auto found =
        std::ranges::find_if(_popups, [&](const auto& popup) { return popup && popup->Resource() == id; });
    return found != _popups.end() ? *found : nullptr;
}

Handle<AbstractPopup> PopupManager::FindOrCreate(E_Resource id) {
    if (const Handle<AbstractPopup> known = Find(id)) return known;

    // A failure from here to the root check returns before _popups is touched, so the next request
    // for the id tries again.
    const Template* layout = Global::ResourceMgr().Get(id);
    if (!layout) {
        SRLog::LogErrorFormat("ResourceManager::Get Failed! => {}", id);
        return nullptr;
    }
    // A broken layout keeps its popup shut; the game goes on without it.
    SceneObject* made = nullptr;
    try {
        made = &layout->InstantiateInactive(Object());
    } catch (const ContentError& error) {
        // Only a ContentError is swallowed; any other exception goes on to the caller.
        SRLog::LogErrorFormat("PopupManager cannot make {}: {}", id, error.what());
        return nullptr;
    }
    SceneObject& object = *made;
    Handle<AbstractPopup> popup = object.GetComponent<AbstractPopup>();
    if (!popup) {
        // The object exists by now, and would stay in the scene with nothing in the list leading
        // to it.
        object.DestroyImmediate();
        SRLog::LogErrorFormat("PopupManager cannot make {}: its root is no popup", id);
        return nullptr;
    }
    // Find matches on this id, so it is set before the popup is used. The list entry in turn comes
    // before FinishCreation, so that a request for the same id made in there finds this popup and
    // makes no second one.
    popup->_eResource = id;

    const auto gap = std::ranges::find(_popups, Handle<AbstractPopup>());
    (gap != _popups.end() ? *gap : _popups.emplace_back()) = popup;
    popup->FinishCreation();
    return popup;
}

void PopupManager::PreloadAsync(E_Resource id) {
    if (const auto popup = FindOrCreate(id)) popup->HideImmediately();
}

void PopupManager::SetAsLastSibling(E_Resource id) {
    if (const auto popup = FindOrCreate(id)) popup->SetAsLastSibling();
}

Handle<AbstractPopup> PopupManager::ShowOrQueue(E_Resource id, int priority) {
    Handle<AbstractPopup> popup = FindOrCreate(id);
    if (!popup) return nullptr;
    popup->SetAsLastSibling();
    // Set before Enqueue, which compares priorities. For a popup that already waits only the
    // number changes, not its place.
    popup->_priority = priority;

    const Handle<AbstractPopup> head = GetShowingPopup();
    if (!head) {
        Open(*popup);
    } else if (popup->IsHide() && !PredecessorOf(*popup)) {
        Enqueue(*popup, *head);
        // A tap let through to the HUD beneath asked for this: the one on top says why nothing opened.
        const Handle<AbstractPopup> top = CurrentPopup();
        if (top && top->LetsHudTapsThrough() && Input::PointerUp()) top->OnTapQueuedBehind();
    }
    return popup;
}

Handle<AbstractPopup> PopupManager::ShowOutOfTurn(E_Resource id) {
    const Handle<AbstractPopup> popup = FindOrCreate(id);
    if (!popup || !popup->IsHide()) return popup;
    // Closes the chain over a waiting popup: A, P, B becomes A, B. This must come before Open,
    // which clears the link to B.
    if (const auto ahead = PredecessorOf(*popup)) ahead->_nextPopup = popup->_nextPopup;
    popup->SetAsLastSibling();
    Open(*popup);
    return popup;
}

void PopupManager::Open(AbstractPopup& popup) {
    // Cleared first, since showing a popup may already queue another behind it.
    popup._nextPopup = nullptr;
    popup.Show();
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_pop_in);
}

void PopupManager::Enqueue(AbstractPopup& popup, AbstractPopup& head) {
    // The head keeps its place whatever the newcomer's priority. With 5, 3 and 3 waiting behind
    // it, a new 3 goes last, while a new 4 goes right after the 5.
    Handle<AbstractPopup> ahead = head;
    while (ahead->_nextPopup && ahead->_nextPopup->Priority() >= popup.Priority()) ahead = ahead->_nextPopup;
    // The newcomer takes over the old follower and becomes the follower itself, in one step, so
    // the rest of the chain is not lost.
    popup._nextPopup = std::exchange(ahead->_nextPopup, popup);
    popup.Object().SetActive(false);
}

Handle<AbstractPopup> PopupManager::PredecessorOf(const AbstractPopup& popup) const {
    // A forced popup can become the head while others still wait behind the one under it.
    for (const Handle<AbstractPopup>& showing : GetShowingPopupList()) {
        // A popup that heads its chain has nobody ahead of it, so for it the search ends empty,
        // just as for one that is in no chain.
        for (Handle<AbstractPopup> member = showing; member; member = member->_nextPopup) {
            if (member->_nextPopup.Get() == &popup) return member;
        }
    }
    return nullptr;
}

void PopupManager::Hide(E_Resource id) {
    // IsShow has proved that Find gives a popup; an id that was never made is ignored.
    if (IsShow(id)) Find(id)->Hide();
}

void PopupManager::HideImmediately(E_Resource id) {
    if (IsShow(id)) Find(id)->HideImmediately();
}

void PopupManager::HideAll() {
    // The loop runs over a copy taken beforehand, so a popup that comes up during it is not hidden
    // in its turn.
    for (const Handle<AbstractPopup>& popup : ActivePopups()) popup->HideImmediately();
}

void PopupManager::Remove(E_Resource id) {
    // The slot is emptied, not erased, so the other popups keep their order. For an unknown id,
    // empty handles are replaced by empty ones and nothing changes.
    std::ranges::replace(_popups, Find(id), Handle<AbstractPopup>());
}

bool PopupManager::IsShow(E_Resource id) const {
    const Handle<AbstractPopup> popup = Find(id);
    return popup && popup->Object().IsActive();
}

std::vector<Handle<AbstractPopup>> PopupManager::ActivePopups() const {
    std::vector<Handle<AbstractPopup>> active;
    std::ranges::copy_if(_popups, std::back_inserter(active),
                         [](const auto& popup) { return popup && popup->Object().IsActiveSelf(); });
    return active;
}

std::vector<Handle<AbstractPopup>> PopupManager::GetShowingPopupList() const {
    std::vector<Handle<AbstractPopup>> showing = ActivePopups();
    // An active popup may still count as hidden. It is dropped here, yet CurrentPopup can give it,
    // so the top one and the head may differ.
    std::erase_if(showing, [](const auto& popup) { return popup->IsHide(); });
    return showing;
}

Handle<AbstractPopup> PopupManager::GetShowingPopup() const {
    const auto showing = GetShowingPopupList();
    return showing.empty() ? nullptr : showing.front();
}

Handle<AbstractPopup> PopupManager::CurrentPopup() const {
    const auto active = ActivePopups();
    // The maximum of an empty range is undefined, so this return has to come first.
    if (active.empty()) return nullptr;
    return std::ranges::max(active, {}, [](const auto& popup) { return popup->Object().SiblingIndex(); });
}
