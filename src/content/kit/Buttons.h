// Buttons. Each is an object that takes the hits, with its whole look in a first child named "Face".
#pragma once

#include "content/kit/Nodes.h"
#include "content/kit/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/widgets/UIButton.h"

namespace yard::kit {

/// The component on every button of the kit.
using KitButton = UIButton;

inline constexpr Vec2 kButtonSize{236, 96};
inline constexpr Vec2 kWideButtonSize{340, 108};
inline constexpr Vec2 kSmallButtonSize{164, 72};

/// Makes any object with a rectangle a button. All the builders below go through here.
KitButton& MakeButton(SceneObject& object);

KitButton& Button(SceneObject& parent, std::string name, std::string_view text, Tone tone, Place place,
                  Vec2 size = kButtonSize, std::string_view icon = {});
/// For what an advertisement pays for.
KitButton& VideoButton(SceneObject& parent, std::string name, std::string_view text, Place place,
                       Vec2 size = kWideButtonSize, Tone tone = Primary);
/// Round.
KitButton& IconButton(SceneObject& parent, std::string name, std::string_view icon, Tone tone, Place place,
                      float size = 92);
/// On the top right corner of a dialog.
KitButton& CloseButton(SceneObject& card, std::string name = "Close", Place place = TopRight(-20, -20));
/// A large icon with a caption across its foot, for the edges of a play screen.
KitButton& FeatureButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view caption,
                         Place place, float size = 104);
/// Bare words, such as "No, thanks".
KitButton& TextButton(SceneObject& parent, std::string name, std::string_view text, Place place,
                      Color color = kSoftInk);

// The same looks without the component, for a button of another class.
SceneObject& ButtonLook(SceneObject& parent, std::string name, std::string_view text, Tone tone, Place place,
                        Vec2 size = kButtonSize, std::string_view icon = {});
SceneObject& IconButtonLook(SceneObject& parent, std::string name, std::string_view icon, Tone tone, Place place,
                            float size = 92);

// The parts of a button. Each throws an `Error` when the button has none.
SceneObject& FaceOf(const Component& button);
Text& LabelOf(const Component& button);
Image& IconOf(const Component& button);

}  // namespace yard::kit
