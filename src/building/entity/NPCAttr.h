// The ids of a character's attributes, and where a character gets their values.
#pragma once

namespace yard {

/// `attr_cubeCarry` is bricks a trip; for the superman, a share of the whole building.
enum class NPCAttr { attr_None = 0, attr_angleSpeed = 1000, attr_speed, attr_flySpeed, attr_cubeCarry };

class IAtterGetter {
public:
    virtual float GetAttrValue(NPCAttr attrID) const = 0;

protected:
    ~IAtterGetter() = default;
};

}  // namespace yard
