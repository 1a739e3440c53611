// The bus of the building world, the loading window, the console, the wheel and the billiards game.
#pragma once

#include <array>
#include <boost/describe/enum.hpp>

#include "core/events/ComplexParam.h"
#include "core/events/HandlerList.h"

namespace yard {

// A comment gives what the bag holds; the other keys carry none.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(GlobalEvents,
    e_begin,
    e_LoadSceneBegin,
    e_LoadSceneFinished,
    e_OpenPanel,
    e_ClosePanel,
    e_SetLoadingProgress,     // float: 0 to 1
    e_GoldIncrease,
    e_TruckArrival,
    e_TruckDischagedOver,
    e_BusDischargeOver,       // int: the bus
    e_BusGetOffWorker,        // Vec3, float: where the bus stands
    e_BuildingYRise,          // float: the height
    e_FinishBuilding,
    e_FinishBuilding2UI,
    e_BrikeCountChanged,
    e_ChangeBuildingScene,    // int: the building
    e_CallSuperMan,
    e_DestoryNPC,             // int: the character
    e_ClickBtnWorkerCountLv,  // bool: paid with coins
    e_ClickBtnWorkerAttrLv,   // bool: paid with coins
    e_OnWorkerCountLvChanged,
    e_OnWorkerAttrLvChanged,
    e_OnGoldEarningLvChanged,
    e_OnPlayerLvChanged,
    e_OnPlayerExpChanged,
    e_DestroyCitizenNpc,      // int, CitizenStaticData*: the car
    e_gmHelp,                 // std::string: one line
    e_AddBuffToWorker,        // int: the buff
    e_WorkerBuffTimeOut,      // int: the buff
    e_DelayTaskOver,          // int, int: the task and its custom data
    e_GoldBrike,              // bool: started
    e_AddBuildingGlobalBuff,  // BUILDING_GLOBAL_BUFF_TYPE
    e_ShortBuffRet,           // BuildingShortBuffType, bool: accepted
    e_PlayEarningLevelUpGfx,
    e_RaffleTicketChanged,
    e_MultipleTimesTicketChanged,
    e_CombNewBilliardsBall,   // int, Vec3, Vec3: the merged balls' id, velocity and local position
    e_UpdateBilliardsBallUI,
    e_HideBilliardsUI,        // bool: hide
    count)
// clang-format on

/// Only borrows the bag, which is null for a key that carries none.
using EventHandler = Handler<const ComplexParamBase*>;

class GlobalEventDispatcher : public Singleton<GlobalEventDispatcher> {
public:
    void addEventListener(GlobalEvents key, const EventHandler& evt) { _Slot(key).Add(evt); }
    void removeEventListener(GlobalEvents key, const EventHandler& evt);

    /// True when the key had a handler. The bag goes back to its pool.
    bool dispatchEvent(GlobalEvents key, ComplexParamPtr param = nullptr);

    template <class... T>
    requires(sizeof...(T) > 0) bool dispatchEvent(GlobalEvents key, T... values) {
        return dispatchEvent(key, m_paramMgr.alloc(std::move(values)...));
    }

private:
    using Slot = HandlerList<const ComplexParamBase*>;
    Slot& _Slot(GlobalEvents key) { return m_event.at(static_cast<std::size_t>(key)); }

    ComplexParamManager& m_paramMgr = ComplexParamManager::instance();
    std::array<Slot, static_cast<std::size_t>(GlobalEvents::count)> m_event;
};

}  // namespace yard
