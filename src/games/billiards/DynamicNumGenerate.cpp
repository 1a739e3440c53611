/*
 * Turns a text into a square face texture and sets it on the ball's own material. Generate looks
 * in the shared cache first; on a miss LoadChar gathers the pictures and their summed width, and
 * GenerateNumber pastes them in a row, shrinks the row and centres it. LoadChar must run first, as
 * GenerateNumber reads what it leaves behind.
 */
#include "games/billiards/DynamicNumGenerate.h"

#include <fmt/format.h>

#include "core/io/CLog.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

/// Belongs to the running application, like every other cache.
struct FaceCache {
    std::map<std::string, TexturePtr, std::less<>> faces;
};

char TextureNameOf(char character) {
    if (character == DynamicNumGenerate::SpecialChar_s) return DynamicNumGenerate::SpecialChar_Y;
    if (character == DynamicNumGenerate::SpecialChar_q) return DynamicNumGenerate::SpecialChar_W;
    return character;
}

/// The table's factor for a short text; a longer text shrinks further, so that the line always fits the face.
float ShrinkFactor(std::size_t length, int lineWidth) {
    const auto& factors = DynamicNumGenerate::ScaleArr;
    const float factor = factors[std::clamp<std::size_t>(length, 1, factors.size()) - 1];
    const float widest = static_cast<float>(DynamicNumGenerate::NUM_TEX_SIZE) / static_cast<float>(lineWidth);
    return std::min(factor, widest);
}

TexturePtr Resampled(const Texture& line, IVec2 size) {
    // At least 1 by 1, since cutting the scaled size to whole pixels can bring it down to 0.
    auto scaled = std::make_shared<Texture>(glm::max(size, 1));
    const std::span<Pixel> pixels = scaled->EditPixels();
    for (int i = 0; i < scaled->Height(); ++i) {
        for (int j = 0; j < scaled->Width(); ++j) {
            const Vec2 uv{static_cast<float>(j) / static_cast<float>(scaled->Width()),
                          static_cast<float>(i) / static_cast<float>(scaled->Height())};
            pixels[std::size_t(i) * scaled->Width() + j] = ToPixel(line.GetBilinear(uv));
        }
    }
    return scaled;
}

}  // namespace

std::map<std::string, TexturePtr, std::less<>>& DynamicNumGenerate::spriteCache() {
    return Service<FaceCache>().faces;
}

void DynamicNumGenerate::SetNumber(std::string text) {
    m_number = std::move(text);
    Generate();
}

void DynamicNumGenerate::SetScale(float scale) {
    if (m_material) m_material->SetFloat("_Scale", scale);
}

void DynamicNumGenerate::Generate() {
    // An empty text leaves the former face and material in place.
    if (m_number.empty()) return;
    auto& cache = spriteCache();
    if (const auto known = cache.find(m_number); known != cache.end()) {
        // Balls with the same text share this texture, so it must not be painted on once it is
        // cached.
        m_dynamicNumTex = known->second;
    } else {
        LoadChar();
        GenerateNumber();
        cache.emplace(m_number, m_dynamicNumTex);
    }
    auto* renderer = Object().Get<MeshRenderer>();
    m_material = renderer && renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
    if (m_material) m_material->SetTexture("_NumberTex", m_dynamicNumTex);
}

void DynamicNumGenerate::LoadChar() {
    m_loadedTexs.clear();
    m_sumTexWidth = 0;
    for (const char character : m_number) {
        const std::string path = fmt::format(fmt::runtime(pathHead), std::string(1, TextureNameOf(character)));
        TexturePtr picture = Resources::Load<Texture>(path);
        if (!picture) {
            CLog::LogError(fmt::format("no picture of the character '{}' at {}", character, path));
            continue;
        }
        m_sumTexWidth += picture->Width();
        m_loadedTexs.push_back(std::move(picture));
    }
}

void DynamicNumGenerate::GenerateNumber() {
    m_dynamicNumTex = std::make_shared<Texture>(IVec2(NUM_TEX_SIZE));
    // With no picture loaded the new texture stays as it is, and ShrinkFactor never divides by 0.
    if (m_sumTexWidth == 0) return;

    // Paste leaves out whatever would fall outside, so a tall character is cut, never written past the line.
    Texture line({m_sumTexWidth, MaxH});
    int x = 0;
    for (const TexturePtr& picture : m_loadedTexs) {
        line.Paste(*picture, {x, 0});
        x += picture->Width();
    }
    const float factor = ShrinkFactor(m_number.size(), m_sumTexWidth);
    // Three characters 80 wide make a line of 240; the factor 0.37 gives 88 by 41, which is then
    // pasted at (84, 107).
    const IVec2 size{static_cast<int>(factor * static_cast<float>(m_sumTexWidth)), static_cast<int>(factor * MaxH)};
    const TexturePtr scaled = Resampled(line, size);
    m_dynamicNumTex->Paste(*scaled, (IVec2(NUM_TEX_SIZE) - scaled->Size()) >> 1);
}

}  // namespace yard
