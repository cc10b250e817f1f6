#pragma once

#include <vector>

#include "core/prompts/PromptTypes.h"
#include "ui/popups/AbstractPopup.h"

class Animator;
class CampObjectBase;
class LocalizationText;
class TextInput;

NAMED_ENUM(E_POPUP_REVIEW_TYPE, TYPE_1, TYPE_2);

/// Asks whether the player is having fun. A yes leads on to the rating; the back key does nothing here.
class PopupReview_1 : public AbstractPopup {
private:
    void Bind() override;
    void AndroidBackButton() override {}

    void OnLike();
    void OnDislike();
};

/// Five stars. Four or five lead to the store page; any other way out asks again later.
class PopupReview_2 : public AbstractPopup {
public:
    void SetType(E_POPUP_REVIEW_TYPE type);

    void Show() override;
    void Hide() override;

    int StarPoint() const { return _starPoint; }

private:
    void Bind() override;

    void OnStar(int stars);
    void OnEvaluate();
    void OnLater();
    void OnClose();
    void OnBackground();
    /// Sends how the rating ended, records the step, and hides.
    void Leave(ePlayerInteraction answer, eStarRatingCloseBuy closedBy, bool goToMarket, REVIEW_STEP step);

    Handle<Button> _closeButton;
    Handle<Button> _evaluateButton;
    std::vector<Handle<SceneObject>> _activeStars;
    Handle<SceneObject> _typePanel1;
    Handle<SceneObject> _typePanel2;
    Handle<Animator> _animTapHere;

    int _starPoint = 0;
    bool _isBackKeyClose = false;
    E_POPUP_REVIEW_TYPE _type = E_POPUP_REVIEW_TYPE::TYPE_1;
};

/// The chest that opens with a code from the community page: its texts, its picture, the link to the post with the
/// code, and the field for it.
class PopupFanpage : public AbstractPopup {
public:
    void SetObject(Handle<CampObjectBase> object, Callback<> onSuccess, Callback<> onFail);
    void AndroidBackButton() override { OnClose(); }

private:
    void Bind() override;

    void OnGoCommunity();
    void OnConfirm();
    void OnClose();

    Handle<LocalizationText> _title;
    Handle<LocalizationText> _description;
    Handle<TextInput> _input;
    std::vector<Handle<SceneObject>> _imageList;
    Handle<Animator> _animator;

    Handle<CampObjectBase> _targetObject;
    int _chestId = 0;
    Callback<> _onSuccess;
    Callback<> _onFail;
};
