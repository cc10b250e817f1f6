#pragma once

#include <string>

#include "core/AdPlacement.h"
#include "core/prompts/PromptTypes.h"

class SceneObject;

namespace TypeAssist {

std::string ToYesNo(bool value);

// The texts that analytics events carry. Reports are grouped by them, so the misspelt ones stay.
std::string ToName(eAdPlacement value);
std::string ToName(ePlayerInteraction value);
std::string ToName(eFanPagePlayerInteraction value);
std::string ToName(eStarRatingCloseBuy value);
std::string ToName(REVIEW_STATE value);
std::string ToName(LIKE_STATE value);
std::string ToName(eRatingObjectCreatedPlacement value);

/// The skin of a floating object; empty for any other id.
std::string ToSkin(int objectID);

/// Seats an object at its new parent's origin, at scale one.
void Initialize(SceneObject& object, SceneObject& parent);

}  // namespace TypeAssist
