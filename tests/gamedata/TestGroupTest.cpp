/*
 * Checks how a device id maps to a test group and how a tester's choice on the panel overrides it.
 * All steps share the one TestSwitch instance, so each starts from the group that the step before
 * left behind.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "gamedata/abtest/ABTestGroup.h"
#include "support/TestApp.h"

namespace yard {
namespace {

TEST(TestGroups, ComeFromTheDeviceIdUnlessATesterChose) {
    TestApp app;
    TestSwitch& groups = TestSwitch::instance();
    groups.Init("not hex");
    EXPECT_EQ(groups.Group(), "");
    // Hex digits count in either case, as "0A" and "0f" show.
    for (const auto& [id, group] : {std::pair("07", "groupB"), {"0A", "groupC"}, {"0f", "groupD"}}) {
        groups.Init(id);
        EXPECT_EQ(groups.Group(), group);
    }
    EXPECT_EQ(groups.ForceSetTestGroup(7), 1);

    SceneObject& host = SceneObject::Assemble("Panel", nullptr, [](SceneObject& root) {
        auto& panel = root.Add<ABTestGroup>();
        panel.m_root = root.AddChild("Groups");
        for (auto* button : {&panel.m_btnSwitch, &panel.m_btnGroupA, &panel.m_btnGroupB, &panel.m_btnGroupC,
                             &panel.m_btnGroupD, &panel.m_btnGroupE}) {
            *button = root.AddChild("Button").Add<Button>();
        }
    });
    app.Frames();
    ABTestGroup::instance()->m_btnGroupE->onClick.Raise();
    EXPECT_TRUE(groups.isGroupE());
    host.DestroyNow();
    // E lasted only as long as the panel. What returns is the forced group, not the D of the last
    // device id.
    EXPECT_TRUE(groups.isGroupB());
}

}  // namespace
}  // namespace yard
