/*
 * Holds the current activity, stored by `Init`, and a map of native objects by class name that
 * fills on request, until `Dispose` empties both.
 */
#include "platform/device/AndroidJavaObjectManager.h"

#include "core/io/CLog.h"

namespace yard {

NativeRef AndroidJavaObjectManager::FetchCurrentActivity() {
    return Native::Make(Native::kPlayerClass)->Field<NativeRef>("currentActivity");
}

void AndroidJavaObjectManager::Init() {
    try {
        m_currentActitivy = FetchCurrentActivity();
    } catch (const std::exception& failure) {
        CLog::LogError(failure.what());
    }
}

NativeRef AndroidJavaObjectManager::GetAndroidJavaClass(const std::string& className) {
    if (const auto cached = m_cache.find(className); cached != m_cache.end()) return cached->second;
    try {
        // `Make` runs before the map is touched, so a failure leaves no entry and the next request
        // tries again.
        return m_cache.emplace(className, Native::Make(className)).first->second;
    } catch (const std::exception& failure) {
        CLog::LogError(failure.what());
        return nullptr;
    }
}

void AndroidJavaObjectManager::Dispose() {
    m_currentActitivy.reset();
    m_cache.clear();
}

}  // namespace yard
