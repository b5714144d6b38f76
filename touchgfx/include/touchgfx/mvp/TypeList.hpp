/*
 * Compile-time recursion over a type pack: each step compares its head with the result for the
 * rest, giving the largest size, largest alignment and a membership test.
 */
#ifndef TOUCHGFX_MVP_TYPELIST_HPP
#define TOUCHGFX_MVP_TYPELIST_HPP

#include <stddef.h>

#include <type_traits>

namespace touchgfx
{
/** A list of types; gives the largest size and alignment and a membership test. */
template <class... Ts>
struct TypeList;

template <>
struct TypeList<>
{
    // The empty list gives 1, not 0, so a partition sized by it still declares a non-empty byte
    // array.
    static constexpr size_t maxSize = 1;
    static constexpr size_t maxAlign = 1;
    template <class T>
    static constexpr bool contains()
    {
        return false;
    }
};

template <class T1, class... Ts>
struct TypeList<T1, Ts...>
{
    static constexpr size_t maxSize = sizeof(T1) > TypeList<Ts...>::maxSize ? sizeof(T1) : TypeList<Ts...>::maxSize;
    static constexpr size_t maxAlign = alignof(T1) > TypeList<Ts...>::maxAlign ? alignof(T1) : TypeList<Ts...>::maxAlign;
    template <class T>
    static constexpr bool contains()
    {
        // Stops at the first match; a type in no entry falls through to the empty list's false.
        return std::is_same<T, T1>::value || TypeList<Ts...>::template contains<T>();
    }
};
} // namespace touchgfx

#endif
