#pragma once

#include <deque>
#include <string>

#include "core/pools/CampPoolItemContainer.h"

class Template;

/// The pool of one template. It grows when no item is idle, hands out the item that has been idle longest, and gives
/// back what a burst left idle: a few items stay ready, and the others go once they have waited a while unused.
class CampPoolGroup : public Owner {
public:
    /// Makes `poolSize` items under a new child of `parent`. Later it grows by `expandUnit` at a time.
    CampPoolGroup(const Template& source, SceneObject& parent, int poolSize, int expandUnit);

    /// Empty only when there is no idle item and the group may not grow.
    Handle<CampPoolItemContainer> Take();

    const std::string& Name() const;
    /// The parent of the idle items.
    Handle<SceneObject> Container() const { return _container; }
    /// How many objects the last growth added; 0 once that has been asked.
    int TakeExpandSize() { return std::exchange(_expandSize, 0); }

    /// Destroys up to `most` of the items beyond the few kept ready that have been idle since before `idleBefore`, in
    /// game seconds, and says how many it destroyed.
    int GiveBack(double idleBefore, int most);

    /// Idle items that a pool keeps however long they wait.
    static constexpr std::size_t KeptIdle = 4;

private:
    friend class CampPoolItemContainer;

    void AddIdle(CampPoolItemContainer& item) { _listItems.emplace_back(item); }
    /// Takes the items destroyed elsewhere off the front of the list.
    void DropGone();
    void MakeItems(int count);

    const Template& _source;
    Handle<SceneObject> _container;
    std::deque<Handle<CampPoolItemContainer>> _listItems;
    int _expandUnit;
    int _expandSize = 0;
};
