// The hexagon game's layers, animator states and effect paths.
#pragma once

#include <string_view>

namespace yard::ConstData {

// Six neighbouring layers, 9 to 14, stored as plain numbers and not as bits. A mask has to be
// built from them by shifting: `1 << ChessBoard` is 512, and `ChessBoard` with `Chess` gives 512 +
// 2048 = 2560.
inline constexpr int ChessBoard = 9;
inline constexpr int ChessSpawn = 10;
inline constexpr int Chess = 11;
inline constexpr int UnPlacedChess = 12;
inline constexpr int Plane = 13;
inline constexpr int ChessFloor = 14;

// State names must match the animator's own spelling, as no compiler check ties the two together.
inline constexpr char ChessLiftAni[] = "Chess_Lift_anim";
inline constexpr char ChessFallAni[] = "Chess_Lift_fall_anim";
inline constexpr char ChessHighAni[] = "Chess_high_anim";
inline constexpr char ChessIdleAni[] = "Chess_Lift_idle_anim";
inline constexpr char ChessComboRise[] = "Chess_comp_rise-fall_anim";
// Holds the same text as `ChessFallAni`, so a combo's fall and an ordinary fall name one state. If
// that state is renamed, both constants have to change.
inline constexpr char ChessComboFall[] = "Chess_Lift_fall_anim";
inline constexpr char ChessComboAppear[] = "Chess_comp_main_appear_anim";

// Paths are relative and carry no file extension. The three combo effects differ just in their
// number, 01 to 03.
inline constexpr std::string_view ChessComboEftOne = "2048Hex/Gfx/Chess_comp_01_effect";
inline constexpr std::string_view ChessComboEftTwo = "2048Hex/Gfx/Chess_comp_02_effect";
inline constexpr std::string_view ChessComboEftThree = "2048Hex/Gfx/Chess_comp_03_effect";
inline constexpr std::string_view ChessDropEft = "2048Hex/Gfx/Chess_fall_effect";
inline constexpr std::string_view PlaneAimEft = "2048Hex/Gfx/Aim_effect";
inline constexpr std::string_view HexHammerEft = "2048Hex/Gfx/Hammer_anim_effect";
inline constexpr std::string_view PlaneBlockEft = "2048Hex/Gfx/plane_effect_01";
inline constexpr std::string_view ReviveEft = "2048Hex/Gfx/bereborn_effect_01";
inline constexpr std::string_view ComboRenderEft = "2048Hex/Gfx/Chess_comp-aim_effect";
inline constexpr std::string_view AimChessAppearEft = "2048Hex/Gfx/Chess_appear_effect";
inline constexpr std::string_view AimChessStartAppearEft = "2048Hex/Gfx/Chess_appear-start_effect";
inline constexpr std::string_view GameWinEft = "2048Hex/Gfx/Aimsbroken_effect_01";

/// How far along z the table moves for every stage won.
inline constexpr float kStageDepth = 60;
/// From a hammer's tap to its blow.
inline constexpr float kHammerSwingSeconds = 1.65f;

}  // namespace yard::ConstData
