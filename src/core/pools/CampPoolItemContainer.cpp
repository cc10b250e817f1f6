/*
 * Carries one pooled object through its round: `Join` records its designed transform and lists it,
 * `GetItem` restores that and shows it, `Release` recycles it, and `Bind` lists it again.
 */
#include "core/pools/CampPoolItemContainer.h"

#include <utility>

#include "core/pools/CampPoolGroup.h"
#include "engine/scene/Time.h"

void CampPoolItemContainer::Join(CampPoolGroup& group) {
    _group = group;
    _originalPosition = Object().LocalPosition();
    _originalScale = Object().LocalScale();
    _originalRotation = Object().LocalRotation();
    _isIdle = true;
    _idleSince = Time::Now();
    group.AddIdle(*this);
}

SceneObject& CampPoolItemContainer::GetItem() {
    Object().SetLocalPosition(_originalPosition);
    Object().SetLocalScale(_originalScale);
    Object().SetLocalRotation(_originalRotation);
    Object().SetActive(true);
    return Object();
}

void CampPoolItemContainer::Release() {
    // A second release does nothing. The flag is set before recycling because `Bind` reads it.
    if (std::exchange(_isIdle, true)) return;
    const Lifetime endingLife = Life();
    Object().Recycle();
    // Recycling ends the old life, so one still alive means the object is being destroyed and must
    // not return to the pool.
    const bool isBeingDestroyed = endingLife.IsAlive();
    if (isBeingDestroyed) return;

    if (_group && _group->Container()) {
        Object().SetParent(_group->Container(), Keep::Local);
    } else {
        Object().Destroy();
    }
}

void CampPoolItemContainer::Bind() {
    // Each recycling empties the group's handle too, so the item is listed as its new life begins.
    if (!_isIdle || !_group) return;
    // A fresh time at the list's end keeps the group's order.
    _idleSince = Time::Now();
    _group->AddIdle(*this);
}
