// A character's attributes: whole numbers below id 1000, and from there on base x (1 + percentage) + addition.
#pragma once

#include <map>

#include "building/entity/NPCAttr.h"

namespace yard {

/// The part of the formula that a change goes to.
enum class NPCAttrAddType { enumAAT_none = -1, enumAAT_value, enumAAT_per, enumAAT_addValue, enumAAT_count };

class NPCAttrGroup {
public:
    static constexpr int GROUP_1_RANGE = 1000;

    void SetAttrValue(NPCAttr attrid, float value, NPCAttrAddType addType = NPCAttrAddType::enumAAT_value);
    void IncreaseAttrValue(NPCAttr attrid, float value, NPCAttrAddType addType = NPCAttrAddType::enumAAT_value);
    /// 0 for one that was never set.
    float GetAttrValue(NPCAttr attrid) const;
    float operator[](NPCAttr attrid) const { return GetAttrValue(attrid); }
    void Zero();

private:
    struct Formula3Param {
        float finalVal() const { return baseVal * (1 + multVal) + addVal; }
        /// Null for a type that names none.
        float* Part(NPCAttrAddType addType);

        float baseVal = 0;
        float multVal = 0;
        float addVal = 0;
    };

    std::map<NPCAttr, int> intValue;
    std::map<NPCAttr, Formula3Param> formulaValue;
};

}  // namespace yard
