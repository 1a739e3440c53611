// A file of assets/shaders/, with the properties it declares. Common.glsl there says how to write one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/scene/Ref.h"
#include "engine/system/Math.h"

namespace yard {

enum class Blend { Opaque, Alpha, Additive };

class Shader : public Asset, public Tracked {
public:
    enum class Type { Float, Vector, Texture };

    struct Property {
        std::string name;
        Type type;
        Vec4 fallback{0};
    };

    explicit Shader(std::string source);
    /// The last part of the name is the file: "Unlit/Wave" is Wave.glsl. Null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view shaderName);

    const std::string& Source() const { return m_source; }
    const std::vector<Property>& Properties() const { return m_properties; }
    const Property* FindProperty(std::string_view propertyName) const;
    Blend DefaultBlend() const { return m_blend; }

private:
    void _ReadLine(const std::string& line);

    std::string m_source;
    std::vector<Property> m_properties;
    Blend m_blend = Blend::Alpha;
};

}  // namespace yard
