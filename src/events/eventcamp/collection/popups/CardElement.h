#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"

class Image;
class Label;

/// One card: in the album's set view, face up when collected, or as a card out of a pack that turns over.
///
/// Its looks (0 plain, 1 special) are the children of "backBoards", "frames" and "nameTags"; the star marks are the
/// children of "stars".
class CardElement : public Component {
public:
    using CardOpenResult = ModuleLumoraCollection::CardOpenResult;

    void SetupCollectionView(int cardID, bool isCollected, Callback<> onClick, int duplicateCount, bool isNew);
    void SetupOpenResultFaceDown(const CardOpenResult& result);
    void FlipReveal(const CardOpenResult& result, float duration);
    void SetupOpenResult(const CardOpenResult& result, Callback<> onClick = {});
    void StopAnimations();

    int CurrentCardTypeIndex() const { return currentCardTypeIndex; }

private:
    void Bind() override;
    void ApplyCardType(int index);
    void ApplyCard(const LumoraCollectionCardSpec& card, int stars, bool showName);
    void ShowStars(int count);
    void ShowName(const std::string& name);

    std::vector<Handle<SceneObject>> _backBoards;
    std::vector<Handle<SceneObject>> _frames;
    std::vector<Handle<SceneObject>> _nameTagBackgrounds;
    std::vector<Handle<Label>> _nameTagTexts;
    std::vector<Handle<SceneObject>> _starIndicators;
    Handle<SceneObject> _countObject;
    Handle<Label> _countText;
    Handle<SceneObject> _newIndicatorObject;
    int currentCardTypeIndex = -1;
    Handle<SceneObject> _activatedContent;
    Handle<Image> _cardImage;
};
