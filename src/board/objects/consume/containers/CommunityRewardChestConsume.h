#pragma once

#include <memory>

#include "board/objects/consume/ConsumeBehaviour.h"

struct ChestSpec;

/// A chest that opens once the player types the code of the community page. Its contents are rolled when it appears;
/// one that cannot roll them leaves at once.
class CommunityRewardChestConsume final : public ConsumeBehaviour {
public:
    void OnSpawn() override;
    void OnConsume(Callback<bool> onFinished) override;
    /// The right code was typed.
    void OpenChest();

private:
    bool RollContents();
    void ShowPopupLike();
    void OnConsumeCanceled() {}
    Routine OpenChestInternal();

    std::shared_ptr<ChestSpec> _chestSpec;
    bool _isAlreadyUsed = false;
    Callback<bool> _consumeFinished;
};
