// Pooled bags of one to four typed values: the arguments of the global bus and of the characters' behaviours.
#pragma once

#include <memory>
#include <type_traits>

#include "core/access/Singleton.h"
#include "core/pools/SelfLinkObjArrayPool.h"

namespace yard {

// Each value is a bag's number of fields less one and doubles as its pool key: t_1 is 0 and t_4 is
// 3, so count is the number of keys.
enum class ComplexParamType { t_1, t_2, t_3, t_4, count };

template <class... T>
struct ComplexValues;
template <class... T>
class ComplexParam;

class ComplexParamBase : public ISelfLinkPoolObj<int> {
public:
    ComplexParamType paramType() const { return static_cast<ComplexParamType>(key()); }

    /// `param->As<int, bool>().p2`; throws an `Error` when the bag holds other types.
    template <class... T>
    const ComplexParam<T...>& As() const {
        // Compares exact classes, with no conversions: a bag of int and float cannot be read as
        // two ints. The cast below relies on this check.
        if (typeid(*this) != typeid(ComplexParam<T...>)) _ThrowWrongBag(typeid(ComplexParam<T...>));
        return static_cast<const ComplexParam<T...>&>(*this);
    }

private:
    [[noreturn]] void _ThrowWrongBag(const std::type_info& wanted) const;
};

// The specialisations give the fields their names. The primary template has no definition, so a
// bag of none or of more than four values does not compile.
template <class T1>
struct ComplexValues<T1> {
    T1 p1{};
};

template <class T1, class T2>
struct ComplexValues<T1, T2> {
    T1 p1{};
    T2 p2{};
};

template <class T1, class T2, class T3>
struct ComplexValues<T1, T2, T3> {
    T1 p1{};
    T2 p2{};
    T3 p3{};
};

template <class T1, class T2, class T3, class T4>
struct ComplexValues<T1, T2, T3, T4> {
    T1 p1{};
    T2 p2{};
    T3 p3{};
    T4 p4{};
};

template <class... T>
class ComplexParam final : public ComplexParamBase, public ComplexValues<T...> {
public:
    // Depends on the number of types alone: bags of one int and of one Vec3 both have key 0, which
    // is why getFromPool also passes the class.
    static constexpr int kKey = sizeof...(T) - 1;

    int key() const override { return kKey; }
    // Assigning fresh values also lets go of whatever the old ones held, such as a string's text.
    void reset() override { Values() = {}; }
    ComplexValues<T...>& Values() { return *this; }
};

template <class T>
using ComplexParam1 = ComplexParam<T>;
template <class T1, class T2>
using ComplexParam2 = ComplexParam<T1, T2>;
template <class T1, class T2, class T3>
using ComplexParam3 = ComplexParam<T1, T2, T3>;
template <class T1, class T2, class T3, class T4>
using ComplexParam4 = ComplexParam<T1, T2, T3, T4>;

using ComplexParamPtr = std::unique_ptr<ComplexParamBase>;

class ComplexParamManager : public Singleton<ComplexParamManager> {
public:
    template <class... T>
    static ComplexParamPtr GetParam(T... values) {
        return instance().alloc(std::move(values)...);
    }

    // The bag's class follows from the argument types as passed: a string literal is stored as
    // const char* and must be read as that, not as std::string.
    template <class... T>
    ComplexParamPtr alloc(T... values) {
        using Bag = ComplexParam<T...>;
        auto bag = getFromPool<Bag>(Bag::kKey);
        if (!bag) bag = std::make_unique<Bag>();
        // Sets every field, so a reused bag shows nothing of its earlier use.
        bag->Values() = {std::move(values)...};
        return bag;
    }

    /// Bags of other classes under the same key stay pooled.
    template <class Bag>
    std::unique_ptr<Bag> getFromPool(int key) {
        // The cast needs the pool to answer exactly the class asked for; a null answer stays null
        // and makes alloc build a new bag.
        return std::unique_ptr<Bag>(static_cast<Bag*>(m_pool.alloc(key, &typeid(Bag)).release()));
    }

    void recycle(ComplexParamPtr param) { m_pool.recycle(std::move(param)); }

private:
    SelfLinkObjArrayPool m_pool{static_cast<std::size_t>(ComplexParamType::count), 50};
};

}  // namespace yard
