#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

class Image;
class Label;

/// The icon and count of one reward, in the star store, the reward list and the album's final reward.
class RewardElement : public Component {
public:
    void Setup(int itemID, int count);
    void SetVisible(bool visible);

private:
    void Bind() override;

    Handle<Image> _icon;
    Handle<Label> _countText;
    /// The icon's size as laid out; each icon is drawn to it.
    Vec2 _originSize;
};
