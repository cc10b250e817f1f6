#pragma once

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "engine/scene/Component.h"

class CampObjectBase;
class ObjectSkin;

NAMED_ENUM(eShilhoutteUIStatus, NONE, NoTarget, TargetExists, ReadyToOpen);
NAMED_ENUM(eCCSilhoutteUIStatus, NONE, READY_TO_OPEN);

// TODO(ui/world): the markers over silhouettes, which work out their state from the host's record and cell.

/// Over a silhouette of the board or the creature camp: offers to give it the object it wants.
class UISilhoutte : public Component {
public:
    void SetObjectInfo(CampObjectBase& /*hostobj*/, Callback<> /*giveCallBack*/, Callback<> /*openCallBack*/) {}
    void Clear() {}
    void SetTargetSkin(ObjectSkin& /*skin*/) {}
    void UpdateStatus() {}
    eShilhoutteUIStatus CurrentStatus() const { return eShilhoutteUIStatus::NoTarget; }
};

/// The same over the reward silhouettes of the event camp.
class UIEventRewardSilhoutte : public Component {
public:
    void SetObjectInfo(CampObjectBase& /*hostobj*/, Callback<> /*giveCallBack*/, Callback<> /*openCallBack*/) {}
    void Clear() {}
    void SetTargetSkin(ObjectSkin& /*skin*/) {}
    void UpdateStatus() {}
    eShilhoutteUIStatus CurrentStatus() const { return eShilhoutteUIStatus::NoTarget; }
};

/// Over a creature-camp statue whose creature has been found: opens its area.
class UICreatureSilhouette : public Component {
public:
    void SetAction(Callback<> /*callback*/) {}
    void SetStatus(eCCSilhoutteUIStatus /*status*/) {}
};
