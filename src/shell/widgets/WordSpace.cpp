#include "shell/widgets/WordSpace.h"

#include "engine/system/Log.h"
#include "engine/ui/text/Utf8.h"

namespace yard {
namespace {

constexpr std::size_t kCorners = 4;

/// How many spacings character `index` moves right. `slots` counts the line's characters and its line feed, and
/// is one more for a text of a single line.
float Shift(int index, int slots, float alignment) {
    if (alignment == Anchor::kLeft.x) return static_cast<float>(index);
    if (alignment == Anchor::kCenter.x) return static_cast<float>(index) - static_cast<float>(slots - 2) / 2;
    return static_cast<float>(index - slots + 2);
}

}  // namespace

void WordSpace::ModifyMesh(std::span<Vertex> vertices) {
    if (!IsRunning() || vertices.empty()) return;
    const Text* label = Object().Get<Text>();
    if (!label) return Log::Error("Missing Text component");

    const std::u32string text = DecodeUtf8(label->PlainText());
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(U'\n', start), text.size());
        const bool isOnlyLine = start == 0 && end == text.size();
        const int slots = static_cast<int>(end - start) + (isOnlyLine ? 2 : 1);
        for (std::size_t i = start * kCorners; i < std::min((end + 1) * kCorners, vertices.size()); ++i) {
            const int index = static_cast<int>(i / kCorners - start);
            vertices[i].position.x += Spacing * Shift(index, slots, label->Alignment().x);
        }
    }
}

}  // namespace yard
