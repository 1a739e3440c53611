#include "engine/render/shapes/MergedMeshes.h"

#include <algorithm>
#include <string_view>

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
    Geometry merged;
    for (const Piece& piece : chunk.pieces) {
        const std::size_t first = merged.vertices.size();
        for (std::size_t i = 0; i < piece.faces->size(); ++i) {
            const Geometry& face = (*piece.faces)[i].geometry;
            if (!piece.isHidden[i]) merged.Append(face.vertices, face.indices);
        }
        const auto added = std::span(merged.vertices).subspan(first);
        Transform(added, piece.matrix);
        for (Vertex& vertex : added) vertex.color *= piece.tint;
    }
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
