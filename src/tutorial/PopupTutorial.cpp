#include "tutorial/PopupTutorial.h"

#include "board/engine/CampEngine.h"
#include "core/language/LocalizationText.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(PopupTutorial);

namespace {

constexpr float OpenSeconds = 0.6f;
constexpr float BlockerAlpha = 0.6f;
constexpr int LastPageTextId = 510230;
constexpr int NextPageTextId = 510407;

}  // namespace

void PopupTutorial::Bind() {
    _imageBlocker = Require<Image>("imageBlocker");
    _popupPanel = Require("popupPanel");
    _imageContainer = Require("imageContainer");
    // Only the creature camp's pages name their button's label so; the screen lock's button keeps its own word.
    _ccBtnText = Optional<LocalizationText>("buttonPlay/label");
    _buttonClose = Optional<Button>("buttonClose");
    _buttonPlay = Optional<Button>("buttonPlay");
    if (_buttonClose) _buttonClose->OnClick.Add(this, &PopupTutorial::OnButtonClose);
    if (_buttonPlay) _buttonPlay->OnClick.Add(this, &PopupTutorial::OnButtonPlay);
}

void PopupTutorial::SetImage(const std::string& pictureName, bool isLast) {
    ModulePrefabFactory& pools = CampEngine::Mod_PrefabFct();
    pools.ReleaseItem(_item);
    _item = pools.GetItem(pictureName);
    if (_item) {
        SceneObject& picture = _item->GetItem();
        picture.SetParent(_imageContainer, Keep::World);
        picture.SetLocalScale(1);
        picture.SetLocalPosition(Vec3(0));
    }
    if (_ccBtnText) _ccBtnText->SetStringID(isLast ? LastPageTextId : NextPageTextId);
}

void PopupTutorial::Show() {
    AbstractPopup::Show();
    _imageBlocker->SetAlpha(0);
    Tweens::Fade(*_imageBlocker, BlockerAlpha, OpenSeconds);
    _popupPanel->SetLocalScale(0);
    Tweens::Scale(*_popupPanel, 1, OpenSeconds)
        .Ease(Ease::OutElastic)
        .OnComplete({this, &PopupTutorial::OnShowComplete});
    SetButtonsEnabled(true);
}

void PopupTutorial::Hide() {
    AbstractPopup::Hide();
    SetButtonsEnabled(false);
    CampEngine::Mod_PrefabFct().ReleaseItem(_item);
}

void PopupTutorial::OnShowComplete() {
    SetButtonsEnabled(true);
}

void PopupTutorial::OnButtonClose() {
    Hide();
}

void PopupTutorial::OnButtonPlay() {
    Hide();
}

void PopupTutorial::SetButtonsEnabled(bool enabled) {
    for (const Handle<Button>& button : {_buttonClose, _buttonPlay}) {
        if (button) button->SetInteractable(enabled);
    }
}
