/*
 * Registers the hexagon game's scene and HUD by name, then calls the register functions of its
 * other parts.
 */
#include "content/hex/HexContent.h"

#include "engine/resources/Template.h"
#include "engine/scene/Scenes.h"

namespace yard {

void RegisterHexContent() {
    Scenes::Register("2048Hex", hex::BuildScene);
    RegisterTemplate("2048Hex/UI/HexUI", hex::BuildHud);
    hex::RegisterPieces();
    hex::RegisterSkins();
    hex::RegisterEffects();
    hex::RegisterGuides();
}

}  // namespace yard
