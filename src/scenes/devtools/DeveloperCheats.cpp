/*
 * Gives developers two popups, one that previews the current data against a typed user id and one
 * that changes sleep and harvest settings in the running game. Both look up their widgets in
 * `Bind`, which has to come before `Show` uses them. The sleep popup goes in a circle: `Refresh`
 * writes the settings into the fields, `OnApply` reads them back into the settings, and `Refresh`
 * shows the result. Its other buttons act at once on the creature manager or on the houses of the
 * current camp.
 */
#include "scenes/devtools/DeveloperCheats.h"

#include <fmt/format.h>

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/config/GameConst.h"
#include "core/language/LocalizationManager.h"
#include "core/language/SystemLanguage.h"
#include "data/specs/CampEngineConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/Toggle.h"
#include "save/DataManager.h"
#include "save/creatures/MPCreature.h"
#include "save/player/SUserData.h"

REGISTER_COMPONENT(PopupUserCSCheat);
REGISTER_COMPONENT(PopupBSCheat);

namespace {

// `Show` reads and `OnApply` writes under this one key; changing it would leave values already
// saved unread.
constexpr char SleepSecondsKey[] = "TEST_SLEEP_DEFAULT_SEC";
constexpr int SecondsPerMinute = 60;

template <typename T>
T ReadOrZero(const TextInput& input) {
    // Text that can't be parsed counts as 0, so `OnApply` stores 0 for it and does not keep the
    // former setting.
    return Text::TryParse<T>(input.Text()).value_or(0);
}

std::vector<Handle<CreatureHouse>> Houses() {
    std::vector<Handle<CreatureHouse>> houses;
    // The engine is asked for its camp only once it is initialised. Without a camp the list is
    // empty, and the loops over it do nothing.
    const CampBase* camp = CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
    if (!camp) return houses;
    for (const auto& object : camp->GetAllCampObjects()) {
        if (const auto house = object.As<CreatureHouse>()) houses.push_back(house);
    }
    return houses;
}

}  // namespace

std::string DeveloperCheats::L(std::string_view ko, std::string_view en) {
    return std::string(Global::LocalizationMgr().GetCurrentLanguage() == SystemLanguage::Korean ? ko : en);
}

using DeveloperCheats::L;

// Customer service.

void PopupUserCSCheat::Bind() {
    // Old handlers go first, so binding again doesn't make a click act twice. `buttonLoad` and
    // `buttonSaveApply` get no new one below, which leaves them without effect.
    for (const char* button :
         {"buttonClose", "buttonLoad", "buttonSave", "buttonSaveApply", "buttonSaveCancel", "buttonErrorConfirm"}) {
        Require<Button>(button)->OnClick.Clear();
    }
    BindButton("buttonClose", &PopupUserCSCheat::Hide);
    BindButton("buttonSave", &PopupUserCSCheat::OnSave);
    // The panel is looked up when the button is clicked, so it doesn't matter that `_savePanel` is
    // filled only further down.
    Require<Button>("buttonSaveCancel")->OnClick.Add(this, [this] { _savePanel->SetActive(false); });
    Require<Button>("buttonErrorConfirm")->OnClick.Add(this, [this] { _errorPanel->SetActive(false); });
    _inputId = Require<TextInput>("input_id");
    _toggleIsLive = Require<Toggle>("toggle_isLive");
    _savePanel = Require("savePanel");
    for (std::size_t line = 0; line < _savePanelText.size(); ++line) {
        // The labels are named from 1 while the array counts from 0: index 0 is `savePanelText1`.
        _savePanelText[line] = Require<Label>(fmt::format("savePanelText{}", line + 1));
    }
    _errorPanel = Require("errorPanel");
}

void PopupUserCSCheat::Show() {
    AbstractPopup::Show();
    // Clears what the last showing left behind, so an old preview or user id can't be taken for a
    // new one.
    _savePanel->SetActive(false);
    _errorPanel->SetActive(false);
    _inputId->SetText("");
    _toggleIsLive->SetOn(false);
}

// Only fills in and opens the preview panel; no data is saved or sent here. An id that isn't a
// whole number leaves everything as it was.
void PopupUserCSCheat::OnSave() {
    const auto id = Text::TryParse<std::int64_t>(_inputId->Text());
    if (!id) return;
    DataManager& data = Global::DataMgr();
    const std::string server = _toggleIsLive->IsOn() ? "<color=red>LIVE</color>" : "DEV";
    // Without creature data the power is shown as 0.
    const int power = data.CreatureData() ? data.CreatureData()->CalcCreatureTotalPower() : 0;
    const int mission = data.MissionLevel();
    _savePanelText[0]->SetText(Text::Format(
        L("[{0}] {1} 유저에게 현재 데이터를 적용합니다.", "Apply current data to user [{0}] {1}."), server, *id));
    _savePanelText[1]->SetText(Text::Format(L("크리쳐파워: {0}", "Creature Power: {0}"), power));
    _savePanelText[2]->SetText(Text::Format(L("클리어 미션: {0}", "Mission Level: {0}"), mission));
    _savePanel->SetActive(true);
}

// Sleep tuning.

void PopupBSCheat::Bind() {
    BindButton("buttonClose", &PopupBSCheat::Hide);
    BindButton("buttonApply", &PopupBSCheat::OnApply);
    BindButton("buttonSleep", &PopupBSCheat::OnSleep);
    BindButton("buttonAwake", &PopupBSCheat::OnAwake);
    BindButton("buttonAddTime", &PopupBSCheat::OnAddTime);
    Require<Toggle>("toggleSleepDebugging")->OnValueChanged.Add(this, &PopupBSCheat::OnSleepDebugging);
    // One index ties field, label and setting together: 0 sleep, 1 harvest interval, 2 island
    // appearing, 3 island cleared. `Refresh` and `OnApply` both rely on this order.
    for (std::size_t index = 0; index < _inputs.size(); ++index) {
        _inputs[index] = Require<TextInput>(fmt::format("input_{}", index));
        _texts[index] = Require<Label>(fmt::format("text_{}", index));
    }
    _inputTime = Require<TextInput>("input_time");
}

void PopupBSCheat::Show() {
    // The present value is the fallback, so with nothing saved it doesn't change. This has to
    // precede `Refresh`, which displays it. The other three settings are not read back from the
    // preferences.
    CampEngineConfig::SLEEP_DEFAULT_SEC =
        PlayerPrefsManager::GetInt(SleepSecondsKey, CampEngineConfig::SLEEP_DEFAULT_SEC.Get());
    AbstractPopup::Show();
    Refresh();
}

void PopupBSCheat::Refresh() {
    const int sleep = CampEngineConfig::SLEEP_DEFAULT_SEC;
    const float interval = GameConst::AUTO_HARVEST_INTERVAL;
    // The total is also split up for reading: 150 seconds show as 2 minutes 30 seconds.
    _texts[0]->SetText(
        Text::Format(L("크리쳐 기본 수면 시간: {0}초 ({1}분 {2}초)", "Creature default sleep time: {0}s ({1}m {2}s)"),
                     sleep, sleep / SecondsPerMinute, sleep % SecondsPerMinute));
    _texts[1]->SetText(
        Text::Format(L("자동수확 체크 주기: {0:F1}초", "Auto-harvest check interval: {0:F1}s"), interval));
    _texts[2]->SetText(
        Text::Format(L("미션섬 등장 시 깨울 크리쳐: {0}마리", "Creatures to wake on mission island appear: {0}"),
                     GameConst::WAKEUP_CREATURE_MISSION_APPEARED.Get()));
    _texts[3]->SetText(
        Text::Format(L("미션섬 클리어 시 깨울 크리쳐: {0}마리", "Creatures to wake on mission island clear: {0}"),
                     GameConst::WAKEUP_CREATURE_MISSION_CLEARED.Get()));
    _inputs[0]->SetText(std::to_string(sleep));
    _inputs[1]->SetText(fmt::format("{:.0f}", interval));
    _inputs[2]->SetText(std::to_string(GameConst::WAKEUP_CREATURE_MISSION_APPEARED.Get()));
    _inputs[3]->SetText(std::to_string(GameConst::WAKEUP_CREATURE_MISSION_CLEARED.Get()));
}

void PopupBSCheat::OnApply() {
    CampEngineConfig::SLEEP_DEFAULT_SEC = ReadOrZero<int>(*_inputs[0]);
    GameConst::AUTO_HARVEST_INTERVAL = ReadOrZero<float>(*_inputs[1]);
    GameConst::WAKEUP_CREATURE_MISSION_APPEARED = ReadOrZero<int>(*_inputs[2]);
    GameConst::WAKEUP_CREATURE_MISSION_CLEARED = ReadOrZero<int>(*_inputs[3]);
    // Fills the fields again from the settings, so an entry that couldn't be read is seen to have
    // become 0.
    Refresh();
    PlayerPrefsManager::SetInt(SleepSecondsKey, CampEngineConfig::SLEEP_DEFAULT_SEC);
}

void PopupBSCheat::OnSleep() {
    CampEngine::Mod_CreatureMgr().SleepAllRoruze();
}

void PopupBSCheat::OnAwake() {
    // Wakes as many as the setting last applied says; a number typed but not applied doesn't
    // count.
    CampEngine::Mod_CreatureMgr().WakeAllRoruzeUp(GameConst::WAKEUP_CREATURE_MISSION_CLEARED, false);
}

void PopupBSCheat::OnAddTime() {
    const float seconds = ReadOrZero<float>(*_inputTime);
    // Each house gets the full amount; it is not shared out among them.
    for (const Handle<CreatureHouse>& house : Houses()) house->AddDebugDeltaTime(seconds);
}

void PopupBSCheat::OnSleepDebugging(bool isOn) {
    // The flag is common to all houses and is set before they are called, so a house reading it
    // during the call finds the new value.
    CreatureHouse::debugToggle = isOn;
    for (const Handle<CreatureHouse>& house : Houses()) house->ToggleDebugging();
}
