/*
 * Builds the side menu in its closed state: a shade that is itself a button, and a panel parked
 * left of the screen that carries the board, its close button and the four entries. The menu
 * component on the root gets the buttons and the panel's rect, so moving that one rect carries the
 * whole board.
 */
#include "content/kit/Kit.h"
#include "content/results/ResultContent.h"
#include "shell/Game2048MenuUI.h"

namespace yard {
namespace {

constexpr Vec2 kBoardSize{400, 500};
/// Far enough to take the board's shadow and its close button off the screen.
constexpr float kClosedX = -480;

kit::KitButton& Entry(SceneObject& column, std::string name, std::string_view text, kit::Tone tone,
                      std::string_view icon) {
    return kit::Button(column, std::move(name), text, tone, {}, {316, 104}, icon);
}

}  // namespace

Game2048MenuUI& GameMenu(SceneObject& screen) {
    SceneObject& root = kit::Node(screen, "SideMenu");
    auto& menu = root.Add<Game2048MenuUI>();
    // Added before the panel, so that the shade lies behind the board.
    menu.m_btnBg = kit::FadeIn(kit::Shade(root, "MenuShade").Object()).Add<Button>();
    menu.m_btnBg->SetTinted(false);

    SceneObject& panel = kit::Node(root, "Panel", kit::TopLeft(kClosedX, -400));
    menu.m_rtAnim = panel.Get<UIRect>();
    // The board spans 16 to 416 from the panel's origin, so at kClosedX its right edge lies at
    // -480 + 416 = -64.
    SceneObject& board = kit::Board(panel, "Board", {kBoardSize.x / 2 + 16, 0}, kBoardSize);
    kit::Ribbon(board, "Title", "MENU", kit::Top(0, -4), 320);
    menu.m_btnExit = kit::CloseButton(board, "MenuClose", kit::TopRight(0, -70));
    SceneObject& column = kit::Column(board, "Entries", {0, -18}, 14);
    menu.m_btnHome = Entry(column, "MenuHome", "HOME", kit::Secondary, "Home");
    menu.m_btnReset = Entry(column, "MenuReset", "RESET", kit::Primary, "Restart");
    menu.m_btnBall = Entry(column, "MenuBall", "BALLS", kit::Violet, "Balls");
    menu.m_btnHex = Entry(column, "MenuHex", "HEXAGON", kit::Violet, "Hexagons");
    return menu;
}

}  // namespace yard
