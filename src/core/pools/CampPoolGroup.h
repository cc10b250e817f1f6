#pragma once

#include <deque>
#include <string>

#include "core/pools/CampPoolItemContainer.h"

class Template;

/// The pool of one template. It only grows, and hands out the item that has been idle longest.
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

private:
    friend class CampPoolItemContainer;

    void AddIdle(CampPoolItemContainer& item) { _listItems.emplace_back(item); }
    void MakeItems(int count);

    const Template& _source;
    Handle<SceneObject> _container;
    std::deque<Handle<CampPoolItemContainer>> _listItems;
    int _expandUnit;
    int _expandSize = 0;
};
