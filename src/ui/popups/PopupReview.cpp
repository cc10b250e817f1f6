/*
 * Runs two separate dialogues: the review prompt, which goes from a yes-or-no question to a star
 * rating, and the chest that is opened with a typed code. In the review prompt, each way out sends
 * an analytics event and, except for a yes to the first question, records a review step; after a
 * yes, the rating popup records it. Events read the review state before the step is written, so
 * they report the state the player answered in. The chest popup takes its texts, picture and link
 * from a table keyed by object id, and reports its outcome through two callbacks given to
 * SetObject.
 */
#include "ui/popups/PopupReview.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/rewards/CommunityChests.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "core/language/LocalizationText.h"
#include "core/prompts/ReviewDelivationManager.h"
#include "core/services/OutsidePages.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/controls/TextInput.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupReview_1);
REGISTER_COMPONENT(PopupReview_2);
REGISTER_COMPONENT(PopupFanpage);

namespace {

constexpr int StarCount = 5;
// The lowest rating that counts as high: 4 and 5 open the store page, 1 to 3 do not.
constexpr int HighRating = 4;

ReviewDelivationManager& Review() {
    return Global::ReviewMgr();
}

}  // namespace

// Having fun?

void PopupReview_1::Bind() {
    BindButton("like", &PopupReview_1::OnLike);
    BindButton("dislike", &PopupReview_1::OnDislike);
}

// Sets no review step itself: the rating popup opened here does so when it closes, whichever way
// that happens.
void PopupReview_1::OnLike() {
    PopupManager::Instance().Show<PopupReview_2>(E_Resource::PopupReview_2)->SetType(E_POPUP_REVIEW_TYPE::TYPE_1);
    AppEventManager::Instance().SendHavingFunPopup(true, Review().IsFirstReviewStep(), Review().ReviewState());
    Hide();
}

void PopupReview_1::OnDislike() {
    // Sent before SetReviewStep, so that the event carries the step and state from before this
    // answer.
    AppEventManager::Instance().SendHavingFunPopup(false, Review().IsFirstReviewStep(), Review().ReviewState());
    Review().SetReviewStep(REVIEW_STEP::HATE);
    Hide();
}

// The rating.

void PopupReview_2::Bind() {
    _closeButton = BindButton("close", &PopupReview_2::OnClose);
    BindButton("later", &PopupReview_2::OnLater);
    _evaluateButton = BindButton("evaluate", &PopupReview_2::OnEvaluate);
    BindButton("background", &PopupReview_2::OnBackground);
    for (int star = 1; star <= StarCount; ++star) {
        // The star number is captured by value, since the loop variable is gone by the time of a
        // tap. Stars count from 1 here but their lit images are stored from 0, so star 3 lights up
        // through _activeStars[2].
        Require<Button>(fmt::format("stars/star{}", star))->OnClick.Add(this, [this, star] { OnStar(star); });
        _activeStars.push_back(Require(fmt::format("stars/star{}/lit", star)));
    }
    _typePanel1 = Require("type1");
    _typePanel2 = Require("type2");
    _animTapHere = Require<Animator>("tapHere");
}

void PopupReview_2::SetType(E_POPUP_REVIEW_TYPE type) {
    _type = type;
    _typePanel1->SetActive(type == E_POPUP_REVIEW_TYPE::TYPE_1);
    _typePanel2->SetActive(type == E_POPUP_REVIEW_TYPE::TYPE_2);
}

// Resets what an earlier showing left behind. The evaluate button stays hidden until a star is
// tapped, so OnEvaluate works with a rating of 1 to 5, while the other exits may report 0.
void PopupReview_2::Show() {
    _starPoint = 0;
    // Armed on each showing: while it is true, Hide treats the closing as the back key and reports
    // it. Leave clears it once it has reported an answer of its own.
    _isBackKeyClose = true;
    _evaluateButton->Object().SetActive(false);
    for (const Handle<SceneObject>& star : _activeStars) star->SetActive(false);
    _animTapHere->Play("PopupReview_2");
    _closeButton->Object().SetActive(Review().IsFirstReviewStep());
    AbstractPopup::Show();
}

void PopupReview_2::OnStar(int stars) {
    _starPoint = stars;
    _evaluateButton->Object().SetActive(true);
    _animTapHere->Play("PopupReview_2_stop");
    // Lights the tapped star and those before it: for a tap on star 3, indexes 0, 1 and 2 are lit
    // and 3 and 4 go dark, so a later tap can also lower the rating.
    for (int star = 0; star < StarCount; ++star) _activeStars[star]->SetActive(star < stars);
}

// Both outcomes record EVALUATE; the store page is the difference. A 4 opens it and sends
// RATED_HIGH with goToMarket true, a 3 opens nothing and sends RATED_LOW with false.
void PopupReview_2::OnEvaluate() {
    const bool isHigh = _starPoint >= HighRating;
    if (isHigh) OutsidePages::OpenSetting("links.store");
    Leave(isHigh ? ePlayerInteraction::RATED_HIGH : ePlayerInteraction::RATED_LOW, eStarRatingCloseBuy::NONE, isHigh,
          REVIEW_STEP::EVALUATE);
}

void PopupReview_2::OnLater() {
    Leave(ePlayerInteraction::LATER, eStarRatingCloseBuy::NONE, false, REVIEW_STEP::LATER);
}

void PopupReview_2::OnClose() {
    Leave(ePlayerInteraction::CLOSED, eStarRatingCloseBuy::X_BUTTON, false, REVIEW_STEP::LATER);
}

void PopupReview_2::OnBackground() {
    Leave(ePlayerInteraction::CLOSED, eStarRatingCloseBuy::TAP_BACKGROUND, false, REVIEW_STEP::LATER);
}

void PopupReview_2::Leave(ePlayerInteraction answer, eStarRatingCloseBuy closedBy, bool goToMarket, REVIEW_STEP step) {
    AppEventManager::Instance().SendStarRatingPopup(answer, closedBy, _starPoint, goToMarket,
                                                    Review().IsFirstReviewStep(), Review().ReviewState());
    Review().SetReviewStep(step);
    // Must be cleared before Hide, which would otherwise send a second, BACK_KEY event and
    // overwrite the step just recorded with LATER.
    _isBackKeyClose = false;
    Hide();
}

void PopupReview_2::Hide() {
    // A repeated call on a hidden popup stops here, so it neither reports nor records anything.
    if (IsHide()) return;
    // Any way out but the buttons, the back key among them, is a close.
    if (std::exchange(_isBackKeyClose, false)) {
        AppEventManager::Instance().SendStarRatingPopup(ePlayerInteraction::CLOSED, eStarRatingCloseBuy::BACK_KEY,
                                                        _starPoint, false, Review().IsFirstReviewStep(),
                                                        Review().ReviewState());
        Review().SetReviewStep(REVIEW_STEP::LATER);
    }
    AbstractPopup::Hide();
}

// The code chest.

namespace {

/// What a code chest shows, and where its code is published.
struct CodeChest {
    int objectId;
    int titleId;
    int descriptionId;
    int picture;
    const char* linkSetting;
    const char* linkPath;
};

// The picture column is an index into the pictures PopupFanpage::Bind collects. The link column
// names a setting, except for "server.game", which OnGoCommunity handles by building the address
// from the game server's.
constexpr CodeChest CodeChests[] = {
    {1999001, 510360, 510364, 0, "links.community_code_post", ""},
    {1999002, 510361, 510365, 1, "links.community_code_post", ""},
    {1999003, 510362, 510366, 2, "links.community_code_post", ""},
    {1999004, 510363, 510367, 3, "links.community_code_post", ""},
    {1999101, 500217, 510378, 4, "links.community_code_post_2", ""},
    {1999201, 510389, 510390, 5, "server.game", "/event/fb"},
};

// An id without a row gets the first one, so the popup still has texts and a link. That includes
// the 0 that SetObject stores when it is given no object.
const CodeChest& CodeChestOf(int objectId) {
    const auto found = std::ranges::find(CodeChests, objectId, &CodeChest::objectId);
    return found != std::end(CodeChests) ? *found : CodeChests[0];
}

}  // namespace

void PopupFanpage::Bind() {
    BindButton("buttonClose", &PopupFanpage::OnClose);
    BindButton("buttonConfirm", &PopupFanpage::OnConfirm);
    BindButton("buttonCommunity", &PopupFanpage::OnGoCommunity);
    _title = Require<LocalizationText>("title");
    _description = Require<LocalizationText>("description");
    _input = Require<TextInput>("code");
    _animator = Require<Animator>("coupon");
    // Pictures must be numbered from 0 without gaps, because the first missing number ends the
    // search: with picture0, picture1 and picture3, only two are collected.
    for (int index = 0;; ++index) {
        const auto picture = Optional(fmt::format("pictures/picture{}", index));
        if (!picture) break;
        _imageList.push_back(picture);
    }
}

// Prepares the popup for one chest. Field, animation and callbacks are replaced on each call, so
// nothing typed for an earlier chest carries over.
void PopupFanpage::SetObject(Handle<CampObjectBase> object, Callback<> onSuccess, Callback<> onFail) {
    _targetObject = std::move(object);
    _chestId = _targetObject ? _targetObject->ObjectID() : 0;
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    _input->SetText("");
    _animator->Play("Coupon_Idle");

    const CodeChest& chest = CodeChestOf(_chestId);
    _title->SetStringID(chest.titleId);
    _description->SetStringID(chest.descriptionId);
    // A row whose picture this popup lacks leaves the pictures as they are instead of switching
    // them all off: with four collected, index 4 returns here.
    if (chest.picture >= static_cast<int>(_imageList.size())) return;
    for (int index = 0; index < static_cast<int>(_imageList.size()); ++index) {
        _imageList[index]->SetActive(index == chest.picture);
    }
}

void PopupFanpage::OnGoCommunity() {
    AppEventManager::Instance().SendFanpageCodeChestLinkClickedAppEvent(_chestId);
    const CodeChest& chest = CodeChestOf(_chestId);
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address.
    if (std::string_view(chest.linkSetting) == "server.game") {
        // The game server's own page: its address is that of the packets, without the version.
        std::string server = GameConfig::GAME_SERVER_URL();
        // Drops the three characters of "/v1" so that the path follows the bare server address:
        // one ending in "/v1" ends in "/event/fb" afterwards. An address without that ending is
        // used whole.
        if (server.ends_with("/v1")) server.resize(server.size() - 3);
        OutsidePages::Open(server + chest.linkPath);
        return;
    }
    OutsidePages::OpenSetting(chest.linkSetting, chest.linkPath);
}

void PopupFanpage::OnConfirm() {
    const CommunityChests& chests = ServiceSlot<CommunityChests>::Require();
    // The text is normalized before the match. A wrong code plays the error animation and leaves
    // the popup open for another try, with neither callback called.
    if (!chests.CheckRewardChestCodeMatch(_chestId, chests.NormalizeCode(_input->Text()))) {
        _animator->Play("Coupon_Error");
        return;
    }
    Hide();
    _onSuccess();
    AppEventManager::Instance().SendFanpageCodeChestOpenedAppEvent(_chestId);
}

// The back key comes here as well. This is the one place that calls _onFail, so hiding the popup
// by other means does not tell the caller that the player gave up.
void PopupFanpage::OnClose() {
    Hide();
    _onFail();
}
