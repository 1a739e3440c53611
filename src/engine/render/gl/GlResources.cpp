#include "engine/render/gl/GlResources.h"

#include <cstddef>
#include <vector>

namespace yard {
namespace {

/// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;
/// Smaller copies would smear an atlas's sprites into each other.
constexpr int kLastMipLevel = 3;

void DescribeAttribute(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// Filtering straight alpha would pull the colour of invisible pixels into the edges.
std::vector<Pixel> Premultiplied(std::span<const Pixel> straight) {
    std::vector<Pixel> pixels(straight.begin(), straight.end());
    const auto scale = [](std::uint8_t& channel, int alpha) { channel = (channel * alpha + 127) / 255; };
    for (Pixel& pixel : pixels) {
        scale(pixel.r, pixel.a);
        scale(pixel.g, pixel.a);
        scale(pixel.b, pixel.a);
    }
    return pixels;
}

void UploadTexture(const Texture& texture) {
    const std::vector<Pixel> pixels = Premultiplied(texture.Pixels());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (texture.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

GlGeometry::GlGeometry() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    DescribeAttribute(0, Vec3::length(), offsetof(Vertex, position));
    DescribeAttribute(1, Vec2::length(), offsetof(Vertex, uv));
    DescribeAttribute(2, Color::length(), offsetof(Vertex, color));
    DescribeAttribute(3, Vec3::length(), offsetof(Vertex, normal));
}

void GlGeometry::Upload(const Geometry& geometry, GLenum usage) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(geometry.vertices).size_bytes(), geometry.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(geometry.indices).size_bytes(), geometry.indices.data(), usage);
}

GLuint GlResources::Bind(const Texture& texture) {
    TextureCopy& copy = m_textures.Of(texture);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision != texture.Revision()) UploadTexture(texture);
    copy.revision = texture.Revision();
    return copy.name;
}

void GlResources::Bind(const Mesh& mesh) {
    MeshCopy& copy = m_meshes.Of(mesh);
    if (copy.revision != mesh.Revision()) copy.geometry.Upload(mesh.GetGeometry(), GL_STATIC_DRAW);
    copy.revision = mesh.Revision();
    copy.geometry.Bind();
}

GLuint GlResources::BindTarget(const RenderTexture& target, bool isMultisampled) {
    TextureCopy& copy = m_textures.Of(target);
    std::optional<Target>& buffers = isMultisampled ? copy.multisampledTarget : copy.plainTarget;
    const bool isNew = !buffers;
    if (isNew) buffers.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, buffers->framebuffer);
    if (!isNew) return buffers->framebuffer;

    if (isMultisampled) {
        AttachStorage(buffers->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, target.Size(), kSamples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(target), 0);
    }
    AttachStorage(buffers->depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, target.Size(),
                  isMultisampled ? kSamples : 0);
    return buffers->framebuffer;
}

const GlProgram& GlResources::Program(const Shader& shader, GlProgram::Variant variant) {
    return m_programs.Of(shader).try_emplace(variant, shader, variant).first->second;
}

void GlResources::FreeOrphans() {
    m_textures.FreeOrphans();
    m_meshes.FreeOrphans();
    m_programs.FreeOrphans();
}

}  // namespace yard
