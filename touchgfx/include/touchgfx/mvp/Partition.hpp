#ifndef TOUCHGFX_MVP_PARTITION_HPP
#define TOUCHGFX_MVP_PARTITION_HPP

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#include <new>
#include <utility>

#include <touchgfx/mvp/TypeList.hpp>

namespace touchgfx
{
/**
 * Raw storage for a fixed number of objects of bounded size. A partition never constructs
 * or destroys its contents by itself.
 */
class AbstractPartition
{
public:
    virtual ~AbstractPartition() {}

    virtual uint16_t capacity() const = 0;
    virtual size_t element_size() const = 0;
    virtual size_t element_alignment() const = 0;
    virtual void* element(uint16_t index) = 0;

    /** The object of type T held at index (constructed there by allocate). */
    template <class T>
    T& at(uint16_t index)
    {
        return *static_cast<T*>(element(index));
    }

    /** Constructs a T at index; asserts that T fits the element. */
    template <class T, class... Args>
    T& allocateAt(uint16_t index, Args&&... args)
    {
        assert(index < capacity() && "partition index out of range");
        assert(sizeof(T) <= element_size() && alignof(T) <= element_alignment() && "type does not fit the partition");
        return *new (element(index)) T(std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    T& allocate(Args&&... args)
    {
        return allocateAt<T>(0, std::forward<Args>(args)...);
    }

protected:
    AbstractPartition() {}
};

/** Storage for N objects of any type of the list, sized and aligned for the largest. */
template <class List, uint16_t N>
class Partition : public AbstractPartition
{
public:
    typedef List SupportedTypesList;

    Partition() {}

    uint16_t capacity() const override { return N; }
    size_t element_size() const override { return List::maxSize; }
    size_t element_alignment() const override { return List::maxAlign; }
    void* element(uint16_t index) override { return storage[index].bytes; }

    /** Constructs a T of the list at index; a type outside the list does not compile. */
    template <class T, class... Args>
    T& allocateAt(uint16_t index, Args&&... args)
    {
        static_assert(List::template contains<T>(), "type is not in the partition's type list");
        return AbstractPartition::allocateAt<T>(index, std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    T& allocate(Args&&... args)
    {
        return allocateAt<T>(0, std::forward<Args>(args)...);
    }

private:
    struct Element
    {
        alignas(List::maxAlign) unsigned char bytes[List::maxSize];
    };
    Element storage[N];
};
} // namespace touchgfx

#endif
