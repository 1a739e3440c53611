// What a flying brick lands on: the pile or the building.
#pragma once

#include "building/data/BuildingData.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class IBrikeRecver {
public:
    /// Takes over `go`, which has arrived for slot or element `idx`.
    virtual void Recv(SceneObject& go, int idx) = 0;
    /// From the receiver's own space to the world.
    virtual Vec3 TransformPoint(Vec3 pt) const = 0;

protected:
    ~IBrikeRecver() = default;
};

/// Stands `object` under `root` where the model has `elem`.
inline void PutInPlace(SceneObject& object, SceneObject& root, const BuildingElem& elem) {
    object.SetParent(&root, Keep::Local);
    object.SetLocalPosition(elem.position);
    object.SetLocalEuler(elem.rotation);
    object.SetLocalScale(elem.scale);
}

}  // namespace yard
