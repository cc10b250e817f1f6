#include "tutorial/PopupTutorial.h"

#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "core/language/LocalizationText.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSystem.h"

REGISTER_COMPONENT(PopupTutorial);

namespace {

constexpr float OpenSeconds = 0.6f;
constexpr float BlockerAlpha = 0.6f;
constexpr int LastPageTextId = 510230;
constexpr int NextPageTextId = 510407;
/// "Tap {0} to go on: this help stays open until then."
constexpr int GoOnText = 512073;
/// From the point pressed to the foot of the words, in units of the interface.
constexpr float AboveThePress = 40;
constexpr float GoOnScale = 0.8f;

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

void PopupTutorial::Update() {
    // The page closes only by its buttons: a press beside them, on the dim over the board, is most often a player
    // reaching for what lies under it, who would otherwise find the game answering nothing.
    if (IsHide() || !Input::PointerDown() || WidgetSystem::Current().Pressed()) return;
    if (!IsUnderThePointer()) return;
    const double now = Time::RealNow();
    if (now - _goOnWordAt < GoOnWordEverySeconds) return;
    _goOnWordAt = now;
    TellHowToGoOn();
}

void PopupTutorial::TellHowToGoOn() {
    if (!_buttonPlay) return;
    // The button's own word, which the creature camp's pages change from page to page.
    const Handle<Label> label = _buttonPlay->Object().GetComponentInChildren<Label>();
    if (!label) return;
    ToastMessage::ShowAnswerToPressToRead(Text::Format(Utils::GetLocalString(GoOnText), label->Text()),
                                          Input::PressPosition(), AboveThePress * Canvas::ScreenScale(), GoOnScale);
}
