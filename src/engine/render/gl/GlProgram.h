// A shader compiled for the graphics device.
#pragma once

#include <GLES3/gl3.h>

#include <compare>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Shader.h"

namespace yard {

class GlProgram {
public:
    /// What a call does not need is compiled out, because a software renderer pays for it at every pixel.
    struct Variant {
        bool hasTexture = false;
        bool hasFog = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// A shader that does not compile is a logged error, and its program is not usable.
    GlProgram(const Shader& shader, Variant variant);
    ~GlProgram() { glDeleteProgram(m_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool IsUsable() const { return m_isUsable; }
    void Use() const { glUseProgram(m_name); }

    // For the program in use. A uniform that it lacks is ignored.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const glm::mat3& value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

private:
    void _Compile(GLenum stage, const std::string& source, const Shader& shader);
    GLint _Location(std::string_view uniform) const;

    GLuint m_name = glCreateProgram();
    bool m_isUsable = true;
    mutable std::map<std::string, GLint, std::less<>> m_locations;
};

}  // namespace yard
