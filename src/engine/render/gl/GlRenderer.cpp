/*
 * Draws the cameras one after another into their target textures or a shared picture, which
 * Present then copies to the window. For each camera the backdrop is filled in, the drawables
 * record calls into the one painter, and _DrawCalls replays them; the painter is begun anew for
 * each of these uses, so a recording must be drawn before the next begins. Edges are smoothed by
 * resolving a multisampled companion or by a filter over the finished image. An image effect gets
 * the scene as a texture and paints the target from it. Draw must have run before Present or
 * ReadPicture, because it creates the picture.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cctype>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/system/Error.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
/// A software renderer starts to fill pixels only at a flush. Handing it the triangles in batches lets its threads fill
/// while the next batch is set up; smaller batches made frames slower, since each flush also stores every pixel.
constexpr std::size_t kTrianglesPerFlush = 20'000;

void Enable(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

// A clear obeys the depth mask, which see-through calls leave off, so the mask is opened first.
// The colour is multiplied by its alpha to match the blending: red 1 at alpha 0.5 is stored as
// 0.5.
void Clear(GLbitfield buffers, Color color = Color(0)) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

// Leaves both framebuffers bound. OpenGL ES resolves a multisampled source only between equal
// rectangles, so such a copy has to keep the corner at zero.
void CopyPixels(GLuint from, GLuint to, IVec2 size, IVec2 corner = {0, 0}) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const IVec2 end = corner + size;
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void EnsureSize(std::shared_ptr<RenderTexture>& texture, IVec2 size) {
    if (!texture || texture->Size() != size) texture = std::make_shared<RenderTexture>(size);
}

// Meshes test depth even as overlays. _DrawScene uses the same rule to decide on clearing the
// depth, so the two cannot disagree.
bool TestsDepth(const Painter::Call& call, const Material& material) {
    return material.testsDepth && (call.mesh || !call.state.isOverlay);
}

void SetRasterState(const Painter::Call& call, const Material& material) {
    const bool isOpaque = material.blend == Blend::Opaque;
    // An opaque material blends as well once its tint is see-through, and goes on writing depth.
    Enable(GL_BLEND, !isOpaque || call.tint.a < 1);
    if (material.blend == Blend::Additive) {
        // Adds the colour and leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    Enable(GL_DEPTH_TEST, TestsDepth(call, material));
    glDepthMask(isOpaque);
    Enable(GL_CULL_FACE, call.mesh && !material.isTwoSided);
    // A mirroring matrix, such as a scale of (-1, 1, 1), reverses the winding of the triangles;
    // without the switch, culling would remove the front faces.
    const bool isMirrored = glm::determinant(glm::mat3(call.matrix)) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

/// Mesa's software renderers and the like, by the names they give.
bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string lower = name ? name : "";
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"};
    return std::ranges::any_of(kSoftware, [&](std::string_view word) { return lower.find(word) != lower.npos; });
}

/// The depth at which the distance measure that changes evenly across a flat face is zero: 1 / distance under
/// perspective, the distance in an orthographic view.
float DepthPole(const Camera& camera) {
    // With planes at 1 and 101, perspective gives 1.01, just beyond the far plane, and an
    // orthographic view gives -0.01, just before the near one.
    const float near = camera.nearPlane, far = camera.farPlane;
    return camera.isOrthographic ? -near / (far - near) : far / (far - near);
}

}  // namespace

GlRenderer::GlRenderer()
    : smoothing(IsSoftwareRenderer() ? EdgeSmoothing::EdgeFilter : EdgeSmoothing::Multisampling),
      m_edgeFinder(Shader::Find("EdgeFind")),
      m_edgeBlender(Shader::Find("EdgeBlend")) {
    if (!m_edgeFinder || !m_edgeBlender) throw FatalError("the shaders of the edge filter are missing");
    // Something drawn later at an equal depth still shows. _FilterEdges changes this function and
    // has to put it back.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    const std::array<Vertex, 4> corners = QuadCorners(kUnitRect, kUnitRect, kWhite);
    m_fullQuad.Upload({{corners.begin(), corners.end()}, {kQuadIndices.begin(), kQuadIndices.end()}}, GL_STATIC_DRAW);
}

void GlRenderer::Draw(IVec2 pixelSize) {
    // The lower limit of 1 keeps the picture valid when the window has no area.
    EnsureSize(m_picture, glm::clamp(pixelSize, 1, RenderTexture::kMaxSize));
    Service<ScreenState>().pixelsPerPoint = float(m_picture->Height()) / float(Screen::Height());
    m_resources.FreeOrphans();
    const std::vector<Camera*> cameras = Camera::All();

    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->targetTexture; });
    // The first camera on the picture normally covers it with its backdrop. The picture is cleared
    // here when there is no such camera, when that camera keeps what is there, or when its
    // backdrop goes to the effect's source instead.
    if (first == cameras.end() || (*first)->backdrop == Backdrop::Keep || (*first)->imageEffect) {
        m_resources.BindTarget(*m_picture);
        Clear(GL_COLOR_BUFFER_BIT, kBlack);
    }
    for (const Camera* camera : cameras)
        _DrawCamera(*camera, camera->targetTexture ? *camera->targetTexture : *m_picture);
}

void GlRenderer::Present(IVec2 corner, IVec2 windowSize) {
    const GLuint picture = m_resources.BindTarget(*m_picture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Blackens the border that the picture does not cover; a picture of the window's size needs
    // none.
    if (windowSize != m_picture->Size()) Clear(GL_COLOR_BUFFER_BIT, kBlack);
    CopyPixels(picture, 0, m_picture->Size(), corner);
}

TexturePtr GlRenderer::ReadPicture() {
    auto picture = std::make_shared<Texture>(m_picture->Size());
    const std::span<Pixel> pixels = picture->EditPixels();
    m_resources.BindTarget(*m_picture);
    glReadPixels(0, 0, picture->Width(), picture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending can leave the picture partly see-through, so the alpha is made full.
    for (Pixel& pixel : pixels) pixel.a = 255;
    return picture;
}

void GlRenderer::_DrawCamera(const Camera& camera, const RenderTexture& target) {
    if (!camera.imageEffect) return _DrawScene(camera, target);

    EnsureSize(m_effectSource, target.Size());
    m_resources.BindTarget(*m_effectSource);
    // The source is shared and may still hold an earlier image, and a kept backdrop would not
    // cover it.
    if (camera.backdrop == Backdrop::Keep) Clear(GL_COLOR_BUFFER_BIT);
    _DrawScene(camera, *m_effectSource);

    m_painter.Begin(camera);
    m_painter.state.isOverlay = true;
    Guarded([&] { camera.imageEffect(m_effectSource, m_painter); });
    // The effect has just recorded its calls; they are drawn after the target is bound again.
    m_resources.BindTarget(target);
    _DrawInUnitSpace(target.Size());
}

void GlRenderer::_DrawScene(const Camera& camera, const RenderTexture& target) {
    const Companion companion = _CompanionOf(camera);
    const GLuint drawn = m_resources.BindTarget(target, companion);
    // The backdrop may use the painter itself, so it has to be drawn before the scene is recorded.
    _DrawBackdrop(camera, target.Size());

    m_painter.Begin(camera);
    Drawable::PaintAll(m_painter);
    const auto needsDepth = [this](const Painter::Call& call) {
        return TestsDepth(call, call.material ? *call.material : *m_plain);
    };
    // The calls are known by now, so a scene in which nothing tests depth goes without the clear.
    if (std::ranges::any_of(m_painter.Calls(), needsDepth)) Clear(GL_DEPTH_BUFFER_BIT);
    _DrawCalls({target.Size(), camera.ViewMatrix(), camera.ProjectionMatrix()});
    // What this camera drew is filled in while the next is set up.
    _HandOn(kTrianglesPerFlush);
    if (companion == Companion::Multisampled) CopyPixels(drawn, m_resources.BindTarget(target), target.Size());
    if (companion == Companion::DepthReadable) _FilterEdges(camera, target);
}

Companion GlRenderer::_CompanionOf(const Camera& camera) const {
    // A kept backdrop rules out smoothing: resolving the multisampled companion would overwrite
    // the whole target, including the pixels to be kept.
    if (!allowsSmoothing || !camera.smoothsEdges || camera.backdrop == Backdrop::Keep) return Companion::None;
    return smoothing == EdgeSmoothing::Multisampling ? Companion::Multisampled : Companion::DepthReadable;
}

void GlRenderer::_FilterEdges(const Camera& camera, const RenderTexture& target) {
    const GlProgram& finder = m_resources.Program(*m_edgeFinder, {.hasTexture = true});
    const GlProgram& blender = m_resources.Program(*m_edgeBlender, {.hasTexture = true});
    if (!finder.IsUsable() || !blender.IsUsable()) return;

    // A target bound for the first time binds its texture to the active unit, so it is made before the reading.
    m_resources.BindTarget(target);
    m_resources.BindForReading(target);
    m_resources.BindTarget(target);
    glViewport(0, 0, target.Width(), target.Height());
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    // The pixels on edges are marked in the target's own depth, so that a software renderer blends those alone:
    // pixels that fail the depth test are never shaded, while those thrown away by a shader cost all the same.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Clear(GL_DEPTH_BUFFER_BIT);
    // OpenGL writes depth only while the test is on, so marking needs it enabled even though
    // GL_ALWAYS lets everything pass.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    _DrawFullQuad(finder, camera);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    // The quad lies at 0.5 and the cleared depth is 1. A marked pixel holds 0.5 and passes, while
    // 0.5 against 1 fails, so the blender runs on marked pixels alone.
    glDepthFunc(GL_GEQUAL);
    _DrawFullQuad(blender, camera);
    glDepthFunc(GL_LEQUAL);
}

/// Its depth lies halfway, nearer than what is cleared.
void GlRenderer::_DrawFullQuad(const GlProgram& program, const Camera& camera) {
    program.Use();
    program.Set("u_projection", glm::ortho(0.0f, 1.0f, 0.0f, 1.0f));
    program.Set("u_modelView", Mat4(1));
    program.Set("u_depthPole", DepthPole(camera));
    program.Set("_MainTex", 0);
    program.Set("_DepthTex", 1);
    m_fullQuad.Bind();
    glDrawElements(GL_TRIANGLES, kQuadIndices.size(), GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::_DrawBackdrop(const Camera& camera, IVec2 size) {
    if (camera.backdrop == Backdrop::Solid) Clear(GL_COLOR_BUFFER_BIT, camera.backgroundColor);
    if (camera.backdrop != Backdrop::Sky) return;

    std::array<Vertex, 4> corners = QuadCorners(kUnitRect, kUnitRect, kWhite);
    // The corners at uv.y 0 take backgroundColor and those at 1 take skyColor, and the colours
    // between them are interpolated.
    for (Vertex& corner : corners) corner.color = glm::mix(camera.backgroundColor, camera.skyColor, corner.uv.y);
    m_painter.Begin(camera);
    // As an overlay the sky tests no depth, which has not been cleared yet at this point.
    m_painter.state.isOverlay = true;
    m_painter.Quads(corners, nullptr, m_sky.get());
    _DrawInUnitSpace(size);
}

void GlRenderer::_DrawInUnitSpace(IVec2 size) {
    _DrawCalls({size, Mat4(1), glm::ortho(0.0f, 1.0f, 0.0f, 1.0f)});
}

// Uploads the painted geometry once and draws ranges of it, or of a call's own mesh. Neighbouring
// calls with the same material and texture share one setup, while matrices, tint, raster state and
// clip are set for each call.
void GlRenderer::_DrawCalls(const Pass& pass) {
    glViewport(0, 0, pass.size.x, pass.size.y);
    m_painted.Upload(m_painter.GetGeometry(), GL_STREAM_DRAW);
    const Painter::Call* last = nullptr;
    const GlProgram* program = nullptr;
    for (const Painter::Call& call : m_painter.Calls()) {
        const Material& material = call.material ? *call.material : *m_plain;
        if (!last || last->material != call.material || last->texture != call.texture) {
            program = _UseMaterial(material, call.texture, pass);
        }
        // Remembered even without a usable program, so that a run of calls with the same broken
        // material is skipped without trying it again.
        last = &call;
        if (!program) continue;

        const Mat4 modelView = pass.view * call.matrix;
        program->Set("u_modelView", modelView);
        program->Set("u_normalMatrix", NormalMatrix(modelView));
        program->Set("u_tint", call.tint);
        SetRasterState(call, material);
        _SetClip(call.state.clip, pass);
        call.mesh ? m_resources.Bind(*call.mesh) : m_painted.Bind();
        glDrawElements(GL_TRIANGLES, call.range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(call.range.first * sizeof(Index)));
        _HandOn(call.range.count / 3);
    }
    // Clears and copies obey the scissor too, so a clip left on would cut the next ones short.
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::_HandOn(std::size_t triangles) {
    // The count runs on across passes and cameras. At 15,000 a call of 6,000 triangles causes a
    // flush, and the count restarts at zero.
    m_trianglesUnflushed += triangles;
    if (m_trianglesUnflushed < kTrianglesPerFlush) return;
    glFlush();
    m_trianglesUnflushed = 0;
}

const GlProgram* GlRenderer::_UseMaterial(const Material& material, const Texture* texture, const Pass& pass) {
    // The call's texture wins over the material's. The choice comes before the program is picked,
    // since it decides the variant.
    if (!texture) texture = material.MainTexture().get();
    const GlProgram& program = m_resources.Program(
        material.GetShader(), {.hasTexture = texture != nullptr, .hasFog = m_painter.GetCamera().lighting.fog.a > 0});
    if (!program.IsUsable()) return nullptr;
    program.Use();
    _SetCamera(program, pass);

    int unit = 0;
    const auto bind = [&](std::string_view property, const Texture* bound) {
        glActiveTexture(GL_TEXTURE0 + unit);
        // Binding acts on the active unit, so the unit is chosen first. A missing texture is
        // replaced by m_white, so the sampler does not read one left by an earlier call.
        m_resources.Bind(bound ? *bound : m_white);
        program.Set(property, unit++);
    };
    bind("_MainTex", texture);
    for (const Shader::Property& property : material.GetShader().Properties()) {
        switch (property.type) {
            case Shader::Type::Float: program.Set(property.name, material.GetFloat(property.name)); break;
            case Shader::Type::Vector: program.Set(property.name, material.GetVector(property.name)); break;
            case Shader::Type::Texture: bind(property.name, material.GetTexture(property.name).get()); break;
        }
    }
    return &program;
}

// Uniforms belong to a program, so the camera's values are set again with each material. The
// program must already be in use.
void GlRenderer::_SetCamera(const GlProgram& program, const Pass& pass) const {
    const Lighting& lighting = m_painter.GetCamera().lighting;
    program.Set("u_projection", pass.projection);
    program.Set("u_time", Time::RealNow());
    program.Set("u_toLight", Normalized(lighting.direction));
    program.Set("u_up", Vec3(pass.view * Vec4(kUp, 0)));
    program.Set("u_light", Vec3(lighting.light));
    program.Set("u_sky", Vec3(lighting.sky));
    program.Set("u_ground", Vec3(lighting.ground));
    program.Set("u_fog", lighting.fog);
    program.Set("u_fogRange", Vec2(lighting.fogStart, lighting.fogEnd));
}

void GlRenderer::_SetClip(const std::optional<Rect>& clip, const Pass& pass) const {
    Enable(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixels = [&](Vec2 point) {
        // Goes from the camera's pixels to the target's. With a camera 800 wide and a target 1600
        // wide, a clip from 200 to 1000 becomes 400 to 1600, its far edge held at the border.
        return IVec2(glm::round(glm::clamp(point / m_painter.GetCamera().PixelSize(), 0.0f, 1.0f) * Vec2(pass.size)));
    };
    const IVec2 corner = toPixels(clip->min);
    // Rounding the edges and not the size lets touching clips meet without a gap. An inverted clip
    // becomes empty, as glScissor rejects negative sizes.
    const IVec2 size = glm::max(toPixels(clip->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace yard
