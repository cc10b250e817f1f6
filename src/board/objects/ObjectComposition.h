#pragma once

class CampObjectBase;
class SceneObject;
struct ObjectSpec;

/// Which classes make up the board object of a design record.
namespace ObjectComposition {

/// Once for each instance.
CampObjectBase& AddMainComponent(SceneObject& object, const ObjectSpec& spec);
/// At the start of each life.
void AssignBehaviours(CampObjectBase& object);

}  // namespace ObjectComposition
