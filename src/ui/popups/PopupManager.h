#pragma once

#include <vector>

#include "core/SingletonForGameObject.h"
#include "engine/routines/Routine.h"
#include "ui/popups/AbstractPopup.h"

/// Makes, shows, queues and finds the popups. Each is made on first use, from the template that is named like its id.
///
///     PopupManager::Instance().Show<PopupObjectSell>(E_Resource::PopupObjectSell)->SetData(object);
///
/// An operation with a type gives an empty handle when the popup is of another class, or has no template.
class PopupManager : public SingletonForGameObject<PopupManager> {
public:
    /// Shows the popup now if none shows. Otherwise it waits behind every popup of the same or a higher priority.
    /// One that already shows or waits keeps its place.
    template <typename T = AbstractPopup>
    Handle<T> Show(E_Resource id, int priority = 0) {
        return ShowOrQueue(id, priority).As<T>();
    }

    /// Shows the popup now, on top of whatever shows.
    template <typename T = AbstractPopup>
    Handle<T> ForceShow(E_Resource id) {
        return ShowOutOfTurn(id).As<T>();
    }

    /// Never shows it.
    template <typename T = AbstractPopup>
    Handle<T> Get(E_Resource id) {
        return FindOrCreate(id).As<T>();
    }

    void Create(E_Resource id) { FindOrCreate(id); }
    void PreloadAsync(E_Resource id);
    void SetAsLastSibling(E_Resource id);

    void Hide(E_Resource id);
    void HideImmediately(E_Resource id);
    /// Hides at once those that are up now. The board stays suspended, and what waited behind them comes up.
    void HideAll();
    /// Forgets the popup, without touching it.
    void Remove(E_Resource id);

    bool IsShow(E_Resource id) const;
    bool IsShowingPopup() const { return static_cast<bool>(GetShowingPopup()); }
    /// The head of the queue: of those that show, the one that was made first.
    Handle<AbstractPopup> GetShowingPopup() const;
    std::vector<Handle<AbstractPopup>> GetShowingPopupList() const;
    /// The one that is drawn on top.
    Handle<AbstractPopup> CurrentPopup() const;

private:
    void CorvantaAwake() override;
    void FitAllToScreen();
    Routine FitAllAgainAtEndOfFrame();

    Handle<AbstractPopup> Find(E_Resource id) const;
    Handle<AbstractPopup> FindOrCreate(E_Resource id);
    Handle<AbstractPopup> ShowOrQueue(E_Resource id, int priority);
    Handle<AbstractPopup> ShowOutOfTurn(E_Resource id);
    std::vector<Handle<AbstractPopup>> ActivePopups() const;

    /// The popup directly ahead of one that waits; empty when it does not wait.
    Handle<AbstractPopup> PredecessorOf(const AbstractPopup& popup) const;
    static void Enqueue(AbstractPopup& popup, AbstractPopup& head);
    static void Open(AbstractPopup& popup);

    /// In the order of their making, except that a new popup takes the place that a removed one left empty.
    std::vector<Handle<AbstractPopup>> _popups;
    RoutineHandle _refit;
};
