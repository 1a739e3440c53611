// A tester's panel that stores a test group on the device.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "gamedata/abtest/TestSwitch.h"

namespace yard {

class Button;

class ABTestGroup : public Component {
public:
    /// Empty unless a scene has placed one.
    static Ref<ABTestGroup> instance();

    std::string group() const;
    void SetGroup(std::string_view g);

    void OnBtnSwitch();
    void OnBtnGroupA() { SetGroup(TestGroupDefine::groupA); }
    void OnBtnGroupB() { SetGroup(TestGroupDefine::groupB); }
    void OnBtnGroupC() { SetGroup(TestGroupDefine::groupC); }
    void OnBtnGroupD() { SetGroup(TestGroupDefine::groupD); }
    void OnBtnGroupE() { SetGroup(TestGroupDefine::groupE); }

    Wired<Button> m_btnSwitch;
    /// What the switch shows and hides.
    Wired<SceneObject> m_root;
    Wired<Button> m_btnGroupA;
    Wired<Button> m_btnGroupB;
    Wired<Button> m_btnGroupC;
    Wired<Button> m_btnGroupD;
    Wired<Button> m_btnGroupE;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
};

}  // namespace yard
