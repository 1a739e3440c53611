// Sequential ids from a start value.
#pragma once

#include <cstdint>

namespace yard {

/// Ids are never reused unless the owner resets it; there is no overflow check.
template <class T>
class IDAllocer {
public:
    explicit IDAllocer(T startID) : m_NextID(startID), m_startID(startID) {}
    virtual ~IDAllocer() = default;

    /// The start id first, then each following one.
    T AllocID() { return _IDIncrease(); }
    void Reset() { m_NextID = m_startID; }

protected:
    /// Answers the next id and moves past it.
    virtual T _IDIncrease() = 0;

    T m_NextID;
    T m_startID;
};

/// The allocator that counts up by one.
template <class T>
class CountingIDAllocer final : public IDAllocer<T> {
public:
    using IDAllocer<T>::IDAllocer;

protected:
    T _IDIncrease() override { return this->m_NextID++; }
};

using IDAllocer_Int32 = CountingIDAllocer<std::int32_t>;
using IDAllocer_Int64 = CountingIDAllocer<std::int64_t>;
using IDAllocer_uint = CountingIDAllocer<std::uint32_t>;

}  // namespace yard
