/*
 * Stores a material's own values and textures by property name, with the shader's declared
 * defaults behind the values. Make builds a fresh material from a shader's name, and Shared hands
 * Make to the resource store under a key for that name.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/system/Error.h"

namespace yard {

Material::Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader)) {
    // Checks the member, as the parameter has been moved from. The other methods dereference
    // m_shader without a test and rely on this.
    if (!m_shader) throw Error("a material needs a shader");
    name = m_shader->name;
    blend = m_shader->DefaultBlend();
}

MaterialPtr Material::Make(std::string_view shaderName, Color color, TexturePtr texture) {
    auto shader = Shader::Find(shaderName);
    if (!shader) throw Error(fmt::format("there is no shader \"{}\"", shaderName));
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetColor(color);
    // Stores an entry even for a null texture, so HasProperty("_MainTex") is true for whatever
    // Make returns.
    material->SetMainTexture(std::move(texture));
    return material;
}

MaterialPtr Material::Shared(std::string_view shaderName) {
    return Resources::Shared<Material>(fmt::format("builtin/{}", shaderName),
                                       [shader = std::string(shaderName)] { return Make(shader); });
}

bool Material::HasProperty(std::string_view property) const {
    return m_values.contains(property) || m_textures.contains(property) || m_shader->FindProperty(property);
}

Vec4 Material::GetVector(std::string_view property) const {
    if (const auto found = m_values.find(property); found != m_values.end()) return found->second;
    const Shader::Property* declared = m_shader->FindProperty(property);
    // A property that is neither set nor declared reads as zero, without an error.
    return declared ? declared->fallback : Vec4(0);
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const auto found = m_textures.find(property);
    return found == m_textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    m_textures[std::string(property)] = std::move(texture);
}

}  // namespace yard
