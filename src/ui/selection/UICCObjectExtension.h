#pragma once

#include "board/objects/ObjectEvent.h"
#include "engine/scene/Component.h"

class CampObjectBase;
class Image;
class Label;
struct SubCreatureObjSpec;

/// The quick actions on an object of the creature camp: flip it, pause its charging, dye it, and sell or throw it
/// away. Like the magnet panel it follows its object from its own place in the scene.
class UICCObjectExtension : public Component {
public:
    void Show(CampObjectBase& object, const SubCreatureObjSpec& record);
    /// Only the trash button, for the camp's question object while there is more than one.
    void ShowTrashObject(CampObjectBase& object);
    void Hide();

    bool IsShown() const { return Object().IsActiveSelf(); }
    const Handle<CampObjectBase>& CurrentObject() const { return _currentObject; }

    /// The same facts as the selected-object bar gives for a sale; false when the object describes nothing.
    static bool GetObjectInfo(const CampObjectBase& object, int& objectID, int& chainID, std::string& chainName);

private:
    void Bind() override;
    void LateUpdate() override;

    void Attach(CampObjectBase& object);
    void OnObjectEvent(CampObjectBase& object, EVT_OBJECT event);
    static bool IsDyeable(const CampObjectBase& object);

    void OnClickFlip();
    void OnClickPause();
    void OnClickDye();
    void OnClickSell();
    void OnSellConfirmed();
    void OnTrashConfirmed();
    void OnSellCanceled();

    Handle<SceneObject> _btnFlip;
    Handle<SceneObject> _btnPause;
    Handle<SceneObject> _btnDye;
    Handle<SceneObject> _btnSell;
    Handle<Image> _dyeColor;
    Handle<SceneObject> _iconPause;
    Handle<SceneObject> _iconSell;
    Handle<SceneObject> _iconTrash;
    Handle<Label> _name;
    Handle<CampObjectBase> _currentObject;
};
