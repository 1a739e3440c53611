/*
 * Builds the console window: a log above a view of the commands, and below them a text field with
 * its buttons. The two views come from one helper and differ in name, caption, place, height and
 * colour. No part is stored in the panel component here, so the object names are what tells them
 * apart and should be changed with care.
 */
#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/layout/LineLayout.h"
#include "shell/console/ConsolePanel.h"

namespace yard {
namespace {

constexpr float kWidth = 680;

/// A scrolling text whose newest line is at the bottom.
SceneObject& TextView(SceneObject& parent, std::string name, std::string_view caption, kit::Place place, float height,
                      Color color) {
    constexpr float kMargin = 18;
    constexpr float kCaptionHeight = 44;
    SceneObject& view = kit::Panel(parent, std::move(name), place, {kWidth, height}, WithAlpha(kit::kDim, 0.92f));
    kit::AlignLeft(kit::Label(view, "Caption", caption, kit::TopLeft(kMargin + 10, -30), 26, kit::kGold, 300));
    // Inset by 18 units on three sides and by 44 at the caption's, so that scrolled text is
    // clipped before it reaches the caption.
    SceneObject& viewport = kit::Node(view, "Viewport", kit::Stretched({kMargin, kMargin, kMargin, kCaptionHeight}));
    viewport.Add<ClipRect>();
    viewport.Add<HitArea>();
    SceneObject& content = kit::Column(viewport, "Content", kit::Bottom(0, 0));
    // With its pivot at the bottom, the content grows upwards and the newest line stays in place.
    viewport.Add<ScrollView>().SetContent(content.Get<UIRect>()->SetPivot(Anchor::kBottom));
    Text& text = kit::Node(content, "Text", {}, {kWidth - 2 * kMargin, 0}).Add<Text>("", 24);
    // The width stays at 680 - 36 = 644 so that lines wrap, and the height follows the text.
    // Markup is off, so tags in a logged line show as written.
    text.SetWrap(true).SetMarkup(false).SetAlignment(Anchor::kBottomLeft).SetFitsContent(false, true).SetColor(color);
    return view;
}

}  // namespace

void BuildConsole(SceneObject& window) {
    window.Add<ConsolePanel>(WindowType::Top);
    // To the top of the log, with room to spare.
    kit::KeepRoom(window, 1240);
    kit::Backdrop(window, WithAlpha(kit::kDim, 0.3f));
    SceneObject& root = kit::Node(window, "root");
    // Measured from the bottom, the log covers 660 to 1220, the commands 240 to 640 and the input
    // block 20 to 220, which leaves 20 units between them.
    TextView(root, "SVLog", "LOG", kit::Bottom(0, 940), 560, kit::kSand);
    SceneObject& echo = TextView(root, "Scroll View", "COMMANDS", kit::Bottom(0, 440), 400, kWhite);
    kit::CloseButton(echo, "Close", kit::TopRight(-50, -50));

    SceneObject& bottom = kit::Node(root, "bottom", kit::Bottom(0, 120), {kWidth, 200});
    kit::TextField(bottom, "InputField", "Try: help", {0, 56}, {kWidth, 76});
    kit::Button(bottom, "PrevBtn", "PREV", kit::Quiet, {-250, -44}, kit::kSmallButtonSize);
    kit::Button(bottom, "NextBtn", "NEXT", kit::Quiet, {-70, -44}, kit::kSmallButtonSize);
    kit::Button(bottom, "SendBtn", "SEND", kit::Primary, {250, -44}, kit::kSmallButtonSize);
}

}  // namespace yard
