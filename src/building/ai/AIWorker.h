// A worker: fetches bricks from the pile, flies them onto the building, and strolls about when there are none.
#pragma once

#include "building/ai/AIMode.h"
#include "building/ai/FlightTrail.h"
#include "building/data/BuildingDefine.h"
#include "building/data/BuildingScriptData.h"

namespace yard {

enum class WorkerStart { GetOffBus, Idle };

struct WorkerSharedContext final : IAIContext {
    void reset() override { workerPatrol = nullptr; }

    const Route* workerPatrol = nullptr;
};

/// Its bag: the assembly point, the `Route*` to the pile and a `WorkerStart`.
class AIWorker final : public AIMode {
public:
    static constexpr char name[] = "worker";

    AIWorker();
    std::string key() const override { return name; }
    void OnAIStart() override;
    void OnAIEnd() override;
    void reset() override;

    void DropAllBrikes();
    /// The next stretch of the patrol route, of random length.
    Route& potrol();

    Vec3 assemblyPos{0};
    Route* getBrikePath = nullptr;
    /// The element that it places next.
    int buildToIdx = 0;
    int carryCnt = 0;
    bool buildingFinishFlag = false;
    FlightTrail trail{BuildingDefine::workerTrail};

private:
    void _setAIParamImp(const ComplexParamBase& param) override;
    void OnBuildingFinish() { buildingFinishFlag = true; }

    WorkerStart _initAI = WorkerStart::Idle;
    Route _potrol;
    int _lastDest = 0;
};

}  // namespace yard
