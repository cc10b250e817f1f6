#pragma once

#include <string>
#include <vector>

#include "core/language/SystemLanguage.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class Label;

/// The pages that explain the card collection, with a link to the odds of the packs on the support portal.
///
/// Properties: `fallbackCode` (the portal's page when the language has none, "0000") and a `page` element per
/// language, `<page language="Korean" code="..."/>`. The portal's address is the setting "cards.probability_url",
/// which ends in "/portal/"; unset, it is the support portal's.
class PopupLumoraCollectionTutorial : public AbstractPopup {
public:
    struct LanguagePortalEntry {
        SystemLanguage language{};
        std::string portalString;
    };

    void Show() override;
    /// The back key closes it as its close button does, and so opens the album after an automatic showing.
    void AndroidBackButton() override { OnClose(); }
    void MarkAsAutoShow() { _openMainOnClose = true; }

    int PageCount() const { return static_cast<int>(_slidePages.size()); }
    /// The address that the odds button opens.
    std::string ProbabilityUrl() const;

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void ShowPage(int page);
    void OnClose();
    void OnPrev();
    void OnNext();
    void OnViewProbability();

    Handle<Button> _closeButton;
    Handle<Button> _btnPrev;
    Handle<Button> _btnNext;
    Handle<Button> _btnViewProbability;
    std::vector<Handle<SceneObject>> _slidePages;
    Handle<Label> _txtPageNumber;
    std::string _probabilityFallbackCode = "0000";
    std::vector<LanguagePortalEntry> _probabilityLanguageCodes;
    int _currentPage = 0;
    bool _openMainOnClose = false;
};
