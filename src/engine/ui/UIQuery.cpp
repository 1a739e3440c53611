/*
 * Answers what can be hit and what can be read at present, from the items that all canvases hold.
 * Both queries walk the graphics from the top down and combine a graphic's own settings with the
 * clip, tint and hit state its item carries.
 */
#include "engine/ui/UIQuery.h"

#include <algorithm>

#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace yard {
namespace {

constexpr float kFaintestAlpha = 0.05f;
constexpr float kOpaqueAlpha = 0.95f;

std::vector<Canvas::Item> GraphicsTopFirst() {
    std::vector<Canvas::Item> items;
    for (const Canvas* canvas : Canvas::All()) {
        // The member pointer serves as the test: items with a null graphic are left out.
        std::ranges::copy_if(canvas->Items(), std::back_inserter(items), &Canvas::Item::graphic);
    }
    std::ranges::reverse(items);
    return items;
}

/// Absent where the item is clipped away or scaled to nothing.
std::optional<Vec2> LocalPoint(const Canvas::Item& item, Vec2 screenPoint) {
    const Vec3 scale = item.graphic->Object().WorldScale();
    if (scale.x == 0 || scale.y == 0 || (item.state.clip && !item.state.clip->Contains(screenPoint))) return {};
    return item.graphic->GetRect().ScreenToLocal(screenPoint);
}

bool Hides(const Canvas::Item& item, Vec2 screenPoint) {
    const std::optional<Vec2> point = LocalPoint(item, screenPoint);
    // A fully opaque graphic under a tint alpha of 0.9 does not count as hiding.
    return point && item.graphic->OpacityAt(*point) * item.state.tint.a >= kOpaqueAlpha;
}

}  // namespace

Graphic* GraphicAt(Vec2 screenPoint) {
    for (const Canvas::Item& item : GraphicsTopFirst()) {
        // Such a graphic is passed over, and the search goes on below it.
        if (!item.state.takesHits || !item.graphic->TakesHits()) continue;
        const std::optional<Vec2> point = LocalPoint(item, screenPoint);
        if (point && item.graphic->IsHitAt(*point)) return item.graphic;
    }
    return nullptr;
}

std::vector<Text*> VisibleTexts() {
    const std::vector<Canvas::Item> items = GraphicsTopFirst();
    std::vector<Text*> texts;
    for (auto item = items.begin(); item != items.end(); ++item) {
        auto* text = dynamic_cast<Text*>(item->graphic);
        if (!text || text->GetText().empty() || text->GetColor().a * item->state.tint.a < kFaintestAlpha) continue;
        // An item without a clip is limited by the screen alone.
        const Rect window = Intersection(Screen::Area(), item->state.clip.value_or(Screen::Area()));
        const Rect shown = Intersection(text->GetRect().ScreenBounds(), window);
        // Just the centre of the part on show is tested, so a text covered only at its edges still
        // counts as visible.
        const auto hidesIt = [&](const Canvas::Item& above) { return Hides(above, shown.Center()); };
        // The items before this one are those above it.
        if (!shown.IsEmpty() && std::none_of(items.begin(), item, hidesIt)) texts.push_back(text);
    }
    // Back to the canvases' order, lowest first.
    std::ranges::reverse(texts);
    return texts;
}

}  // namespace yard
