/*
 * Sorts each attribute by its id into one of two maps: a plain integer, or a three-part formula
 * that is worked out on each read. Both writers use the same test, so an id never has entries in
 * both maps. Reads create no entry.
 */
#include "building/npc/NPCAttrGroup.h"

#include "core/helpers/Saturate.h"

namespace yard {
namespace {

bool IsWholeNumber(NPCAttr attrid) {
    return static_cast<int>(attrid) < NPCAttrGroup::GROUP_1_RANGE;
}

}  // namespace

void NPCAttrGroup::SetAttrValue(NPCAttr attrid, float value, NPCAttrAddType addType) {
    if (IsWholeNumber(attrid)) {
        intValue[attrid] = Saturate::ToInt(value);
    } else if (float* part = formulaValue[attrid].Part(addType)) {
        *part = value;
    }
}

void NPCAttrGroup::IncreaseAttrValue(NPCAttr attrid, float value, NPCAttrAddType addType) {
    if (IsWholeNumber(attrid)) {
        int& number = intValue[attrid];
        // The increase becomes an integer before it is added, so fractions do not build up over
        // several calls. `addType` plays no part for these ids.
        number = Saturate::Add(number, Saturate::ToInt(value));
    } else if (float* part = formulaValue[attrid].Part(addType)) {
        *part += value;
    }
}

float NPCAttrGroup::GetAttrValue(NPCAttr attrid) const {
    // Base 10, percentage 0.5 and addition 2 give 10 x 1.5 + 2 = 17.
    if (const auto formula = formulaValue.find(attrid); formula != formulaValue.end())
        return formula->second.finalVal();
    return intValue.contains(attrid) ? static_cast<float>(intValue.at(attrid)) : 0;
}

void NPCAttrGroup::Zero() {
    intValue.clear();
    formulaValue.clear();
}

float* NPCAttrGroup::Formula3Param::Part(NPCAttrAddType addType) {
    switch (addType) {
        case NPCAttrAddType::enumAAT_value: return &baseVal;
        case NPCAttrAddType::enumAAT_per: return &multVal;
        case NPCAttrAddType::enumAAT_addValue: return &addVal;
        default: return nullptr;
    }
}

}  // namespace yard
