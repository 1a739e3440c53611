// The building world's door to the coins, and the state that its buffs share across scenes.
#pragma once

namespace yard {

enum class BuildingShortBuffType { none = -1, superman, goldenBrike, speedUp, count };

namespace GlobalOperater {

int coin();
/// Raises `e_GoldIncrease`, also when nothing changed.
void setCoin(int value);
/// `setCoin` of the sum, which stops at the 32-bit limits.
void AddCoin(int amount);

/// True while the golden-brick buff runs.
bool& goldBrikeFlag();
/// The short buff on offer.
BuildingShortBuffType& curShortBuffType();

}  // namespace GlobalOperater
}  // namespace yard
