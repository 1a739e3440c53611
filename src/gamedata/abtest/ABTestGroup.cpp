/*
 * Shows a panel whose five group buttons store a group name in the preferences, where it outlasts
 * the run. The panel registers itself as the shared instance when it wakes, and TestSwitch then
 * prefers the stored name to its own. The buttons are wired at the first frame.
 */
#include "gamedata/abtest/ABTestGroup.h"

#include "core/access/InstanceGetter.h"
#include "engine/system/Prefs.h"
#include "engine/ui/controls/Button.h"

namespace yard {
namespace {

constexpr std::string_view kGroupKey = "group";

}  // namespace

Ref<ABTestGroup> ABTestGroup::instance() {
    return InstanceGetter<ABTestGroup>::instance();
}

std::string ABTestGroup::group() const {
    return Prefs::GetString(kGroupKey);
}

void ABTestGroup::SetGroup(std::string_view g) {
    // A press on the group already stored writes nothing.
    if (group() != g) Prefs::SetString(kGroupKey, std::string(g));
}

void ABTestGroup::OnBtnSwitch() {
    m_root->SetActive(!m_root->IsActive());
}

void ABTestGroup::OnWake() {
    InstanceGetter<ABTestGroup>::setInstance(this);
}

void ABTestGroup::OnFirstFrame() {
    m_btnSwitch->onClick.Connect(*this, &ABTestGroup::OnBtnSwitch);
    m_btnGroupA->onClick.Connect(*this, &ABTestGroup::OnBtnGroupA);
    m_btnGroupB->onClick.Connect(*this, &ABTestGroup::OnBtnGroupB);
    m_btnGroupC->onClick.Connect(*this, &ABTestGroup::OnBtnGroupC);
    m_btnGroupD->onClick.Connect(*this, &ABTestGroup::OnBtnGroupD);
    m_btnGroupE->onClick.Connect(*this, &ABTestGroup::OnBtnGroupE);
}

}  // namespace yard
