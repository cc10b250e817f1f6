/*
 * Takes developers to their menu scene, on to other scenes and into the promotion debugger.
 * `HandleKey` and `Open` lead to the menu, and each `SceneLink` turns the button on its own object
 * into a way to the scene named in its properties.
 */
#include "scenes/devtools/DeveloperMenu.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"
#include "engine/widgets/controls/Button.h"
#include "platform_sdk/promotion/CrossPromotionSdk.h"
#include "platform_sdk/promotion/sample/SampleCode.h"

REGISTER_COMPONENT(DeveloperMenu);
REGISTER_COMPONENT(SceneLink);

void DeveloperMenu::Open() {
    World::Current().Scenes().Load(SceneName);
}

void DeveloperMenu::HandleKey() {
    if (Input::KeyDown(Key::F10)) Open();
}

void DeveloperMenu::Bind() {
    Require<Button>("crossPromotionDebugger")->OnClick.Add(this, &DeveloperMenu::OnOpenCrossPromotionDebugger);
}

void DeveloperMenu::OnOpenCrossPromotionDebugger() {
    using namespace Velmora::CrossPromotion;
    const std::string key = SampleCode::GetSdkKey();
    // The tool is made by the client's own data controller, which the first initialisation builds.
    CrossPromotionSdk::Initialize(key, true);
    // The one sample key serves for the initialisation and for both arguments here.
    CrossPromotionSdk::OpenDebugger(key, key);
}

void SceneLink::Configure(const Properties& properties) {
    properties.Read("scene", _scene);
}

void SceneLink::Bind() {
    // `_scene` is read at the click through `this`, not copied when the handler is added.
    Require<Button>()->OnClick.Add(this, [this] { World::Current().Scenes().Load(_scene); });
}
