// The billiards game's constants.
#pragma once

namespace yard::BilliardConfig {

// Asset paths carry no file extension; ball_ is only the start of a path.
inline constexpr char ballResPath[] = "Billiards/Ball/Prefab/ball_";
// The {0} is filled at run time with the combo number, so a combo of 3 loads
// Billiards/Effect/Billiards_Comb03_Effect.
inline constexpr char mergeParResPath[] = "Billiards/Effect/Billiards_Comb0{0}_Effect";
inline constexpr char targetParResPath[] = "Billiards/Effect/Billiards_Comb_aim_Effect";
inline constexpr char bombParResPath[] = "Billiards/Effect/Billiards_bomb_Effect";
inline constexpr char ballMatResPath[] = "Billiards/Ball/Material";
inline constexpr char ballLayer[] = "BilliardsBall";

inline constexpr int wildBallId = 10001;
inline constexpr int bombBallId = 10002;

inline constexpr float shootIntervalTime = 1.0f;
// Serves both as the number of waits after the last shot and as the factor that stretches the
// second, from 1 to 2 seconds.
inline constexpr float intervalCount = 2;
inline constexpr int shootCount = 20;
// A merge exactly this long after the last one still continues the combo.
inline constexpr float combTime = 0.5f;
inline constexpr int clearCount = 5;
inline constexpr float parTime = 2.0f;
inline constexpr float bombForce = 10.0f;
inline constexpr float bombRadius = 3.0f;
inline constexpr float gravityMultiple = 10.0f;
inline constexpr float moveHigh = 6.0f;
inline constexpr float shootForceValue = 25.0f;
inline constexpr float dragRatio = 3.5f;

inline bool IsSpecialBall(int ballId) {
    return ballId == wildBallId || ballId == bombBallId;
}

}  // namespace yard::BilliardConfig
