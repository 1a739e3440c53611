// A texture that a camera draws into. Its pixels live on the graphics device, until the last pointer to it is dropped.
#pragma once

#include "engine/render/Texture.h"

namespace yard {

class RenderTexture : public Texture {
public:
    /// The longest side that every supported device can take.
    static constexpr int kMaxSize = 4096;

    explicit RenderTexture(IVec2 size) : Texture(glm::min(size, kMaxSize), NoPixels()) {}
};

}  // namespace yard
