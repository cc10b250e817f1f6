#pragma once

#include <map>
#include <string>

#include "core/popups/SystemNoticeType.h"
#include "ui/popups/AbstractPopup.h"

/// The one popup for messages of the system, with a panel for each type. The newest request wins: it replaces the
/// panel and the close callback of an earlier one.
class PopupSystemNotice : public AbstractPopup {
public:
    /// Shows or queues the notice, and sets its type.
    static Handle<PopupSystemNotice> Open(E_SYSTEMNOTICE_TYPE type, Callback<> closeCallback = {});

    void SetType(E_SYSTEMNOTICE_TYPE type, Callback<> closeCallback = {});
    /// For `UserDataError`. The reason goes to customer support with the save files.
    void SetSubType(E_SYSTEMNOTICE_USERDATAERROR_TYPE subtype, std::string reason);

    void Hide() override;
    void AndroidBackButton() override;

private:
    void Bind() override;

    void OnClickQuitButton();
    void OnClickDataErrorContactUs();
    void OnClickDataErrorCloudLoadGuide();
    void OnInsufficientCapacity();
    void OnGoStore();
    void OnUpdateAfter();
    void OnClickFacebookLikeOk();
    void OnClickFacebookLikeLater();
    void OnClickFacebookLikeOk_2();

    std::map<E_SYSTEMNOTICE_TYPE, Handle<SceneObject>> _popupTypes;
    Handle<SceneObject> _containerDataLoadError;
    Handle<SceneObject> _containerDataSaveError;
    /// The button and the two hints that offer the cloud copy.
    std::vector<Handle<SceneObject>> _cloudGuide;

    E_SYSTEMNOTICE_USERDATAERROR_TYPE _dataErrorType = E_SYSTEMNOTICE_USERDATAERROR_TYPE::UNKNOWN;
    std::string _dataErrorReason;
    Callback<> _closeCallback;
};
