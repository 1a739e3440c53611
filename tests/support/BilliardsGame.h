// The billiards game, started on a prepared save file, and the gestures that play it.
#pragma once

#include <optional>
#include <vector>

#include "games/billiards/BilliardsSaveData.h"
#include "support/Game.h"

namespace yard {

class BilliardsBall;
class BilliardsMgr;

struct BilliardsSetup {
    /// In play, in the ball root's space; a y of 0 puts a ball on the felt.
    std::vector<BallPosData> balls;
    int stage = 1;
    int shots = 20;
    int bombs = 0;
    int wildBalls = 0;
    int level = 1;
    /// At the end of the last run; the level by default, so that the run has won none.
    std::optional<int> lastLevel;
    float exp = 0;
    int score = 0;
    int bestScore = 0;
    /// Closes the guide that the game opens at its start.
    bool skipsGuide = true;
};

/// The file that the game reads at its start.
void WriteBilliardsSave(const BilliardsSetup& setup);

/// Null while the billiards scene is not running.
BilliardsMgr* Billiards();
std::vector<BilliardsBall*> TableBalls();
/// The ids of the balls on the table, sorted.
std::vector<int> TableIds();
Vec2 ScreenPointOfTable(Vec3 world);

/// Turns the launcher to that yaw (90 is straight up the table) by dragging on the table, as a player does.
/// A drag loses the pointer's first few points, so it corrects itself a few times.
void AimAt(Game& game, float yaw);
/// The yaw that sends the waiting ball at that point of the world.
float YawTowards(Vec3 world);
/// A tap on the felt.
void ShootBall(Game& game);

class BilliardsGame : public Game {
public:
    explicit BilliardsGame(const BilliardsSetup& setup = {}, IVec2 screen = {720, 1280});

    /// Until a ball waits to be shot; false when none comes.
    bool WaitForShot(float seconds = 15);
    void AimAt(float yaw) { yard::AimAt(*this, yaw); }
    void Shoot() { ShootBall(*this); }
};

}  // namespace yard
