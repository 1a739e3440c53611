// Owners of OpenGL's numbered objects.
#pragma once

#include <GLES3/gl3.h>

namespace yard {

// Creates one OpenGL name on construction and deletes it on destruction, so a context must be
// current at both moments.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &m_name); }
    ~GlName() { Delete(1, &m_name); }
    // Two owners would delete the same name twice. Declaring these also leaves the class without a
    // move.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using BufferName = GlName<glGenBuffers, glDeleteBuffers>;
using FramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = GlName<glGenTextures, glDeleteTextures>;
using VertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace yard
