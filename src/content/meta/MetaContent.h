// The wheel, the shops, the offers and the settings, and the pieces of them that other screens carry.
#pragma once

#include <string>

#include "content/kit/Nodes.h"

namespace yard {

class EconomicUI;
class NoviceGiftItem;

void RegisterMetaContent();

/// Coins and diamonds, 420 by 64; the diamonds lead to the shop.
EconomicUI& CurrencyStrip(SceneObject& parent, kit::Place place);
/// 110 by 130; hidden until the novice gift is on offer.
SceneObject& GiftButton(SceneObject& parent, kit::Place place);

// One for each file of this folder.
void RegisterOfferWindows();
void RegisterShopWindows();
void RegisterSkinWindows();
void BuildSettingsWindow(SceneObject& root);
void BuildWheelWindow(SceneObject& root);
void BuildWheelRewardWindow(SceneObject& root);

/// The content of a full-screen window, drawn for a screen of 720 by 1280: a shorter one shows all of it, smaller.
SceneObject& ScreenContent(SceneObject& root, std::string name);
/// 1 on a screen at least that tall.
float ScreenContentScale();
/// The screen's height in interface units, the width being 720.
float CanvasHeight();

/// Makes `cell` an item's picture over its count.
NoviceGiftItem& ItemCell(SceneObject& cell, float iconSize);

}  // namespace yard
