#pragma once

#include "engine/scene/Component.h"

class Button;
class CampObjectBase;

/// The claim button of a temple final object on the board. It sits in the object's skin and shows only on a skin that
/// can be touched, so not on an icon. A claim counts the object for the running version and takes it off the board.
///
/// Parts: `btnClaim`.
class AncientTempleConsume final : public Component {
public:
    /// What a tap on the button does, for the host object given.
    static void Claim(CampObjectBase& host);

protected:
    void Bind() override;
    void Start() override;

private:
    void OnClickClaim();

    Handle<Button> _btnClaim;
};
