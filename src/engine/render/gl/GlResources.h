// The graphics device's copies of textures, meshes and shaders: made on first use, freed after their originals.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"

namespace yard {

class GlGeometry {
public:
    GlGeometry();
    void Upload(const Geometry& geometry, GLenum usage);
    void Bind() const { glBindVertexArray(m_layout); }

private:
    VertexArrayName m_layout;
    BufferName m_vertices;
    BufferName m_indices;
};

/// What a camera draws into, when not straight into its target.
enum class Companion {
    None,
    /// Four samples a pixel, resolved into the target by a copy.
    Multisampled,
    /// The target's own colour with a depth texture, both of which a later pass can read.
    DepthReadable,
};

class GlResources {
public:
    /// Binds to the active texture unit.
    GLuint Bind(const Texture& texture);
    void Bind(const Mesh& mesh);
    /// Binds the framebuffer that draws into `target`, or into its companion.
    GLuint BindTarget(const RenderTexture& target, Companion companion = Companion::None);
    /// Copies the colour of `target` aside and binds that copy and the depth of its depth-readable companion to
    /// texture units 0 and 1, so that a pass can read them while it draws into `target`.
    void BindForReading(const RenderTexture& target);
    const GlProgram& Program(const Shader& shader, GlProgram::Variant variant);
    void FreeOrphans();

private:
    struct Target {
        FramebufferName framebuffer;
        RenderbufferName color;
        RenderbufferName depth;
    };

    struct ReadableTarget {
        /// Into the target's colour and `depth`.
        FramebufferName drawn;
        /// Into `color`.
        FramebufferName copy;
        TextureName color;
        TextureName depth;
    };

    struct TextureCopy {
        TextureName name;
        std::optional<int> revision;
        std::optional<Target> plainTarget;
        std::optional<Target> multisampledTarget;
        std::optional<ReadableTarget> readableTarget;
    };

    ReadableTarget& _Readable(const RenderTexture& target);

    struct MeshCopy {
        GlGeometry geometry;
        std::optional<int> revision;
    };

    template <class Copy>
    class Cache {
    public:
        Copy& Of(const Tracked& original) {
            Entry& entry = m_entries[&original];
            // Another life at the same address is another original.
            if (entry.life != original.Life()) entry = {original.Life(), std::make_unique<Copy>()};
            return *entry.copy;
        }

        void FreeOrphans() {
            std::erase_if(m_entries, [](const auto& entry) { return !entry.second.life.IsAlive(); });
        }

    private:
        struct Entry {
            Lifetime life;
            std::unique_ptr<Copy> copy;
        };

        std::map<const Tracked*, Entry> m_entries;
    };

    Cache<TextureCopy> m_textures;
    Cache<MeshCopy> m_meshes;
    Cache<std::map<GlProgram::Variant, GlProgram>> m_programs;
};

}  // namespace yard
