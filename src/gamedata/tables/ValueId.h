// The rows of the value table; assets/data/README.md says what each means.
#pragma once

namespace yard::ValueId {

// GameValueGetter uses 0.1 when this row is missing or not above 0.
inline constexpr int kMoveStopDistance = 1;
// Falls back to 1 in the same way.
inline constexpr int kFlyHigher = 2;
// This row has no fallback in GameValueGetter: without it GetValue answers -1 and Require throws.
inline constexpr int kLongestAbsence = 3;
inline constexpr int kSecondsPerHostedBrick = 4;
// Falls back to 1, so a stored 0 does not stop the game.
inline constexpr int kBuildingGameSpeed = 5;
inline constexpr int kExpPerSecond = 8;
// The value column is a float, so a whole number such as an id needs RequireInt.
inline constexpr int kWorkerNpcId = 9;
inline constexpr int kDefaultLevelExp = 11;
inline constexpr int kMultipleGoldSeconds = 12;
inline constexpr int kMultipleGoldStackSeconds = 13;
inline constexpr int kMultipleGoldFactor = 14;
inline constexpr int kGoldenBrickFactor = 15;
inline constexpr int kGoldenBrickSeconds = 16;
inline constexpr int kShortBuffOfferSeconds = 17;
inline constexpr int kShortBuffPauseSeconds = 18;
// The four factors run without a gap, so factor n is row 20 + n: factor 2 is row 22.
inline constexpr int kMoreCoinsFactor0 = 20;
inline constexpr int kMoreCoinsFactor1 = 21;
inline constexpr int kMoreCoinsFactor2 = 22;
inline constexpr int kMoreCoinsFactor3 = 23;
inline constexpr int kMoreCoinsDivisor = 24;
inline constexpr int kMoreCoinsAdLevel = 25;
inline constexpr int kPlayHintLastStage = 26;
// The five weights stand in the order of LvuptriggerConfig::triggerEventType, so type t is row 26
// + t: type 1 is row 27 and type 5 is row 31.
inline constexpr int kOfferWeightNoviceGift = 27;
inline constexpr int kOfferWeightSubscription = 28;
inline constexpr int kOfferWeightRemoveAds = 29;
inline constexpr int kOfferWeightInterstitial = 30;
inline constexpr int kOfferWeightNothing = 31;
inline constexpr int kNoviceGiftSeconds = 32;
inline constexpr int kDiamondAdsPerDay = 34;
// Gaps in the numbering do no harm, as rows are found by id and not by position.
inline constexpr int kHexUnlockLevel = 1000;
inline constexpr int kAutoMergePairs = 1002;
inline constexpr int kPlaneChancesSkipped = 1003;
inline constexpr int kPendingPlaneSeconds = 1004;
inline constexpr int kLastChessTriggerPlane = 2000;
inline constexpr int kCleanChessNum = 2001;
inline constexpr int kAddHammerNum = 2002;
inline constexpr int kAddRefreshNum = 2003;
inline constexpr int kCloseProtectLv = 2005;
inline constexpr int kFirstTriggerPlaneNum = 2006;
inline constexpr int kTriggerSinglePlaneComNum = 2007;
inline constexpr int kTriggerSinglePlaneChessNum = 2008;
inline constexpr int kDeadPlaneCD = 2009;
inline constexpr int kWildBallsPerVideo = 3000;
inline constexpr int kBombBallsPerVideo = 3001;

}  // namespace yard::ValueId
