// The game's look, as builders for templates and scenes. Include this one header.
//
//     auto& card = kit::Dialog(root, {560, 520});              // backdrop, framed card, pop-in
//     window.m_txtTitle = kit::Title(card, "REWARD");
//     window.m_btnClose = kit::CloseButton(card);
//     kit::Sunburst(card, {0, 60}, 380, kit::kGold);
//     kit::Icon(card, "Prize", "CoinPile", {0, 60}, 180);
//     window.m_btnClaim = kit::VideoButton(card, "Claim", "CLAIM X2", kit::Bottom(0, 100));
//     window.m_txtCoins = kit::CurrencyPill(root, "Coins", "Coin", kit::TopLeft(140, -60)).amount;
//
// - Every builder takes the parent, the new object's name, what to show, a place and then a size.
// - A place is where the middle of the thing goes, y up: `{x, y}` from the parent's middle, or `Top(x, y)`,
//   `BottomRight(x, y)` and so on from an edge or corner, or `Stretched(insets)`. The canvas is 720 wide and 1280
//   tall on a 9:16 screen, taller on a taller one, so hang bars on `Top` and `Bottom`; a wider screen, down to the
//   square, is shorter, and a `Dialog` shows its window smaller there. Later children draw over earlier ones.
// - Art is named by its file in assets/art/Common/ ("Coin"), or by its whole path ("Hex/Piece").
// - Buttons, dialogs, backdrops and scroll lists block the pointer; all else lets it through.
// - Texts shrink to stay in their box. Use `Label` on cream, `Outlined` on pictures and colour.
// - One `Primary` button to a window; `Secondary` for the other choice, `Quiet` to decline, `Gold` to buy.
#pragma once

#include "content/kit/Buttons.h"
#include "content/kit/Controls.h"
#include "content/kit/Labels.h"
#include "content/kit/Motion.h"
#include "content/kit/Nodes.h"
#include "content/kit/Palette.h"
#include "content/kit/Pictures.h"
#include "content/kit/Surfaces.h"
