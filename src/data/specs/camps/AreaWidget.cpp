#include "data/specs/camps/AreaWidget.h"

#include "engine/scene/SceneObject.h"

void AreaWidget::Take(std::string_view /*templateName*/, Vec2Int /*cell*/) {}  // TODO(data/specs)

void AreaWidget::GiveBack() {}  // TODO(data/specs)

bool AreaWidget::IsVisible() const {
    return _object && _object->IsActiveSelf();
}

void AreaWidget::Hide() {
    if (_object) _object->SetActive(false);
}
