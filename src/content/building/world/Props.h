// The small things that a landscape is strewn with. Each stands on the origin.
#pragma once

#include "engine/render/Mesh.h"

namespace yard::props {

MeshPtr RoundTree(Color leaves);
/// `tips` is the colour of the top of each tier, such as snow.
MeshPtr Fir(Color needles, Color tips);
MeshPtr Palm();
MeshPtr Bush(Color leaves);
MeshPtr Flowers(Color petals);
MeshPtr Tuft(Color color);
MeshPtr Rock(Color color);
MeshPtr Hill(Color color);
MeshPtr Mountain();
MeshPtr Cloud();
MeshPtr Sheep();
MeshPtr Snowman();
MeshPtr Parasol(Color color);
MeshPtr Starfish();
MeshPtr Sailboat(Color sail);
MeshPtr Wave();
MeshPtr Islet();
/// One unit long, along x.
MeshPtr Fence(Color color);
MeshPtr TrafficCone();

}  // namespace yard::props
