/*
 * Looks after a manager's root object and its name; the root must be set before TakeClassName,
 * which throws without it.
 */
#include "core/ModuleBase.h"

#include <stdexcept>

SceneObject& ModuleBase::CreateRootObject(SceneObject& parent) {
    if (!_rootObject) _rootObject = SceneObject::Create();
    _rootObject->SetParent(parent, Keep::World);
    return *_rootObject;
}

void ModuleBase::DestroyRootObject() {
    if (_rootObject) _rootObject->Destroy();
    _rootObject = nullptr;
}

void ModuleBase::TakeClassName() {
    // Gives the most derived class only once construction is over, so this does not belong in a
    // constructor.
    _name = TypeName(typeid(*this));
    if (_name.empty()) throw std::logic_error("manager name is empty");
    if (!_rootObject) throw std::logic_error(_name + " module's root object is empty");
    _rootObject->SetName(_name);
}
