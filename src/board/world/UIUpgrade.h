/*
 * Declares the price tag component, which keeps the id, spec and callbacks of one object between
 * SetObjectInfo and OnRecycle.
 */
#pragma once

#include <limits>
#include <memory>

#include "base/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Label;
struct ObjectUpgradeSpec;

/// The price tag over an object that is upgraded for currency; a press opens the upgrade.
class UIUpgrade final : public Component {
public:
    void SetObjectInfo(int objectID, Callback<> successCallback, Callback<> failCallback);
    // Changes only the number shown; the spec and what a press hands on stay as they are.
    void UpdatePrice(int price);
    int DisplayedValue() const { return displayedValue; }

private:
    void Bind() override;
    void OnRecycle() override;
    void OnClickUpgrade();

    Handle<Label> _txtPrice;
    Handle<Button> _btnUpgrade;
    Handle<SceneObject> _goCoin;
    Handle<SceneObject> _goPearl;
    Handle<SceneObject> _goGemStone;
    // Holds the last price given to UpdatePrice, or the largest int before the first one and after
    // recycling.
    int displayedValue = std::numeric_limits<int>::max();
    int _objectID = 0;
    std::shared_ptr<ObjectUpgradeSpec> _spec;
    Callback<> _successCallback;
    Callback<> _failCallback;
};
