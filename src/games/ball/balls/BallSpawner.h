// Chooses the next ball's id, and makes every ball of the game in the skin in use.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <utility>

#include "core/access/SingletonMono.h"
#include "engine/render/Material.h"
#include "engine/resources/Template.h"

namespace yard {

class Ball;
struct BallConfig;

enum class BallGameSpawnState { StartProtect = 0, PlayerHelper = 1, DifficultyControl = 2 };

/// Whatever cannot be made is null, with a logged error. The caller gives a new ball its first state.
class BallSpawner : public SingletonMono<BallSpawner> {
public:
    /// A skin's models count from 1 to this.
    static constexpr int m_maxPrefabCount = 11;

    static bool IsSpecialBall(int ballId);
    /// From a target of 12 on, the target is the largest model and the rest count down from it.
    static int ModelOf(int ballId);
    /// The models that a ball of `ballId` on this stage's board may have been made with: a ball keeps the model of
    /// the stage that made it, and each later stage makes smaller ones. The first is this stage's.
    static std::pair<int, int> ModelsOf(int ballId);
    /// The first weight is that of `minId`.
    static int GetBallIdByWeight(std::span<const int> weights, int minId);

    void Init();
    void UseNewSkin();
    /// Whether the ball has both a row and a model in this stage.
    bool CanMake(int ballId) const;
    int ChooseBallId();

    Ball* SpawnNewBall() { return SpawnNewBall(ChooseBallId()); }
    Ball* SpawnNewBall(int ballId);
    /// `pos` is measured from the tube's ball root; `modelId`, when it names a template, is made instead of the one
    /// that the ball's number has in this stage.
    Ball* SpawnPlayerBall(int ballId, Vec3 pos, std::optional<int> modelId = {});
    Ball* SpawnLockBall(int ballId, SceneObject& parent);

    BallGameSpawnState spawnState() const { return m_spawnState; }
    void setSpawnState(BallGameSpawnState state) { m_spawnState = state; }

private:
    struct Destination {
        SceneObject& parent;
        Vec3 localPosition;
        std::string_view tag;
    };

    static int _ModelAt(int ballId, int target);
    static int _ChooseByDifficulty();
    static Ball& _SetUp(Ball& ball, const BallConfig& row, int modelId, const Destination& destination);
    Ball* _Spawn(int ballId, const Destination& destination);
    Ball* _SpawnBall(int ballId, int modelId, const Destination& destination);
    Ball* _SpawnSpecialBall(int ballId, const Destination& destination);

    std::map<int, TemplatePtr> m_dicBallPrefab;
    std::map<std::string, MaterialPtr> m_dicBallMaterial;
    std::map<int, TemplatePtr> m_dicSpecialBallPrefab;
    BallGameSpawnState m_spawnState = BallGameSpawnState::StartProtect;
};

}  // namespace yard
