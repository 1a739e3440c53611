// Draws thousands of standing objects as a few chunk meshes, without the faces that they press against each other.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace yard {

/// Lives on the root of the standing objects, which may itself still move. An addition rebuilds only the chunks that
/// it touches. Plain boxes merge best, since their faces meet whole; give them their bevel by a texture. Where that
/// texture repeats, a row of alike faces is laid as one, the picture repeated once a face.
class MergedMeshes : public Drawable {
public:
    /// Takes over the drawing of the opaque, single-material mesh renderers of `standing` and its active descendants,
    /// as they are now: it disables them, and later changes to them do not show.
    void Add(SceneObject& standing);
    /// Hands the drawing back to every renderer; do so before the objects move or return to a pool.
    void Clear();

    void Draw(Painter& painter) override;
    int RenderQueue() const override { return Material::kOpaqueQueue; }

protected:
    void OnDestroy() override { Clear(); }

private:
    /// A run of a mesh's triangles: one flat side that is square to an axis, or else slanted ones with a zero normal.
    struct Face {
        Geometry geometry;
        Bounds bounds;
        Vec3 center{0};
        Vec3 normal{0};

        void Include(const Vertex& vertex);
    };

    struct Piece {
        Ref<MeshRenderer> renderer;
        const std::vector<Face>* faces;
        Mat4 matrix;
        Color tint;
        std::vector<bool> isHidden;
    };

    struct Chunk {
        MaterialPtr material;
        std::vector<Piece> pieces;
        std::size_t indexCount = 0;
        Mesh mesh;
        bool isStale = true;
    };

    struct OpenFace {
        Chunk* chunk;
        std::size_t piece;
        std::size_t face;
    };

    /// A face's centre, size and normal, rounded so that faces which meet agree.
    using FaceKey = std::array<glm::ivec3, 3>;

    struct FaceKeyHash {
        std::size_t operator()(const FaceKey& key) const;
    };

    static std::vector<Face> _SplitIntoFaces(const Geometry& geometry);
    static void _Rebuild(Chunk& chunk);
    void _AddPiece(MeshRenderer& renderer);
    Chunk& _ChunkFor(const MaterialPtr& material);
    void _HideOrOpen(const OpenFace& added);

    std::deque<Chunk> m_chunks;
    std::map<const Material*, Chunk*> m_fillingChunks;
    std::map<MeshPtr, std::vector<Face>> m_facesOfMesh;
    std::unordered_map<FaceKey, OpenFace, FaceKeyHash> m_openFaces;
};

}  // namespace yard
