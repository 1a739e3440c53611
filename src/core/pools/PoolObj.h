// What the pools ask of the objects they keep.
#pragma once

namespace yard {

class INoKeyPoolObj {
public:
    virtual ~INoKeyPoolObj() = default;
    /// Clears whatever the next user must not see.
    virtual void reset() = 0;
};

template <class Key>
class IPoolObj : public INoKeyPoolObj {
public:
    /// Unchanged by `reset`.
    virtual Key key() const = 0;
};

}  // namespace yard
