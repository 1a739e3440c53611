#include "engine/render/shapes/MergedMeshes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

/// Small enough to rebuild in a fraction of a millisecond.
constexpr std::size_t kIndicesPerChunk = 18'000;
/// The cosine above which two triangles count as lying in one plane.
constexpr float kCoplanar = 0.9999f;
/// The cosine above which a face counts as square to an axis; only those are matched with a neighbour's.
constexpr float kSquare = 0.999f;
constexpr float kStepsPerUnit = 200;
constexpr float kMostSteps = 1e9f;
/// An odd offset keeps round coordinates away from the places where the rounding flips.
constexpr float kRoundingOffset = 0.37f;

glm::ivec3 Rounded(Vec3 value) {
    const Vec3 steps = glm::floor(value * kStepsPerUnit + kRoundingOffset);
    // Placements come from files, and may be anything, also no number at all.
    return glm::all(glm::lessThan(glm::abs(steps), Vec3(kMostSteps))) ? glm::ivec3(steps) : glm::ivec3(0);
}

bool IsAlongAnAxis(Vec3 normal) {
    return glm::any(glm::greaterThan(glm::abs(normal), Vec3(kSquare)));
}

bool CanMerge(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.mesh && renderer.Materials().size() == 1 && renderer.SharedMaterial() &&
           renderer.SharedMaterial()->blend == Blend::Opaque && renderer.tint.a >= 1;
}

/// Built from the local placements, so that it stays exact wherever the root stands.
Mat4 RelativeMatrix(const SceneObject& object, const SceneObject& root) {
    if (&object == &root) return Mat4(1);
    const Mat4 above = object.Parent() ? RelativeMatrix(*object.Parent(), root) : glm::inverse(root.WorldMatrix());
    return above * Placement(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

/// A face that may join its neighbours: a parallelogram with its picture stretched over it once, corner to corner.
struct Tile {
    Vec3 corner;  // where the picture's corner (0, 0) lies
    Vec3 along;   // to its corner (1, 0)
    Vec3 up;      // to its corner (0, 1)
    Color color;
    Vec3 normal;
    bool isMirrored = false;  // its triangles turn the other way round from `along` to `up`
};

/// Tiles that can be laid as one: alike, square to the axes and on one grid.
using TileKind = std::array<int, 17>;

std::optional<Tile> AsTile(std::span<const Vertex> vertices, std::span<const Index> indices) {
    if (vertices.size() != 4 || indices.size() != 6) return std::nullopt;
    std::array<const Vertex*, 4> at{};  // by corner of the picture: (0, 0), (1, 0), (0, 1), (1, 1)
    for (const Vertex& vertex : vertices) {
        if ((vertex.uv.x != 0 && vertex.uv.x != 1) || (vertex.uv.y != 0 && vertex.uv.y != 1)) return std::nullopt;
        const Vertex*& slot = at[int(vertex.uv.x) + 2 * int(vertex.uv.y)];
        if (slot || vertex.color != vertices[0].color || vertex.normal != vertices[0].normal) return std::nullopt;
        slot = &vertex;
    }
    Tile tile{.corner = at[0]->position,
              .along = at[1]->position - at[0]->position,
              .up = at[2]->position - at[0]->position,
              .color = at[0]->color,
              .normal = at[0]->normal};
    const bool isSquare = IsAlongAnAxis(Normalized(tile.along)) && IsAlongAnAxis(Normalized(tile.up)) &&
                          IsAlongAnAxis(tile.normal) &&
                          std::abs(glm::dot(Normalized(tile.along), Normalized(tile.up))) < 1 - kSquare;
    if (!isSquare || Rounded(tile.corner + tile.along + tile.up) != Rounded(at[3]->position)) return std::nullopt;
    const auto corner = [&](int i) { return vertices[indices[i]].position; };
    const Vec3 turn = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    tile.isMirrored = glm::dot(turn, glm::cross(tile.along, tile.up)) < 0;
    return tile;
}

/// Where a tile lies on its kind's grid, in steps of `along` and `up`.
IVec2 GridPlace(const Tile& tile) {
    // Rounding to the nearest would part neighbours that lie half a step off the grid, at -0.5 and 0.5.
    const auto step = [&](Vec3 side) {
        return int(std::floor(glm::dot(tile.corner, side) / glm::dot(side, side) + kRoundingOffset));
    };
    return {step(tile.along), step(tile.up)};
}

TileKind KindOf(const Tile& tile, IVec2 place) {
    const glm::ivec3 along = Rounded(tile.along), up = Rounded(tile.up), normal = Rounded(tile.normal);
    const glm::ivec3 offset = Rounded(tile.corner - float(place.x) * tile.along - float(place.y) * tile.up);
    const glm::ivec4 color(glm::round(tile.color * 1024.0f));
    return {along.x,  along.y,  along.z,  up.x,    up.y,    up.z,    normal.x, normal.y,       normal.z,
            offset.x, offset.y, offset.z, color.r, color.g, color.b, color.a,  tile.isMirrored};
}

/// Lays `count` tiles from `first` on as one quad, the picture repeated once a tile.
void LayTiles(Geometry& geometry, const Tile& first, IVec2 count) {
    const Vec2 size(count);
    const std::array<Vec2, 4> corners{Vec2(0, 0), Vec2(size.x, 0), size, Vec2(0, size.y)};
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i] = {first.corner + corners[i].x * first.along + corners[i].y * first.up, corners[i], first.color,
                       first.normal};
    }
    static constexpr std::array<Index, 6> kTurned{0, 2, 1, 0, 3, 2};
    geometry.Append(vertices, first.isMirrored ? kTurned : kQuadIndices);
}

/// Joins the tiles of one kind into as few rectangles as rows and then columns allow.
void LayRectangles(Geometry& geometry, std::vector<std::pair<IVec2, Tile>>& tiles) {
    std::ranges::sort(tiles, [](const auto& a, const auto& b) {
        return std::pair(a.first.y, a.first.x) < std::pair(b.first.y, b.first.x);
    });
    struct Rectangle {
        const Tile* first;
        IVec2 place;
        IVec2 count;
    };
    std::map<std::pair<int, int>, Rectangle> growing;  // by first column and width, open upwards
    std::map<std::pair<int, int>, Rectangle> nextRow;
    const auto closeRow = [&] {
        for (const auto& [_, rectangle] : growing) LayTiles(geometry, *rectangle.first, rectangle.count);
        growing = std::exchange(nextRow, {});
    };
    int row = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < tiles.size();) {
        const IVec2 start = tiles[i].first;
        if (start.y != row) {
            closeRow();
            if (start.y != row + 1) closeRow();
            row = start.y;
        }
        std::size_t end = i + 1;
        for (; end < tiles.size() && tiles[end].first.y == row && tiles[end].first.x <= tiles[end - 1].first.x + 1;)
            ++end;
        const int width = tiles[end - 1].first.x - start.x + 1;
        const auto below = growing.find({start.x, width});
        if (below != growing.end()) {
            Rectangle grown = below->second;
            ++grown.count.y;
            nextRow.insert_or_assign({start.x, width}, grown);
            growing.erase(below);
        } else {
            nextRow.insert_or_assign({start.x, width}, Rectangle{&tiles[i].second, start, {width, 1}});
        }
        i = end;
    }
    closeRow();
    closeRow();
}

}  // namespace

void MergedMeshes::Add(SceneObject& standing) {
    for (MeshRenderer* renderer : standing.GetAllInChildren<MeshRenderer>()) {
        if (CanMerge(*renderer)) _AddPiece(*renderer);
    }
}

void MergedMeshes::Clear() {
    for (const Chunk& chunk : m_chunks) {
        for (const Piece& piece : chunk.pieces) {
            if (piece.renderer) piece.renderer->SetEnabled(true);
        }
    }
    m_openFaces.clear();
    m_fillingChunks.clear();
    m_chunks.clear();
    m_facesOfMesh.clear();
}

void MergedMeshes::Draw(Painter& painter) {
    const Mat4& toWorld = Object().WorldMatrix();
    const Mat4 toView = painter.GetCamera().ViewMatrix() * toWorld;
    const Mat4 toClipSpace = painter.GetCamera().ProjectionMatrix() * toView;
    std::vector<const Chunk*> seen;
    for (Chunk& chunk : m_chunks) {
        if (chunk.isStale) _Rebuild(chunk);
        if (chunk.mesh.GetBounds().IsInView(toClipSpace)) seen.push_back(&chunk);
    }
    // Nearest first, so that what is covered is never shaded.
    std::ranges::stable_sort(
        seen, {}, [&](const Chunk* chunk) { return (toView * Vec4(chunk->mesh.GetBounds().Center(), 1)).z; });
    for (const Chunk* chunk : seen) painter.DrawMesh(chunk->mesh, 0, *chunk->material, toWorld);
}

std::size_t MergedMeshes::FaceKeyHash::operator()(const FaceKey& key) const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof(key)});
}

std::vector<MergedMeshes::Face> MergedMeshes::_SplitIntoFaces(const Geometry& geometry) {
    std::vector<Face> faces;
    std::map<Index, Index> placeInFace;
    for (std::size_t first = 0; first + 3 <= geometry.indices.size(); first += 3) {
        const auto triangle = std::span(geometry.indices).subspan(first, 3);
        const auto at = [&](int corner) { return geometry.vertices[triangle[corner]].position; };
        const Vec3 normal = Normalized(glm::cross(Normalized(at(1) - at(0)), Normalized(at(2) - at(0))));
        const bool isJoined = std::ranges::any_of(triangle, [&](Index index) { return placeInFace.contains(index); });
        // Slanted triangles never hide, so a run of them is kept together and goes on sharing its vertices.
        const Vec3 faceNormal = IsAlongAnAxis(normal) ? normal : Vec3(0);
        const bool continues =
            !faces.empty() && (faceNormal == Vec3(0) ? faces.back().normal == faceNormal
                                                     : isJoined && glm::dot(normal, faces.back().normal) > kCoplanar);
        if (!continues) {
            faces.push_back({.normal = faceNormal});
            placeInFace.clear();
        }
        Face& face = faces.back();
        for (const Index index : triangle) {
            const auto [place, isNew] = placeInFace.try_emplace(index, face.geometry.vertices.size());
            face.geometry.indices.push_back(place->second);
            if (isNew) face.Include(geometry.vertices[index]);
        }
    }
    return faces;
}

void MergedMeshes::Face::Include(const Vertex& vertex) {
    geometry.vertices.push_back(vertex);
    bounds.Include(vertex.position);
    center += (vertex.position - center) / float(geometry.vertices.size());
}

void MergedMeshes::_Rebuild(Chunk& chunk) {
    const TexturePtr picture = chunk.material->MainTexture();
    const bool canTile = !picture || picture->repeats;
    Geometry merged;
    Geometry placed;
    std::map<TileKind, std::vector<std::pair<IVec2, Tile>>> tiles;
    for (const Piece& piece : chunk.pieces) {
        placed.vertices.clear();
        placed.indices.clear();
        for (std::size_t i = 0; i < piece.faces->size(); ++i) {
            const Geometry& face = (*piece.faces)[i].geometry;
            if (!piece.isHidden[i]) placed.Append(face.vertices, face.indices);
        }
        Transform(placed.vertices, piece.matrix);
        for (Vertex& vertex : placed.vertices) vertex.color *= piece.tint;

        std::size_t vertex = 0;
        for (std::size_t i = 0; i < piece.faces->size(); ++i) {
            if (piece.isHidden[i]) continue;
            const Geometry& face = (*piece.faces)[i].geometry;
            const auto vertices = std::span(placed.vertices).subspan(vertex, face.vertices.size());
            vertex += face.vertices.size();
            const std::optional<Tile> tile = canTile ? AsTile(vertices, face.indices) : std::nullopt;
            if (!tile) {
                merged.Append(vertices, face.indices);
                continue;
            }
            const IVec2 place = GridPlace(*tile);
            tiles[KindOf(*tile, place)].emplace_back(place, *tile);
        }
    }
    for (auto& [_, kind] : tiles) LayRectangles(merged, kind);
    chunk.mesh.Set(std::move(merged));
    chunk.isStale = false;
}

void MergedMeshes::_AddPiece(MeshRenderer& renderer) {
    const Mat4 matrix = RelativeMatrix(renderer.Object(), Object());
    // A mirrored piece would show its inside.
    if (!(glm::determinant(matrix) > 0)) return;
    const auto [known, isNewMesh] = m_facesOfMesh.try_emplace(renderer.mesh);
    std::vector<Face>& faces = known->second;
    if (isNewMesh) faces = _SplitIntoFaces(renderer.mesh->GetGeometry());

    Chunk& chunk = _ChunkFor(renderer.SharedMaterial());
    chunk.pieces.push_back({renderer, &faces, matrix, renderer.tint, std::vector<bool>(faces.size())});
    chunk.indexCount += renderer.mesh->GetGeometry().indices.size();
    chunk.isStale = true;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (faces[face].normal != Vec3(0)) _HideOrOpen({&chunk, chunk.pieces.size() - 1, face});
    }
    renderer.SetEnabled(false);
}

MergedMeshes::Chunk& MergedMeshes::_ChunkFor(const MaterialPtr& material) {
    Chunk*& chunk = m_fillingChunks[material.get()];
    if (!chunk || chunk->indexCount >= kIndicesPerChunk) {
        chunk = &m_chunks.emplace_back();
        chunk->material = material;
    }
    return *chunk;
}

void MergedMeshes::_HideOrOpen(const OpenFace& added) {
    const Piece& piece = added.chunk->pieces[added.piece];
    const Face& face = (*piece.faces)[added.face];
    const glm::ivec3 center = Rounded(piece.matrix * Vec4(face.center, 1));
    const glm::ivec3 size = Rounded(face.bounds.Transformed(piece.matrix).Size());
    const Vec3 normal = Normalized(glm::mat3(piece.matrix) * face.normal);

    const auto facing = m_openFaces.find({center, size, Rounded(-normal)});
    if (facing == m_openFaces.end()) {
        m_openFaces.try_emplace({center, size, Rounded(normal)}, added);
        return;
    }
    for (const OpenFace& covered : {added, facing->second}) {
        covered.chunk->pieces[covered.piece].isHidden[covered.face] = true;
        covered.chunk->isStale = true;
    }
    m_openFaces.erase(facing);
}

}  // namespace yard
