/*
 * Ties a behaviour to its host and gives derived behaviours their way to the host's record and
 * skin.
 */
#include "board/objects/behaviours/ObjectBehaviour.h"

#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"

void ObjectBehaviour::Initialize(CampObjectBase& host) {
    _host = host;
}

bool ObjectBehaviour::IsRealTimeCharging() const {
    return _host->ChainType() == eChainType::ANCIENT_STATUE;
}

SCampObjectData& ObjectBehaviour::Record() const {
    // A call from `Initialize` ends here, since the host gets its record later.
    if (!_record) throw std::logic_error(Object().Name() + " has no saved record");
    return *_record;
}

void ObjectBehaviour::RefitBox() const {
    if (_host && _host->NewSkin()) _host->NewSkin()->FitBox();
}

SceneObject* ObjectBehaviour::PictureHolder(const Handle<SceneObject>& frame) const {
    if (frame) return frame.Get();
    const Handle<ObjectSkin> skin = _host ? _host->NewSkin() : nullptr;
    return skin ? &skin->Object() : nullptr;
}

Handle<SceneObject> ObjectBehaviour::FindSkinPart(std::string_view name) const {
    // `_host` has to be set here, unlike in `RefitBox` and `PictureHolder`, which accept an empty
    // one.
    const Handle<ObjectSkin> skin = _host->NewSkin();
    return skin ? skin->Object().FindDescendant(name) : nullptr;
}
