// Sequential ids from a start value.
#pragma once

#include <cstdint>

namespace yard {

template <class T>
class IDAllocer {
public:
    explicit IDAllocer(T startID) : m_NextID(startID), m_startID(startID) {}

    T AllocID() { return m_NextID++; }
    void Reset() { m_NextID = m_startID; }

private:
    T m_NextID;
    T m_startID;
};

using IDAllocer_Int32 = IDAllocer<std::int32_t>;
using IDAllocer_Int64 = IDAllocer<std::int64_t>;
using IDAllocer_uint = IDAllocer<std::uint32_t>;

}  // namespace yard
