// A label. It is rasterised for the size at which it is really drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextStyle.h"

namespace yard {

/// At first centred, unwrapped, reading colour markup, and free to stick out of its rectangle.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, float fontSize = 32);

    const std::string& GetText() const { return m_text; }
    Text& SetText(std::string_view text);
    /// As the player reads it: without markup.
    std::string PlainText() const;

    float FontSize() const { return m_format.fontSize; }
    Text& SetFontSize(float size);
    /// One of `Anchor`.
    Vec2 Alignment() const { return m_format.alignment; }
    Text& SetAlignment(Vec2 alignment);
    Text& SetWrap(bool wraps);
    Text& SetLineSpacing(float factor);
    Text& SetMarkup(bool hasMarkup);
    /// Shrinks the letters, down to that size, until the text stays inside the rectangle; absent, it never does.
    Text& SetShrinkToFit(std::optional<float> minFontSize);
    /// The rectangle follows the preferred size, so that a layout can place the label.
    Text& SetFitsContent(bool fitsWidth, bool fitsHeight = false);
    /// The widest that following the content makes it.
    Text& SetMaxWidth(float width);
    const TextStyle& Style() const { return m_style; }
    Text& SetOutline(Color color, float width);
    Text& SetShadow(Color color, Vec2 offset, float softness = 0);

    /// At the full font size, wrapped at the rectangle's width if it wraps.
    Vec2 PreferredSize() const;
    const TextLayout& GetLayout();
    /// Whether the letters, as drawn, stay inside the rectangle.
    bool StaysInside() { return IsInside(GetLayout(), GetRect().Size()); }
    /// For a mesh modifier whose settings changed.
    void MarkMeshDirty() { m_meshScale = 0; }

    void Paint(Painter& painter, Color tint) override;
    void OnResized() override { _Changed(); }

private:
    struct Quad {
        std::array<Vertex, 4> corners;
        TexturePtr page;
        bool takesOwnColor = false;
    };

    Text& _Changed();
    void _BuildMesh(float scale);
    void _AddLayer(const TextLayer& layer, float scale);

    std::string m_text;
    MarkedText m_marked;
    TextFormat m_format;
    TextStyle m_style;
    std::optional<float> m_minFontSize;
    std::optional<float> m_maxWidth;
    std::optional<TextLayout> m_layout;
    std::vector<Quad> m_quads;
    /// The pixels per unit that the quads were made for.
    float m_meshScale = 0;
    glm::bvec2 m_fitsContent{false};
    bool m_hasMarkup = true;
};

/// Base of components that move or recolour the letters of the text on their object.
class TextMeshModifier : public Component {
public:
    /// Four vertices for each character, spaces and line feeds too. Called for the shadow, outline and face in turn.
    virtual void ModifyMesh(std::span<Vertex> vertices) = 0;

protected:
    void OnEnable() override { _MarkDirty(); }
    void OnDisable() override { _MarkDirty(); }
    void _MarkDirty() const;
};

}  // namespace yard
