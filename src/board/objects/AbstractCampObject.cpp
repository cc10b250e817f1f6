/*
 * Both single-axis setters go through SetPosition, which keeps the cached display position and the
 * scene object's local position equal.
 */
#include "board/objects/AbstractCampObject.h"

void AbstractCampObject::SetX(float x) {
    SetPosition({x, _displayPos.y, _displayPos.z});
}

void AbstractCampObject::SetY(float y) {
    SetPosition({_displayPos.x, y, _displayPos.z});
}

void AbstractCampObject::SetPosition(Vec3 position) {
    _displayPos = position;
    Object().SetLocalPosition(position);
}
