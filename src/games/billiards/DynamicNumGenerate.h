// Builds the face of a billiards ball from one small picture per character of its value, and hands it to the
// ball's number material. Faces are kept per text for the whole run.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace yard {

class DynamicNumGenerate : public Component {
public:
    static constexpr int NUM_TEX_SIZE = 256;
    static constexpr int MaxH = 112;
    static constexpr char pathHead[] = "Common/2048Chars/{0}";
    static constexpr char SpecialChar_s = 's';
    static constexpr char SpecialChar_q = 'q';
    static constexpr char SpecialChar_Y = 'Y';
    static constexpr char SpecialChar_W = 'W';
    /// The shrink factor by the number of characters.
    static constexpr std::array<float, 5> ScaleArr = {1, 0.55f, 0.37f, 0.299f, 0.263f};

    /// Builds or fetches the face of `text`.
    void SetNumber(std::string text);
    /// Nothing before a face has been built.
    void SetScale(float scale);

    const std::string& number() const { return m_number; }
    const TexturePtr& dynamicNumTex() const { return m_dynamicNumTex; }
    /// Its own copy, taken at each build; null before the first.
    const MaterialPtr& material() const { return m_material; }

    /// The faces built so far, shared by every ball.
    static std::map<std::string, TexturePtr, std::less<>>& spriteCache();

private:
    void Generate();
    void LoadChar();
    void GenerateNumber();

    std::string m_number;
    std::vector<TexturePtr> m_loadedTexs;
    int m_sumTexWidth = 0;
    TexturePtr m_dynamicNumTex;
    MaterialPtr m_material;
};

}  // namespace yard
