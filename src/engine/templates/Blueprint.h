#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"

/// One object of a template, with every parameter, slot and inner template resolved.
struct Blueprint {
    /// A component to attach, and what it is configured with.
    struct Part {
        ComponentFactory factory;
        std::shared_ptr<Properties> properties;
    };

    /// The element's attributes and data. The element's own component and those named in `with` share them.
    std::shared_ptr<Properties> properties;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};
