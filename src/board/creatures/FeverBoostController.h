#pragma once

/// The fever boost, which speeds the creatures up while a fever lasts.
class IFeverBoostController {
public:
    virtual ~IFeverBoostController() = default;
    virtual void Initialize() = 0;
};

class FeverBoostBoostController final : public IFeverBoostController {
public:
    void Initialize() override {}  // TODO(board/creatures)
};
