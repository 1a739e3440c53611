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

class GlResources {
public:
    /// Binds to the active texture unit.
    GLuint Bind(const Texture& texture);
    void Bind(const Mesh& mesh);
    /// Binds the framebuffer that draws into `target`, or its multisampled companion.
    GLuint BindTarget(const RenderTexture& target, bool isMultisampled = false);
    const GlProgram& Program(const Shader& shader, GlProgram::Variant variant);
    void FreeOrphans();

private:
    struct Target {
        FramebufferName framebuffer;
        RenderbufferName color;
        RenderbufferName depth;
    };

    struct TextureCopy {
        TextureName name;
        std::optional<int> revision;
        std::optional<Target> plainTarget;
        std::optional<Target> multisampledTarget;
    };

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
