#pragma once

#include <memory>

#include "base/EnumNames.h"
#include "board/objects/consume/ConsumeBehaviour.h"

struct SubCreatureObjSpec;

NAMED_ENUM(eDyeStatus, NONE, SELECT);

/// Paints the ground of the creature camp. A tap shows the cells that it would paint; the dye button of the object bar
/// paints them and uses the dye up.
class CreatureDyeConsume final : public ConsumeBehaviour {
public:
    void OnDespawn() override;
    void OnConsume(Callback<bool> onFinished) override;

    /// Finds its design record and dresses the skin in its colour and decoration.
    void Init(int objectID);
    void UnSelect();
    void DoPaint();

private:
    eDyeStatus _dyeStatus = eDyeStatus::NONE;
    std::shared_ptr<SubCreatureObjSpec> _spec;
};
