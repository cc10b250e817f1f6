#pragma once

#include "engine/scene/Component.h"

class Image;
class Widget;

/// One picture place of a seal's content, shaped for one seal size.
class PopupMysteriousSealSlot : public Component {
public:
    /// Shows the picture of an object or creature id, fitted into the place's first size.
    void SetContext(int contextID);

private:
    void Bind() override;

    Handle<Image> _imgIcon;
    Handle<Widget> _rectIcon;
    Vec2 _originalSize{0};
};
