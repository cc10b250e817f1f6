/*
 * Connects an optional claim button to the board object whose skin contains it. `Start` decides
 * once whether the button shows, and a tap looks the host up again and passes it to `Claim`, which
 * can also be called directly.
 */
#include "events/temple_gacha/temple/AncientTempleConsume.h"

#include "board/engine/CampEngine.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/input/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "net/NetworkManager.h"

REGISTER_COMPONENT(AncientTempleConsume);

void AncientTempleConsume::Bind() {
    _btnClaim = Optional<Button>("btnClaim");
    if (_btnClaim) _btnClaim->OnClick.Add(this, &AncientTempleConsume::OnClickClaim);
}

void AncientTempleConsume::Start() {
    if (!_btnClaim) return;
    const Handle<ObjectSkin> skin = Object().GetComponentInParents<ObjectSkin>();
    const Handle<Collider> collider = skin ? skin->Object().GetComponent<Collider>() : nullptr;
    // A collider can only have come from a skin, so `skin` is not null by the time its camp object
    // is read.
    _btnClaim->Object().SetActive(collider && collider->IsEnabled() && skin->CampObject());
}

void AncientTempleConsume::OnClickClaim() {
    const Handle<ObjectSkin> skin = Object().GetComponentInParents<ObjectSkin>();
    if (const Handle<CampObjectBase> host = skin ? skin->CampObject() : nullptr) Claim(*host);
}

// Both refusals come before anything changes, so an offline tap or an inactive event leaves the
// object on the board to be claimed later.
void AncientTempleConsume::Claim(CampObjectBase& host) {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet, host.Object().Position());
        return;
    }
    ModuleAncientTemple* temple = CampEngine::IsConstructed() ? &CampEngine::Mod_AncientTemple() : nullptr;
    if (!temple || !temple->GetActiveState()) {
        ToastMessage::Show(ToastMessageType::EventStartingSoon, host.Object().Position());
        return;
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_getjewel);
    // The object is counted while it is still on the board; `DespawnByConsume` must come last.
    temple->AddFinalObject(host);
    host.DespawnByConsume();
}
