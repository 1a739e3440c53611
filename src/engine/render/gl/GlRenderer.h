// Turns what the cameras paint into pixels. Lives inside one OpenGL context.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/gl/GlResources.h"

namespace yard {

class GlRenderer {
public:
    GlRenderer();

    /// Draws every camera; the game's screen is stretched over a picture of `pixelSize`.
    void Draw(IVec2 pixelSize);
    /// Copies the last picture to the window, with black around it.
    void Present(IVec2 corner, IVec2 windowSize);
    TexturePtr ReadPicture();

    /// False overrides every camera's `smoothsEdges`.
    bool allowsSmoothing = true;
    /// The edge filter on a software renderer, else multisampling.
    EdgeSmoothing smoothing;

private:
    /// One run of the painter's calls into the bound target.
    struct Pass {
        IVec2 size;
        Mat4 view;
        Mat4 projection;
    };

    void _DrawCamera(const Camera& camera, const RenderTexture& target);
    void _DrawScene(const Camera& camera, const RenderTexture& target);
    Companion _CompanionOf(const Camera& camera) const;
    /// Smooths the edges of shapes in what was drawn into `target` through its depth-readable companion.
    void _FilterEdges(const Camera& camera, const RenderTexture& target);
    void _DrawFullQuad(const GlProgram& program, const Camera& camera);
    void _DrawBackdrop(const Camera& camera, IVec2 size);
    void _DrawInUnitSpace(IVec2 size);
    void _DrawCalls(const Pass& pass);
    /// Counts the triangles drawn, and flushes once there are enough for a batch.
    void _HandOn(std::size_t triangles);
    const GlProgram* _UseMaterial(const Material& material, const Texture* texture, const Pass& pass);
    void _SetCamera(const GlProgram& program, const Pass& pass) const;
    void _SetClip(const std::optional<Rect>& clip, const Pass& pass) const;

    GlResources m_resources;
    GlGeometry m_painted;
    Painter m_painter;
    Texture m_white{{1, 1}, kWhite};
    MaterialPtr m_plain = Material::Make("Transparent");
    MaterialPtr m_sky = Material::Make("Unlit");
    std::shared_ptr<Shader> m_edgeFinder;
    std::shared_ptr<Shader> m_edgeBlender;
    GlGeometry m_fullQuad;
    std::shared_ptr<RenderTexture> m_picture;
    std::shared_ptr<RenderTexture> m_effectSource;
    std::size_t m_trianglesUnflushed = 0;
};

}  // namespace yard
