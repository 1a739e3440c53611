/*
 * Reads a shader's source line by line for its blend comment and its uniforms, whose names, types
 * and defaults become the property list. Find turns a shader name into a file path and loads it
 * through Resources.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/system/Files.h"

namespace yard {

Shader::Shader(std::string source) : m_source(std::move(source)) {
    // Every shader has this property, and a search by name meets it before any the source
    // declares.
    m_properties.push_back({"_Color", Type::Vector, kWhite});
    std::istringstream lines(m_source);
    for (std::string line; std::getline(lines, line);) _ReadLine(line);
}

std::shared_ptr<Shader> Shader::Find(std::string_view shaderName) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string path = "shaders/" + std::string(shaderName.substr(shaderName.rfind('/') + 1));
    return Resources::Shared<Shader>(path, [path]() -> std::shared_ptr<Shader> {
        const auto source = Files::Read(Files::AssetDir() / (path + ".glsl"));
        return source ? std::make_shared<Shader>(*source) : nullptr;
    });
}

const Shader::Property* Shader::FindProperty(std::string_view propertyName) const {
    const auto found = std::ranges::find(m_properties, propertyName, &Property::name);
    return found == m_properties.end() ? nullptr : &*found;
}

void Shader::_ReadLine(const std::string& line) {
    if (line == "// blend: opaque") m_blend = Blend::Opaque;
    if (line == "// blend: additive") m_blend = Blend::Additive;

    std::istringstream words(line);
    // Numbers in the source use a decimal point, whatever the program's global locale says.
    words.imbue(std::locale::classic());
    std::string keyword, type;
    Property property;
    words >> keyword >> type >> std::ws;
    if (keyword != "uniform" || !std::getline(words, property.name, ';')) return;

    property.type = type == "sampler2D" ? Type::Texture : type == "float" ? Type::Float : Type::Vector;
    // In `uniform vec4 _Tint; // = 1 0 0 1` the name ends at the semicolon and the numbers after
    // the equals sign become the fallback. With no equals sign, or fewer numbers, the other
    // components stay 0.
    words.ignore(std::ssize(line), '=');
    for (int i = 0; i < Vec4::length(); ++i) words >> property.fallback[i];
    m_properties.push_back(std::move(property));
}

}  // namespace yard
