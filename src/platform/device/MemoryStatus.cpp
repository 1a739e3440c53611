/*
 * Asks a native helper class for the free external storage and turns an exception into a log entry
 * and `ERROR`.
 */
#include "platform/device/MemoryStatus.h"

#include "engine/system/Log.h"
#include "engine/system/Native.h"

namespace yard {

std::int64_t MemoryStatus::GetAvailableExternalMemorySize() {
    try {
        return Native::Make(kNativeClass)->Call<std::int64_t>("getAvailableExternalMemorySize");
    } catch (const std::exception& failure) {
        Log::Error("GetFreeDiskSpace->{}", failure.what());
        return ERROR;
    }
}

}  // namespace yard
