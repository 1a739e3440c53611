#include "engine/render/gl/GlResources.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace yard {
namespace {

/// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;
/// Smaller copies would smear an atlas's sprites into each other.
constexpr int kLastMipLevel = 3;
/// A picture goes to the device this many rows at a time, so that no second whole copy of a large atlas is held.
constexpr int kRowsAtATime = 64;

void DescribeAttribute(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// Filtering straight alpha would pull the colour of invisible pixels into the edges.
void Premultiply(std::span<const Pixel> straight, std::vector<Pixel>& pixels) {
    pixels.assign(straight.begin(), straight.end());
    const auto scale = [](std::uint8_t& channel, int alpha) { channel = (channel * alpha + 127) / 255; };
    for (Pixel& pixel : pixels) {
        scale(pixel.r, pixel.a);
        scale(pixel.g, pixel.a);
        scale(pixel.b, pixel.a);
    }
}

/// Halves a picture by averaging each block of two by two; an odd last row or column joins the block beside it.
std::vector<Pixel> HalfSize(const std::vector<Pixel>& pixels, IVec2 size, IVec2 half) {
    std::vector<Pixel> smaller(std::size_t(half.x) * half.y);
    for (int y = 0; y < half.y; ++y) {
        const int y0 = std::min(2 * y, size.y - 1);
        const int y1 = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            const int x0 = std::min(2 * x, size.x - 1);
            const int x1 = std::min(2 * x + 1, size.x - 1);
            const auto at = [&](int px, int py) { return glm::uvec4(pixels[std::size_t(py) * size.x + px]); };
            const glm::uvec4 sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
            smaller[std::size_t(y) * half.x + x] = Pixel((sum + 2u) / 4u);
        }
    }
    return smaller;
}

/// Sends rows `y` to `y + rows` of the full-size picture premultiplied, and leaves them in `strip`.
void SendRows(const Texture& texture, int y, int rows, std::vector<Pixel>& strip) {
    const int width = texture.Width();
    Premultiply(texture.Pixels().subspan(std::size_t(y) * width, std::size_t(rows) * width), strip);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
}

/// Sends the full-size picture premultiplied, a strip at a time, and answers its half-size copy when it has mipmaps.
std::vector<Pixel> UploadFullSize(const Texture& texture) {
    const IVec2 size = texture.Size();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::vector<Pixel> half;
    if (texture.Pixels().empty()) return half;

    const IVec2 halfSize = glm::max(size / 2, 1);
    std::vector<Pixel> strip;
    for (int y = 0; y < size.y; y += kRowsAtATime) {
        const int rows = std::min(kRowsAtATime, size.y - y);
        SendRows(texture, y, rows, strip);
        if (!texture.hasMipmaps) continue;
        // Strips have an even number of rows but the last, so their halves join up as those of the whole would.
        const int halfRows = y + rows == size.y ? halfSize.y - y / 2 : rows / 2;
        const std::vector<Pixel> halved = HalfSize(strip, {size.x, rows}, {halfSize.x, halfRows});
        half.insert(half.end(), halved.begin(), halved.end());
    }
    return half;
}

/// The smaller copies are made here rather than by the device: the software renderer compiles a program for that on
/// first use, which cost a frame of up to 80 ms in the middle of play.
void UploadTexture(const Texture& texture) {
    std::vector<Pixel> pixels = UploadFullSize(texture);
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    IVec2 size = texture.Size();
    int level = 0;
    for (; texture.hasMipmaps && !pixels.empty() && level < kLastMipLevel && size != IVec2(1); ++level) {
        if (level > 0) {
            const IVec2 half = glm::max(size / 2, 1);
            pixels = HalfSize(pixels, size, half);
        }
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, level + 1, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

/// A picture that changes a band of rows at a time, as a glyph page does, sends that band alone.
void UpdateTexture(const Texture& texture, std::optional<int> sentRevision) {
    const std::optional<IVec2> changed =
        sentRevision && !texture.hasMipmaps ? texture.RowsChangedSince(*sentRevision) : std::nullopt;
    if (!changed || texture.Pixels().empty()) return UploadTexture(texture);
    std::vector<Pixel> strip;
    for (int y = changed->x; y < changed->y; y += kRowsAtATime) {
        SendRows(texture, y, std::min(kRowsAtATime, changed->y - y), strip);
    }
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
    if (copy.revision != texture.Revision()) UpdateTexture(texture, copy.revision);
    copy.revision = texture.Revision();
    return copy.name;
}

void GlResources::Bind(const Mesh& mesh) {
    MeshCopy& copy = m_meshes.Of(mesh);
    if (copy.revision != mesh.Revision()) copy.geometry.Upload(mesh.GetGeometry(), GL_STATIC_DRAW);
    copy.revision = mesh.Revision();
    copy.geometry.Bind();
}

GLuint GlResources::BindTarget(const RenderTexture& target, Companion companion) {
    if (companion == Companion::DepthReadable) {
        const GLuint drawn = _Readable(target).drawn;
        glBindFramebuffer(GL_FRAMEBUFFER, drawn);
        return drawn;
    }
    const bool isMultisampled = companion == Companion::Multisampled;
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

void GlResources::BindForReading(const RenderTexture& target) {
    const ReadableTarget& readable = _Readable(target);
    const IVec2 size = target.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readable.drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readable.copy);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, readable.color);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, readable.depth);
}

GlResources::ReadableTarget& GlResources::_Readable(const RenderTexture& target) {
    std::optional<ReadableTarget>& readable = m_textures.Of(target).readableTarget;
    if (readable) return *readable;

    readable.emplace();
    const IVec2 size = target.Size();
    const auto makeTexture = [&](GLuint texture, GLenum format, GLint filter) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    };
    makeTexture(readable->color, GL_RGBA8, GL_LINEAR);
    // Depth can only be read texel by texel.
    makeTexture(readable->depth, GL_DEPTH_COMPONENT24, GL_NEAREST);
    const GLuint targetColor = Bind(target);
    glBindFramebuffer(GL_FRAMEBUFFER, readable->drawn);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetColor, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, readable->depth, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, readable->copy);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, readable->color, 0);
    return *readable;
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
