#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/ModuleBase.h"
#include "core/resources/E_Resource.h"
#include "engine/drawing/Paint.h"

class Template;

/// A named way of shading sprites.
struct Material {
    std::string_view name;
    Greying grey;
};

class ResourceManagerMono : public ModuleMonoBase {};

/// Hands out the templates of popups, widgets and effects, and the shared materials.
class ResourceManager : public GlobalModuleBase<ResourceManagerMono> {
public:
    /// The template that is named like the id, or null.
    const Template* Get(E_Resource id) const;
    /// The shipped template of this name, or else the downloaded one; null, and logged, when there is neither.
    const Template* GetByStr(const std::string& name);

    const Material* GetMaterialOrNull(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const Template>> _downloaded;
};
