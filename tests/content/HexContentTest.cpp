// The hexagon game's pieces, as the game deals them.
#include <gmock/gmock.h>

#include <set>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "games/hex/board/ChessSpawner.h"
#include "support/HexGame.h"

namespace yard {
namespace {

/// +1 where the picture reads as painted when the face is seen from outside, -1 where it reads mirrored.
int Handedness(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 along1 = b.position - a.position;
    const Vec3 along2 = c.position - a.position;
    const Vec2 uv1 = b.uv - a.uv;
    const Vec2 uv2 = c.uv - a.uv;
    const float area = uv1.x * uv2.y - uv2.x * uv1.y;
    const Vec3 towardsU = (along1 * uv2.y - along2 * uv1.y) / area;
    const Vec3 towardsV = (along2 * uv1.x - along1 * uv2.x) / area;
    return glm::dot(glm::cross(towardsU, towardsV), a.normal + b.normal + c.normal) > 0 ? 1 : -1;
}

// A merge flips its pieces over on their way, so the back is seen as well as the front.
TEST(HexContent, BothFacesOfAPieceShowItsNumberUnmirrored) {
    HexGame game({.move = {4}});
    const Chess& piece = *ChessSpawner::instance().WaitingChess().at(0);
    const Geometry& shape = piece.Object().GetInChildren<MeshRenderer>()->mesh->GetGeometry();
    // How each triangle of the front (towards the viewer, -z) and of the back reads.
    std::set<int> front;
    std::set<int> back;
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const Vertex& a = shape.vertices[shape.indices[i]];
        const Vertex& b = shape.vertices[shape.indices[i + 1]];
        const Vertex& c = shape.vertices[shape.indices[i + 2]];
        if (std::abs(a.normal.z) < 0.99f || a.normal != b.normal || a.normal != c.normal) continue;
        (a.normal.z < 0 ? front : back).insert(Handedness(a, b, c));
    }
    ASSERT_EQ(front.size(), 1u);
    EXPECT_EQ(back, front);
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
