/*
 * Binds a member function of an object behind a type-erased interface, so that code can store and
 * call it without knowing the object's class. GenericCallback is the abstract interface, and its
 * specialisations give execute as many parameters as there are leading non-void template
 * arguments. Callback<Dest, ...> derives from the matching GenericCallback, keeps an object
 * pointer and a member-function pointer, and forwards execute to them. A holder keeps a
 * GenericCallback pointer and checks isValid before calling execute.
 */
#ifndef TOUCHGFX_CALLBACK_HPP
#define TOUCHGFX_CALLBACK_HPP

#include <assert.h>

namespace touchgfx
{
/** Something that can be executed with up to three arguments (void marks an unused one). */
template <class T1 = void, class T2 = void, class T3 = void>
class GenericCallback
{
public:
    virtual ~GenericCallback() {}
    virtual void execute(T1 val1, T2 val2, T3 val3) = 0;
    virtual bool isValid() const = 0;
};

// Trailing void arguments select these specialisations: GenericCallback<int, bool> matches here
// and has execute(int, bool).
template <class T1, class T2>
class GenericCallback<T1, T2, void>
{
public:
    virtual ~GenericCallback() {}
    virtual void execute(T1 val1, T2 val2) = 0;
    virtual bool isValid() const = 0;
};

template <class T1>
class GenericCallback<T1, void, void>
{
public:
    virtual ~GenericCallback() {}
    virtual void execute(T1 val1) = 0;
    virtual bool isValid() const = 0;
};

// The fully void form, which GenericCallback<> names, takes no arguments; the Application's
// pending screen transition has this type.
template <>
class GenericCallback<void, void, void>
{
public:
    virtual ~GenericCallback() {}
    virtual void execute() = 0;
    virtual bool isValid() const = 0;
};

/**
 * A member function of an object, called synchronously by execute. The default-constructed
 * callback has neither and is invalid; executing an invalid callback is an assertion.
 */
template <class Dest, class T1 = void, class T2 = void, class T3 = void>
class Callback : public GenericCallback<T1, T2, T3>
{
public:
    typedef void (Dest::*Member)(T1, T2, T3);
    Callback() : pobject(nullptr), pmemfun(nullptr) {}
    // Neither pointer is checked here, so a null object or member gives an invalid callback rather
    // than an error. The object is not owned and must still exist whenever execute runs.
    Callback(Dest* object, Member memfun) : pobject(object), pmemfun(memfun) {}
    void execute(T1 val1, T2 val2, T3 val3) override
    {
        assert(isValid() && "executing an invalid callback");
        (pobject->*pmemfun)(val1, val2, val3);
    }
    // Both pointers must be set, so a default-constructed callback, or one built from a null
    // object, reports false.
    bool isValid() const override { return pobject != nullptr && pmemfun != nullptr; }

private:
    Dest* pobject;
    Member pmemfun;
};

template <class Dest, class T1, class T2>
class Callback<Dest, T1, T2, void> : public GenericCallback<T1, T2>
{
public:
    typedef void (Dest::*Member)(T1, T2);
    Callback() : pobject(nullptr), pmemfun(nullptr) {}
    Callback(Dest* object, Member memfun) : pobject(object), pmemfun(memfun) {}
    void execute(T1 val1, T2 val2) override
    {
        assert(isValid() && "executing an invalid callback");
        (pobject->*pmemfun)(val1, val2);
    }
    bool isValid() const override { return pobject != nullptr && pmemfun != nullptr; }

private:
    Dest* pobject;
    Member pmemfun;
};

template <class Dest, class T1>
class Callback<Dest, T1, void, void> : public GenericCallback<T1>
{
public:
    typedef void (Dest::*Member)(T1);
    Callback() : pobject(nullptr), pmemfun(nullptr) {}
    Callback(Dest* object, Member memfun) : pobject(object), pmemfun(memfun) {}
    void execute(T1 val1) override
    {
        assert(isValid() && "executing an invalid callback");
        (pobject->*pmemfun)(val1);
    }
    bool isValid() const override { return pobject != nullptr && pmemfun != nullptr; }

private:
    Dest* pobject;
    Member pmemfun;
};

template <class Dest>
class Callback<Dest, void, void, void> : public GenericCallback<>
{
public:
    typedef void (Dest::*Member)();
    Callback() : pobject(nullptr), pmemfun(nullptr) {}
    Callback(Dest* object, Member memfun) : pobject(object), pmemfun(memfun) {}
    void execute() override
    {
        assert(isValid() && "executing an invalid callback");
        (pobject->*pmemfun)();
    }
    bool isValid() const override { return pobject != nullptr && pmemfun != nullptr; }

private:
    Dest* pobject;
    Member pmemfun;
};
} // namespace touchgfx

#endif
