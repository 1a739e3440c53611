// Keeps the current activity and one native helper object per class.
#pragma once

#include "core/access/Singleton.h"
#include "engine/system/Native.h"

namespace yard {

class AndroidJavaObjectManager : public Singleton<AndroidJavaObjectManager> {
public:
    /// Asks the native side afresh; throws when it has none.
    static NativeRef FetchCurrentActivity();

    /// A failure is logged and leaves the activity empty.
    void Init();
    const NativeRef& CurrentActitivy() const { return m_currentActitivy; }
    /// Made on the first request; empty, after an error entry, when that fails.
    NativeRef GetAndroidJavaClass(const std::string& className);
    void Dispose();

private:
    NativeRef m_currentActitivy;
    std::map<std::string, NativeRef> m_cache;
};

}  // namespace yard
