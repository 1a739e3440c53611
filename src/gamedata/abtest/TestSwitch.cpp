/*
 * Turns the last digit of a device id into a test group and lets a name stored through the
 * tester's panel override it.
 */
#include "gamedata/abtest/TestSwitch.h"

#include <charconv>

#include "core/io/CLog.h"
#include "gamedata/abtest/ABTestGroup.h"
#include "platform/BISDKMgr.h"

namespace yard {

void TestSwitch::Init(std::string_view deviceID) {
    constexpr int kDigitsPerGroup = 4;
    int digit = 0;
    // The test for an empty id comes first, since back() needs a character.
    if (deviceID.empty() || std::from_chars(&deviceID.back(), &deviceID.back() + 1, digit, 16).ec != std::errc()) {
        return CLog::LogError("the device id \"{}\" does not end in a hexadecimal digit", deviceID);
    }
    // The sixteen digits fall into four equal groups: b is 11, and 11 / 4 gives 2, which is
    // groupC.
    ForceSetTestGroup(digit / kDigitsPerGroup);
    CLog::Log("deviceID {0}", deviceID);
    CLog::Log("testGrp {0}", m_group);
    BISDKMgr::instance().TraceEvent(BIEventType::ABTestGroup);
}

int TestSwitch::ForceSetTestGroup(int idx) {
    const int count = static_cast<int>(TestGroupDefine::grp.size());
    // Brings a negative index into range too: -1 % 6 is -1, and adding 6 gives 5, which is groupF.
    const int position = (idx % count + count) % count;
    m_group = TestGroupDefine::grp[position];
    return position;
}

std::string TestSwitch::Group() const {
    const Ref<ABTestGroup> panel = ABTestGroup::instance();
    return panel && !panel->group().empty() ? panel->group() : std::string(m_group);
}

}  // namespace yard
