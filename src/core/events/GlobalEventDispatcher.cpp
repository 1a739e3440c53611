/*
 * Runs a key's handlers on a borrowed bag and then recycles it, so a handler must not keep the
 * pointer. The result is settled before the calls, as handlers may change the list.
 */
#include "core/events/GlobalEventDispatcher.h"

#include "core/helpers/EnumName.h"
#include "engine/system/Log.h"

namespace yard {

void GlobalEventDispatcher::removeEventListener(GlobalEvents key, const EventHandler& evt) {
    if (_Slot(key).IsEmpty()) {
        Log::Warning("没有这个事件定义:{}", EnumName(key));
    } else {
        _Slot(key).RemoveLast(evt);
    }
}

bool GlobalEventDispatcher::dispatchEvent(GlobalEvents key, ComplexParamPtr param) {
    const bool hasHandlers = !_Slot(key).IsEmpty();
    _Slot(key)(param.get());
    m_paramMgr.recycle(std::move(param));
    return hasHandlers;
}

}  // namespace yard
