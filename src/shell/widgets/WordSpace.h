// Adds space between the letters of the label on its object, line by line, keeping the label's alignment.
#pragma once

#include "engine/ui/Text.h"

namespace yard {

class WordSpace : public TextMeshModifier {
public:
    explicit WordSpace(float spacing = 1) : Spacing(spacing) {}

    void ModifyMesh(std::span<Vertex> vertices) override;

    float Spacing;
};

}  // namespace yard
