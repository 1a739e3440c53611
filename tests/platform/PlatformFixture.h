// The platform services on the desktop's native side, started as the game starts them, with no scene around them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/Content.h"
#include "desktop/DesktopServices.h"
#include "desktop/Overlays.h"
#include "engine/input/Input.h"
#include "engine/system/Native.h"
#include "engine/ui/UIRect.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "platform/PaySDKMgr.h"
#include "platform/PaymentMgr.h"
#include "platform/sdk/bridge/QKAndroidImpl.h"
#include "platform/sdk/bridge/QKSDKCallback.h"
#include "support/LoggedEvents.h"
#include "support/TestApp.h"

namespace yard {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlatformFixture : public testing::Test {
protected:
    PlatformFixture() { InstallDesktopServices(); }

    void Start() {
        RegisterContent();
        BISDKMgr::instance().Init();
        GameDataMgr::instance().Init();
        PaymentConfigManager::instance().m_data = {
            {1, {1, "gems", "", 4, 0.99f, {10001, 50, 10001, 80, 7}}},
            {2, {2, "noads", "", 1, 2.99f}},
            {3, {3, "noads2", "", 1, 3.99f}},
        };
        PaymentMgr::instance().Init();
        PaySDKMgr::instance().Init();
        IronSourceSDKMgr::instance().Init();
        app.Frames(3);
    }

    void Restart() {
        app.Restart();
        InstallDesktopServices();
        Start();
    }

    /// Presses an overlay's button through the real input path, and lets the answer arrive.
    void Tap(std::string_view name) {
        Press(name);
        app.Frames(2);
    }

    /// Presses and releases an overlay's button through the real input path, a frame each.
    void Press(std::string_view name) {
        const SceneObject* button = FindObject(name);
        ASSERT_TRUE(button) << name;
        for (const bool isDown : {true, false}) {
            Input::FeedButton(button->Get<UIRect>()->ScreenCenter(), isDown);
            app.Frames();
        }
    }

    static NativeObject& Bridge() { return *Native::Make(QKAndroidImpl::kBridgeClass); }
    static void Send(std::string_view callback, const std::string& text) {
        Native::SendMessage(QKSDKCallback::kObjectName, callback, text);
    }

    TestApp app;
};

}  // namespace yard
