// The building world's windows.
#pragma once

#include "content/kit/Nodes.h"

namespace yard {

class BuildingTopUI;
class SceneObject;

void RegisterBuildingWindows();

// One for each file of this folder.
void BuildBuildingMainWindow(SceneObject& root);
void RegisterBuildingPopups();
void RegisterBuildingList();
/// The coins, the player's level and the settings, across the top of `parent`.
BuildingTopUI& TopBar(SceneObject& parent);
/// The merge games' view of the building under construction.
SceneObject& BuildingProgressWidget(SceneObject& parent, kit::Place place);

}  // namespace yard
