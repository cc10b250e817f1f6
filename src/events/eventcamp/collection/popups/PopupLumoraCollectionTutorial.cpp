/*
 * Shows the explaining pages one at a time and opens a web page with the pack odds in the player's
 * language. Configure reads the language codes from the template, Bind collects the pages, and
 * Show starts at the first one. ShowPage is the one place that changes the page, so page number
 * and arrows stay in step with it. Closing can lead on to the album, if the popup was marked for
 * that after Show.
 */
#include "events/eventcamp/collection/popups/PopupLumoraCollectionTutorial.h"

#include "analytics/FeatureAppEvents.h"
#include "base/Ambient.h"
#include "base/EnumNames.h"
#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "core/services/OqupieController.h"
#include "core/services/OutsidePages.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "platform/Settings.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupLumoraCollectionTutorial);

namespace {

constexpr int PageNumberStringKey = 510779;

}  // namespace

void PopupLumoraCollectionTutorial::Configure(const Properties& properties) {
    AbstractPopup::Configure(properties);
    properties.Read("fallbackCode", _probabilityFallbackCode);
    // Starts from an empty list, so configuring again does not leave entries from before, which
    // would win the lookup in ProbabilityUrl.
    _probabilityLanguageCodes.clear();
    for (const Properties& entry : properties.Children()) {
        if (entry.Name() != "page") continue;
        _probabilityLanguageCodes.push_back(
            {ParseEnum<SystemLanguage>(entry.Require<std::string>("language")), entry.Require<std::string>("code")});
    }
}

void PopupLumoraCollectionTutorial::Bind() {
    _closeButton = Require<Button>("close");
    _btnPrev = Require<Button>("btnPrev");
    _btnNext = Require<Button>("btnNext");
    _btnViewProbability = Require<Button>("btnViewProbability");
    _slidePages.clear();
    for (SceneObject* page : Require("pages")->Children()) _slidePages.emplace_back(*page);
    _txtPageNumber = Require<Label>("pageNumber");
}

void PopupLumoraCollectionTutorial::Show() {
    AbstractPopup::Show();
    // Each showing starts as one asked for by the player, so MarkAsAutoShow must be called after
    // Show; called before, it is undone here.
    _openMainOnClose = false;
    _currentPage = 0;
    const auto bind = [this](const Handle<Button>& button, void (PopupLumoraCollectionTutorial::*action)()) {
        // Old handlers go first: with two of them, one click on the next button would turn two
        // pages.
        button->OnClick.Clear();
        button->OnClick.Add(this, action);
    };
    bind(_closeButton, &PopupLumoraCollectionTutorial::OnClose);
    bind(_btnPrev, &PopupLumoraCollectionTutorial::OnPrev);
    bind(_btnNext, &PopupLumoraCollectionTutorial::OnNext);
    bind(_btnViewProbability, &PopupLumoraCollectionTutorial::OnViewProbability);
    ShowPage(0);
}

void PopupLumoraCollectionTutorial::ShowPage(int page) {
    // Also covers a popup without pages: ShowPage(0) then returns and leaves label and buttons
    // untouched.
    if (page < 0 || page >= PageCount()) return;
    _currentPage = page;
    for (int i = 0; i < PageCount(); ++i) _slidePages[i]->SetActive(i == page);
    // Pages count from 0 inside and from 1 on screen: page 0 of 4 gives the text the numbers 1 and
    // 4.
    _txtPageNumber->SetText(Text::Format(Utils::GetLocalString(PageNumberStringKey), page + 1, PageCount()));
    // Each arrow is hidden where it has nowhere to lead; with a single page both are.
    _btnPrev->Object().SetActive(page > 0);
    _btnNext->Object().SetActive(page < PageCount() - 1);
}

void PopupLumoraCollectionTutorial::OnPrev() {
    if (_currentPage > 0) ShowPage(_currentPage - 1);
}

void PopupLumoraCollectionTutorial::OnNext() {
    if (_currentPage < PageCount() - 1) ShowPage(_currentPage + 1);
}

void PopupLumoraCollectionTutorial::OnClose() {
    // The tutorial is hidden before the album is shown, so the two are not opened over one
    // another.
    Hide();
    if (!_openMainOnClose) return;
    // The log entry gets season 0 when the engine is not constructed; the album is asked for all
    // the same.
    const int season = CampEngine::IsConstructed() ? CampEngine::Mod_LumoraCollection().CurrentSeasonID() : 0;
    LumoraCollectionAppEvent::LogEnter("popup", season);
    PopupManager::Instance().Show(E_Resource::LumoraCollection_Main);
}

// Takes the code of the first entry for the current language, or the fallback code if none
// matches.
std::string PopupLumoraCollectionTutorial::ProbabilityUrl() const {
    std::string code = _probabilityFallbackCode;
    const SystemLanguage language = Global::LocalizationMgr().GetCurrentLanguage();
    for (const LanguagePortalEntry& entry : _probabilityLanguageCodes) {
        if (entry.language == language) {
            code = entry.portalString;
            break;
        }
    }
    const std::string base = Ambient<Settings>::Get().GetString("cards.probability_url", OqupieController::CSURL());
    // Joined with no separator, so the base must end in a slash: a base ending in "/portal/" with
    // code "0000" ends in "/portal/0000".
    return base + code;
}

void PopupLumoraCollectionTutorial::OnViewProbability() {
    OutsidePages::Open(ProbabilityUrl());
}
