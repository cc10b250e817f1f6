/*
 * Keeps inactive copies of a template in a queue ordered by how long they have been idle. Items
 * are taken and destroyed at the front and come back at the end, which keeps that order.
 */
#include "core/pools/CampPoolGroup.h"

#include "engine/templates/Template.h"

CampPoolGroup::CampPoolGroup(const Template& source, SceneObject& parent, int poolSize, int expandUnit)
    : _source(source), _container(parent.CreateChild(source.Name())), _expandUnit(expandUnit) {
    MakeItems(poolSize);
}

const std::string& CampPoolGroup::Name() const {
    return _source.Name();
}

void CampPoolGroup::MakeItems(int count) {
    for (int i = 0; i < count; ++i) {
        _source.InstantiateInactive(_container).AddComponent<CampPoolItemContainer>().Join(*this);
    }
}

void CampPoolGroup::DropGone() {
    while (!_listItems.empty() && !_listItems.front()) _listItems.pop_front();
}

Handle<CampPoolItemContainer> CampPoolGroup::Take() {
    DropGone();
    if (_listItems.empty()) {
        if (_expandUnit <= 0) return nullptr;
        MakeItems(_expandUnit);
        // Noted only for growth on demand, not for the items made at construction.
        _expandSize = _expandUnit;
    }
    const Handle<CampPoolItemContainer> item = _listItems.front();
    _listItems.pop_front();
    item->_isIdle = false;
    return item;
}

int CampPoolGroup::GiveBack(double idleBefore, int most) {
    int given = 0;
    // The list runs from the item idle longest, so only its front can have waited long enough.
    for (DropGone(); given < most && _listItems.size() > KeptIdle; DropGone()) {
        const Handle<CampPoolItemContainer> item = _listItems.front();
        if (item->_idleSince >= idleBefore) break;
        _listItems.pop_front();
        item->Object().Destroy();
        ++given;
    }
    return given;
}
