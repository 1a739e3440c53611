/*
 * Picks a ball number, turns it into a model of the current skin and builds the ball from the pool
 * or a template. The choice starts as a draw among the numbers reached so far, then goes over to
 * the difficulty tables and stays there until the state is set again. Ordinary and special balls
 * part in _Spawn and meet again in _SetUp, which prepares both alike. Init has to run before a
 * spawn, since the template maps start empty.
 */
#include "games/ball/balls/BallSpawner.h"

#include <numeric>

#include "core/helpers/StringEx.h"
#include "core/helpers/Util.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/balls/AutoMergeBall.h"
#include "games/ball/balls/BallPooMgr.h"
#include "games/ball/balls/IronBall.h"
#include "games/ball/balls/WildBall.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "games/ball/data/SpawnBallWeightDataMgr.h"

namespace yard {
namespace {

constexpr int kLockBallModel = 3;
constexpr int kLargestIdWithoutRange = 5;

int RandomId(int minId, int maxId) {
    return Random::Int(minId, maxId + 1);
}

std::map<int, TemplatePtr> LoadNumberedTemplates(std::string_view folder) {
    std::map<int, TemplatePtr> templates;
    for (const TemplatePtr& found : Resources::LoadAll<Template>(folder)) {
        if (const std::optional<int> number = StringEx::ParseInt(found->name)) templates[*number] = found;
    }
    return templates;
}

/// Past the last stage the balls keep that stage's sizes.
int TargetForModels() {
    if (const int target = BallGamDataMgr::instance().unlockBallId()) return target;
    const auto& stages = BallunlockConfigManager::instance();
    const BallunlockConfig* last = stages.GetConfig(Util::GetMaxID(stages.m_data));
    return last ? last->unlock_ball_id : 0;
}

Ball* AddSpecialBall(SceneObject& object, BallType type) {
    switch (type) {
        case BallType::Iron: return &object.Add<IronBall>();
        case BallType::Wild: return &object.Add<WildBall>();
        case BallType::AutoMerge: return &object.Add<AutoMergeBall>();
        default: return nullptr;
    }
}

}  // namespace

bool BallSpawner::IsSpecialBall(int ballId) {
    const BallConfig* row = BallConfigManager::instance().GetConfig(ballId);
    return row && static_cast<BallType>(row->type) != BallType::Ordinary;
}

int BallSpawner::ModelOf(int ballId) {
    return _ModelAt(ballId, TargetForModels());
}

// The lowest target of all stages gives the largest model. Take ball 12 with a lowest target of 8
// and a target of 14 on this stage: the first gives 12, capped to 11, the second 12 - 14 + 11 = 9,
// so the answer is {9, 11}. The outer max keeps the pair in order.
std::pair<int, int> BallSpawner::ModelsOf(int ballId) {
    int firstTarget = TargetForModels();
    for (const auto& [id, stage] : BallunlockConfigManager::instance().m_data) {
        firstTarget = std::min(firstTarget, stage.unlock_ball_id);
    }
    const int smallest = ModelOf(ballId);
    return {smallest, std::max(smallest, std::min(_ModelAt(ballId, firstTarget), m_maxPrefabCount))};
}

// With a target of 13, ball 13 gets model 11, ball 5 gets 3, and ball 2 would get 0 and is raised
// to 1. Up to a target of 11 the number is the model.
int BallSpawner::_ModelAt(int ballId, int target) {
    return target > m_maxPrefabCount ? std::clamp(ballId - target + m_maxPrefabCount, 1, m_maxPrefabCount) : ballId;
}

int BallSpawner::GetBallIdByWeight(std::span<const int> weights, int minId) {
    // The roll runs from 1 to the sum of the weights, and the entry that brings it to 0 or below
    // wins. With weights 5, 3, 2 and a minId of 4, a roll of 7 leaves 2, then -1, so the answer is
    // 5.
    int left = RandomId(1, std::reduce(weights.begin(), weights.end()));
    for (int index = 0; index < std::ssize(weights); ++index) {
        if ((left -= weights[index]) <= 0) return minId + index;
    }
    return minId;
}

void BallSpawner::Init() {
    UseNewSkin();
    m_spawnState = BallGameSpawnState::StartProtect;
    m_dicSpecialBallPrefab = LoadNumberedTemplates("2048Ball/SpecialBall");
}

void BallSpawner::UseNewSkin() {
    // Pooled balls were built from the old skin's templates, and a spawn would reuse their models
    // as they are, so they have to go.
    BallPooMgr::instance().Clear();
    const SkinConfig& skin = SkinConfigManager::instance().Require(SkinDataMgr::instance().ball2048SkinId());
    m_dicBallPrefab = LoadNumberedTemplates(skin.chessPath + "/Prefab");
    m_dicBallMaterial.clear();
    for (const MaterialPtr& material : Resources::LoadAll<Material>(skin.chessPath + "/Mat")) {
        m_dicBallMaterial[material->name] = material;
    }
}

bool BallSpawner::CanMake(int ballId) const {
    // IsSpecialBall answers false for a missing row too, so the row is checked first.
    if (!BallConfigManager::instance().GetConfig(ballId)) return false;
    return IsSpecialBall(ballId) ? m_dicSpecialBallPrefab.contains(ballId) : m_dicBallPrefab.contains(ModelOf(ballId));
}

int BallSpawner::ChooseBallId() {
    const int largest = BallGamDataMgr::instance().maxBallId();
    if (m_spawnState == BallGameSpawnState::StartProtect &&
        largest < BallGlobalConfigMgr::instance().m_startProtectMaxBallId) {
        return RandomId(1, largest);
    }
    // From here on the start protection stays off, even if the largest number falls again, until
    // Init or setSpawnState brings it back.
    m_spawnState = BallGameSpawnState::DifficultyControl;
    return _ChooseByDifficulty();
}

int BallSpawner::_ChooseByDifficulty() {
    const BallGamDataMgr& data = BallGamDataMgr::instance();
    const SpawnbalrangeConfig* range = SpawnbalrangeConfigManager::instance().GetConfig(data.difficultyLevel());
    if (!range) {
        Log::Warning("not find SpawnbalrangeConfig with difficultyLevel {}", data.difficultyLevel());
        return RandomId(1, kLargestIdWithoutRange);
    }
    const SpawnBallWeightData* weights =
        SpawnBallWeightDataMgr::instance().GetSpawnBallWeightData(range->id, std::ssize(data.listBalls()));
    // The weights count only if there is one for each number of the range: 2 to 5 needs four.
    // Otherwise the draw is made from the range without them.
    const bool fitsRange = weights && std::ssize(weights->m_listWeight) == range->max_id - range->min_id + 1;
    return fitsRange ? GetBallIdByWeight(weights->m_listWeight, range->min_id) : RandomId(range->min_id, range->max_id);
}

Ball* BallSpawner::SpawnNewBall(int ballId) {
    SceneObject& spawnRoot = BallContainerCtrller::instance().curBallContainer().m_spawnBallRoot->Object();
    return _Spawn(ballId, {spawnRoot, Vec3(0), BallGlobalConfigMgr::SpawnedBall_Tag});
}

Ball* BallSpawner::SpawnPlayerBall(int ballId, Vec3 pos, std::optional<int> modelId) {
    SceneObject& ballRoot = *BallContainerCtrller::instance().curBallContainer().m_ballRoot;
    const Destination destination{ballRoot, pos, BallGlobalConfigMgr::PlayerBall_Tag};
    // A model missing from this skin falls back to the number's usual one. A special ball's
    // template goes by its id, so modelId is ignored for it.
    if (modelId && !IsSpecialBall(ballId) && m_dicBallPrefab.contains(*modelId)) {
        return _SpawnBall(ballId, *modelId, destination);
    }
    return _Spawn(ballId, destination);
}

Ball* BallSpawner::SpawnLockBall(int ballId, SceneObject& parent) {
    return _SpawnBall(ballId, kLockBallModel, {parent, Vec3(0), BallGlobalConfigMgr::PlayerBall_Tag});
}

Ball* BallSpawner::_Spawn(int ballId, const Destination& destination) {
    return IsSpecialBall(ballId) ? _SpawnSpecialBall(ballId, destination)
                                 : _SpawnBall(ballId, ModelOf(ballId), destination);
}

Ball* BallSpawner::_SpawnBall(int ballId, int modelId, const Destination& destination) {
    const auto model = m_dicBallPrefab.find(modelId);
    if (model == m_dicBallPrefab.end()) {
        Log::Error("can not find ball model with model id {}", modelId);
        return nullptr;
    }
    const BallConfig* row = BallConfigManager::instance().GetConfig(ballId);
    if (!row) {
        Log::Error("can not find ballData from config file with ballId : {}", ballId);
        return nullptr;
    }
    // Both lookups are done by now, so a failed spawn never takes a ball out of the pool.
    Ball* pooled = BallPooMgr::instance().GetBallFromPool(modelId);
    Ball& ball = _SetUp(pooled ? *pooled : model->second->Instantiate().Add<Ball>(), *row, modelId, destination);
    // Set on a pooled ball too, since the same model may have served another number. A missing
    // material is logged, and the ball is still returned.
    if (const auto material = m_dicBallMaterial.find(row->material); material != m_dicBallMaterial.end()) {
        ball.meshRender().SetMaterial(material->second);
    } else {
        Log::Error("not find ball material :{}", row->material);
    }
    return &ball;
}

Ball* BallSpawner::_SpawnSpecialBall(int ballId, const Destination& destination) {
    const auto model = m_dicSpecialBallPrefab.find(ballId);
    if (model == m_dicSpecialBallPrefab.end()) {
        Log::Error("can not find ball model with model id{}", ballId);
        return nullptr;
    }
    const BallConfig& row = BallConfigManager::instance().Require(ballId);
    SceneObject& object = model->second->Instantiate();
    if (Ball* ball = AddSpecialBall(object, static_cast<BallType>(row.type))) {
        return &_SetUp(*ball, row, ballId, destination);
    }
    // The type has no class in AddSpecialBall, so the bare object must not stay in the scene.
    object.DestroyNow();
    return nullptr;
}

// m_modelId is set before Init, so radius() already fits there. The row comes after it, so an
// override of Init can't count on balldata() being the new one.
Ball& BallSpawner::_SetUp(Ball& ball, const BallConfig& row, int modelId, const Destination& destination) {
    ball.Object().SetParent(&destination.parent, Keep::Local);
    Util::SetPos_Euler_Scale(ball.Object(), destination.localPosition, Vec3(0), Vec3(1));
    ball.Object().SetActive(true);
    ball.m_modelId = modelId;
    ball.Init();
    ball.SetBallData(row);
    ball.SetBallTag(destination.tag);
    return ball;
}

}  // namespace yard
