#pragma once

#include <typeindex>
#include <vector>

#include "base/Callback.h"
#include "core/SingletonForGameObject.h"

class FadeGroup;

/// The dark layer over everything that swallows input while a purchase or a request is under way. Several callers can
/// hold it at once; it stays until the last one lets go.
class CoverManager : public SingletonForGameObject<CoverManager> {
public:
    enum class E_Type {
        POPUP_ANIMATION,
        PURCHASE_INITIALIZE,
        IN_APP_PURCHASE,
        IN_APP_PURCHASE_CONSUME,
        APPLE_SIGNIN,
        ADS_INIT
    };

    /// Names a holder by a value of any enumeration. Equal numbers of different enumerations are different holders.
    class Key {
    public:
        template <typename Enum>
            requires std::is_enum_v<Enum>
        Key(Enum value) : _type(typeid(Enum)), _value(static_cast<long long>(value)) {}

        friend bool operator==(const Key&, const Key&) = default;

    private:
        std::type_index _type;
        long long _value;
    };

    /// The scene's cover; with none, one is made from its template.
    static CoverManager& Instance();
    static bool IsShowInHierarchy();

    /// Holds the cover, and turns the waiting indicator off.
    void ShowWithImageAndAddDic(Key key);
    void ShowImmediately(Key key, bool isImageOn);
    /// Sets the indicator after the delay, if the key still holds the cover then.
    void ShowDelay(Key key, bool isImageOn, float delaySeconds);
    void SetShowImage(bool show) { _icon->SetActive(show); }

    void Hide(Key key);
    void HideAll();

    void OpenSceneLoadingScreen();
    void CloseSceneLoadingScreen();

    Callback<> _openSceneLoadingScreenComplete;
    Callback<> _closeSceneLoadingScreenComplete;

private:
    void Bind() override;

    bool IsHeldBy(Key key) const;
    Routine SetImageLater(Key key, bool isImageOn, float delaySeconds);
    void FadeLoadingScreen(float from, float to, Callback<> onComplete);

    Handle<SceneObject> _blackBg;
    Handle<SceneObject> _icon;
    Handle<FadeGroup> _sceneLoadingScreen;
    std::vector<Key> _listCallee;
};
