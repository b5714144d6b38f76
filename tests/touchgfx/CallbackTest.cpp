/*
 * Tests the kit's member callbacks: a default or member-less one is invalid, a bound one calls its
 * member through the generic interface, copies call the same object, arguments pass through, and a
 * member may run its own callback again.
 */
#include <touchgfx/Callback.hpp>

#include <gtest/gtest.h>

namespace
{
struct Menu
{
};

struct Receiver
{
    void onVoid() { ++calls; }
    void onInt(int v) { last = v; }
    void onPair(Menu* m, int v)
    {
        menu = m;
        last = v;
    }
    void reenter()
    {
        ++calls;
        if (calls < 3)
        {
            // Each nested execute returns before the outer one, so calls reaches 3 within the
            // first execute.
            self->execute();
        }
    }
    int calls = 0;
    int last = -1;
    Menu* menu = nullptr;
    touchgfx::GenericCallback<>* self = nullptr;
};

TEST(CallbackTest, DefaultIsInvalidAndBoundCallsTheMember)
{
    touchgfx::Callback<Receiver> empty;
    EXPECT_FALSE(empty.isValid());

    Receiver r;
    touchgfx::Callback<Receiver> cb(&r, &Receiver::onVoid);
    touchgfx::GenericCallback<>& generic = cb;
    EXPECT_TRUE(generic.isValid());
    generic.execute();
    EXPECT_EQ(1, r.calls);

    // Copyable and assignable.
    touchgfx::Callback<Receiver> copy = cb;
    copy.execute();
    empty = cb;
    empty.execute();
    // One call through generic, one through the copy and one through the assigned empty, all on r.
    EXPECT_EQ(3, r.calls);

    touchgfx::Callback<Receiver> noMember(&r, nullptr);
    EXPECT_FALSE(noMember.isValid());
}

TEST(CallbackTest, ArgumentsArePassed)
{
    Receiver r;
    Menu m;
    touchgfx::Callback<Receiver, int> one(&r, &Receiver::onInt);
    touchgfx::GenericCallback<int>& g1 = one;
    g1.execute(7);
    EXPECT_EQ(7, r.last);
    touchgfx::Callback<Receiver, Menu*, int> two(&r, &Receiver::onPair);
    touchgfx::GenericCallback<Menu*, int>& g2 = two;
    g2.execute(&m, 9);
    EXPECT_EQ(&m, r.menu);
    EXPECT_EQ(9, r.last);
}

TEST(CallbackTest, ReentryRunsSynchronously)
{
    Receiver r;
    touchgfx::Callback<Receiver> cb(&r, &Receiver::reenter);
    r.self = &cb;
    cb.execute();
    EXPECT_EQ(3, r.calls);
}

#ifndef NDEBUG
// Only in builds with assertions, as NDEBUG removes the check this expects.
TEST(CallbackDeathTest, ExecutingAnInvalidCallbackAsserts)
{
    touchgfx::Callback<Receiver> empty;
    EXPECT_DEATH(empty.execute(), "invalid callback");
}
#endif
} // namespace
