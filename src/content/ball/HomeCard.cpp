#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/kit/Kit.h"
#include "engine/animation/ComponentTween.h"
#include "games/ball/ui/Ball2048Item.h"

namespace yard {
namespace {

void AddPile(SceneObject& card) {
    SceneObject& scene = kit::Panel(card, "Scene", kit::Left(136, 0), {240, 218}, Rgb(0x7fd0fa), 22);
    BallPicture(scene, 6, {-62, -52}, 100);
    BallPicture(scene, 11, {49, -40}, 124);
    BallPicture(scene, 3, {-32, 32}, 78);
    kit::Bob(BallPicture(scene, 1, {56, 66}, 62), 6);
}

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
    kit::Icon(card, name + "Icon", icon, kit::Left(298, y), 44);
    return kit::AlignLeft(kit::Label(card, std::move(name), "0", kit::Left(328, y), 34, kit::kInk, 116));
}

}  // namespace

Ball2048Item& BallHomeCard(SceneObject& parent, kit::Place place) {
    SceneObject& card = kit::Card(parent, "BallCard", place, {640, 250}, kit::kCream);
    auto& item = card.Add<Ball2048Item>();
    item.m_bg = card.Get<Image>();
    item.m_btnEnter = kit::MakeButton(card);
    AddPile(card);
    kit::AlignLeft(kit::Outlined(card, "Name", "2048 BALLS", kit::Left(276, 76), 52, kit::kGold));
    item.m_txtLevel = kit::AlignLeft(kit::Label(card, "Level", "", kit::Left(278, 22), 30, kit::kSoftInk));
    item.m_txtCurScore = AddFigure(card, "Score", "Star", -28);
    item.m_txtBestScore = AddFigure(card, "Best", "Crown", -80);
    kit::ButtonLook(card, "Go", "PLAY", kit::Primary, kit::BottomRight(-102, 68), {164, 88})
        .Get<HitArea>()
        ->SetTakesHits(false);
    item.m_aninScale = AddRecentMark(card);
    item.m_recent = item.m_aninScale->Object();
    return item;
}

}  // namespace yard
