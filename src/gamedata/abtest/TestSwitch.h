// Which of up to six test groups this device belongs to.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/access/Singleton.h"

namespace yard {

namespace TestGroupDefine {
inline constexpr std::string_view groupA = "groupA";
inline constexpr std::string_view groupB = "groupB";
inline constexpr std::string_view groupC = "groupC";
inline constexpr std::string_view groupD = "groupD";
inline constexpr std::string_view groupE = "groupE";
inline constexpr std::string_view groupF = "groupF";
inline constexpr std::array grp{groupA, groupB, groupC, groupD, groupE, groupF};
}  // namespace TestGroupDefine

class TestSwitch : public Singleton<TestSwitch> {
public:
    /// Picks one of A to D by the id's last hexadecimal digit; an id without one is a logged error.
    void Init(std::string_view deviceID);
    /// Answers the position of the group, which wraps around.
    int ForceSetTestGroup(int idx);

    /// A tester's choice wins while the panel is there. Empty before any assignment.
    std::string Group() const;
    bool isGroupA() const { return Group() == TestGroupDefine::groupA; }
    bool isGroupB() const { return Group() == TestGroupDefine::groupB; }
    bool isGroupC() const { return Group() == TestGroupDefine::groupC; }
    bool isGroupD() const { return Group() == TestGroupDefine::groupD; }
    bool isGroupE() const { return Group() == TestGroupDefine::groupE; }
    bool isGroupF() const { return Group() == TestGroupDefine::groupF; }

private:
    std::string_view m_group;
};

}  // namespace yard
