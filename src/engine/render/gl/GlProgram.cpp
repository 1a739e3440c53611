/*
 * Builds a program from the shared vertex shader and a material's fragment source, and sets its
 * uniforms. The constructor compiles both stages and links once; a failure is logged and leaves
 * the program unusable, while a missing file throws. Uniform locations are looked up on first use
 * and kept, which holds because the program is not linked again.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace yard {
namespace {

using InfoLog = std::array<char, 2048>;

std::string ReadShaderFile(std::string_view fileName) {
    const std::filesystem::path file = Files::AssetDir() / "shaders" / fileName;
    auto source = Files::Read(file);
    if (!source) throw FatalError(fmt::format("the shader {} is missing", file.string()));
    // The move is spelled out because the string inside the optional would otherwise be copied.
    return std::move(*source);
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, Variant variant) {
    // GLSL accepts the version directive only at the very start, so the defines and sources follow
    // it.
    std::string head = "#version 300 es\nprecision highp float;\n";
    if (variant.hasTexture) head += "#define HAS_TEXTURE\n";
    if (variant.hasFog) head += "#define HAS_FOG\n";
    _Compile(GL_VERTEX_SHADER, head + ReadShaderFile("Vertex.glsl"), shader);
    // Restarts the line count after the shared code, so that errors give line numbers within the
    // shader's own source.
    _Compile(GL_FRAGMENT_SHADER, head + ReadShaderFile("Common.glsl") + "#line 1\n" + shader.Source(), shader);
    if (!m_isUsable) return;

    glLinkProgram(m_name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    InfoLog log{};
    glGetProgramInfoLog(m_name, log.size(), nullptr, log.data());
    Log::Error("the shader {} does not link: {}", shader.name, log.data());
    m_isUsable = false;
}

// Samplers are set through this one too, with the texture unit as the value.
void GlProgram::Set(std::string_view uniform, int value) const {
    glUniform1i(_Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, float value) const {
    glUniform1f(_Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(_Location(uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(_Location(uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(_Location(uniform), 1, glm::value_ptr(value));
}

// No transposing is needed here or below, since glm stores matrices by columns as OpenGL does.
void GlProgram::Set(std::string_view uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(_Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(_Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::_Compile(GLenum stage, const std::string& source, const Shader& shader) {
    const GLuint compiled = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        InfoLog log{};
        glGetShaderInfoLog(compiled, log.size(), nullptr, log.data());
        Log::Error("the shader {} does not compile: {}", shader.name, log.data());
        m_isUsable = false;
    }
    glAttachShader(m_name, compiled);
    // The shader is just marked for deletion here; it lives on while attached to the program.
    glDeleteShader(compiled);
}

GLint GlProgram::_Location(std::string_view uniform) const {
    if (const auto found = m_locations.find(uniform); found != m_locations.end()) return found->second;
    // A view need not end in a zero, which OpenGL requires, hence the copy. A missing uniform is
    // stored as -1, a location that glUniform ignores.
    const std::string key(uniform);
    return m_locations[key] = glGetUniformLocation(m_name, key.c_str());
}

}  // namespace yard
