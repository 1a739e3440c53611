/*
 * Gives the two merge games their common pieces: the text for a level's number, the dialog that
 * offers the plane, and the card for the home window. The dialog and the card are built under a
 * parent given by the caller, who gets back references to the parts it has to fill or listen to.
 * What differs between the games comes in as arguments, such as the function that draws a ball or
 * piece.
 */
#include "content/shared/MergeGameParts.h"

namespace yard {
namespace {

// Answers the tween rather than the mark, since that is what GameCard keeps.
ComponentTween& AddRecentMark(SceneObject& card) {
    SceneObject& mark = kit::Panel(card, "Recent", kit::TopLeft(84, -14), {140, 44}, kit::kCoral, 22);
    kit::Outlined(mark, "Text", "RECENT", {0, 1}, 26, kWhite, kit::Primary.textOutline);
    auto& swell = mark.Add<ScaleTween>();
    swell.to = Vec3(1.1f);
    swell.duration = 0.6f;
    swell.style = ComponentTween::Style::BackAndForth;
    return swell;
}

Text& AddFigure(SceneObject& card, std::string name, std::string_view icon, float y) {
    // The icon's name is made before the label takes the string by move; in the other order it
    // would be built from a moved-from name.
    kit::Icon(card, name + "Icon", icon, kit::Left(298, y), 44);
    return kit::AlignLeft(kit::Label(card, std::move(name), "0", kit::Left(328, y), 34, kit::kInk, 116));
}

}  // namespace

// Ten levels make one unit, as 2^10 is shown as 1K. The level must not be negative, and from 110
// on the unit lookup throws std::out_of_range.
std::string MergeNumberText(int level) {
    constexpr int kLastInFull = 13;
    constexpr std::string_view kUnits = "KMBTQEZYRW";
    if (level <= kLastInFull) return std::to_string(1 << level);
    // The remainder is taken before the shift. Level 14 gives 1 << 4 = 16 and unit 0, "16K"; level
    // 20 gives 1 << 0 = 1 and unit 1, "1M".
    return std::to_string(1 << level % 10) + kUnits.at(level / 10 - 1);
}

PlaneOfferCard PlaneOffer(SceneObject& root, const NumberPicture& picture, std::string_view promise) {
    SceneObject& card = kit::Dialog(root, {570, 660});
    kit::Title(card, "AIR SUPPORT");
    Button& close = kit::CloseButton(card, "Close", kit::TopRight(-14, -74));
    kit::Sunburst(card, {0, 110}, 440, Rgb(0x8fd3ff));
    kit::Bob(kit::Icon(card, "Plane", "Plane", {-84, 96}, 210).Object());
    // Levels 1 and 2 serve as sample targets, each with a reticle as its child, wider than the
    // picture: 128 against 88. The picture function is called here and must not be empty.
    for (const auto& [level, place] : {std::pair{1, Vec2(86, 180)}, std::pair{2, Vec2(146, 64)}}) {
        kit::Spin(kit::Icon(picture(card, level, place, 88), "Reticle", "2048Ball/Art/Reticle", {}, 128).Object(), 60);
    }
    kit::Paragraph(card, "Offer", promise, {0, -76}, {430, 100}, 36);
    return {close, kit::VideoButton(card, "Fly", "FLY", kit::Bottom(0, 116))};
}

GameCard HomeGameCard(SceneObject& parent, std::string name, std::string_view title, Color sceneColor,
                      kit::Place place) {
    SceneObject& card = kit::Card(parent, std::move(name), place, {640, 250}, kit::kCream);
    SceneObject& scene = kit::Panel(card, "Scene", kit::Left(136, 0), {240, 218}, sceneColor, 22);
    kit::AlignLeft(kit::Outlined(card, "Name", title, kit::Left(276, 76), 52, kit::kGold));
    SceneObject& details = kit::Node(card, "Details");
    // Only looks like a button and lets hits through, because the whole card is made the button
    // below.
    kit::ButtonLook(details, "Go", "PLAY", kit::Primary, kit::BottomRight(-102, 68), {164, 88})
        .Get<HitArea>()
        ->SetTakesHits(false);
    // Braced values are evaluated from left to right, so the order must match GameCard's fields,
    // and the mark is added to the card last.
    return {kit::MakeButton(card),
            scene,
            details,
            kit::AlignLeft(kit::Label(details, "Level", "LEVEL 1", kit::Left(278, 22), 30, kit::kSoftInk)),
            AddFigure(details, "Score", "Star", -28),
            AddFigure(details, "Best", "Crown", -80),
            AddRecentMark(card)};
}

}  // namespace yard
