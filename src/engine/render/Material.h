// A shader with values for its properties, and how the result is laid over the picture.
#pragma once

#include <map>
#include <optional>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace yard {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material : public Asset {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::shared_ptr<Shader> shader);
    /// Throws an `Error` when there is no such shader. Built in: "Lit" (glossy), "Matte" (lit at the vertices, for
    /// large surfaces), "Unlit", "Transparent", and "Tinted" and "Additive", which have a "_TintColor".
    static MaterialPtr Make(std::string_view shaderName, Color color = kWhite, TexturePtr texture = nullptr);
    /// The one plain material of that shader, for all who need no values of their own.
    static MaterialPtr Shared(std::string_view shaderName);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *m_shader; }
    bool HasProperty(std::string_view property) const;

    // A value that was never set reads as the shader's default.
    Vec4 GetVector(std::string_view property) const;
    Color GetColor(std::string_view property = "_Color") const { return GetVector(property); }
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    TexturePtr GetTexture(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value) { m_values[std::string(property)] = value; }
    void SetColor(std::string_view property, Color color) { SetVector(property, color); }
    void SetColor(Color color) { SetVector("_Color", color); }
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    void SetTexture(std::string_view property, TexturePtr texture);

    /// The property "_MainTex". A sprite's or an image's own texture takes its place.
    TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

    /// Lower queues are drawn first; unless set, it follows `blend`.
    int RenderQueue() const { return m_queue.value_or(blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue); }
    void SetRenderQueue(int queue) { m_queue = queue; }

    Blend blend;
    /// False draws it over whatever stands in front.
    bool testsDepth = true;
    /// For meshes; sprites and interface quads always show both sides.
    bool isTwoSided = false;

private:
    std::shared_ptr<Shader> m_shader;
    std::map<std::string, Vec4, std::less<>> m_values;
    std::map<std::string, TexturePtr, std::less<>> m_textures;
    std::optional<int> m_queue;
};

}  // namespace yard
