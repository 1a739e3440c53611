// Everything that stands or moves in the building world's scenes.
#pragma once

namespace yard {

class SceneObject;
struct Lot;
struct Landscape;
struct Rect;

void RegisterBuildingWorldContent();

// One for each file of this folder.
void RegisterBricks();
void RegisterFigures();
void RegisterVehicles();
void RegisterSiteEffects();
void BuildCameraRig(SceneObject& root);
/// The ground, the road and all that grows or lies about; `seed` chooses the arrangement.
void BuildScenery(SceneObject& root, const Lot& lot, const Rect& groundPlan, const Landscape& landscape, int seed);
/// What appears around a finished building.
void BuildFestivities(SceneObject& root, const Lot& lot, float buildingHeight);

}  // namespace yard
