/*
 * Checks that a scheduled screen transition runs only at the next frame, building the view and
 * then the presenter in one-slot partitions of an MVP heap, and that each frame handles any
 * pending transition, then at most one queued key, then a tick. Each page view, the presenter and
 * the app append to one shared Log, so the tests compare the exact order of construction, setup,
 * activation, teardown and destruction. One static Box is added by every page's setupScreen and
 * removed in tearDownScreen, which checks that it moves between screens cleanly. The fixture
 * clears the log when it starts and calls endOfRun when it ends, so every test ends without a live
 * screen.
 */
#include <touchgfx/mvp/MVPApplication.hpp>

#include <gtest/gtest.h>

#include "touchgfx/support/DemoScreen.h"
#include "touchgfx/support/TestApp.h"

#include <string>
#include <vector>

using namespace touchgfx;

namespace
{
// Returns a function-local static, so one list outlives every screen and collects entries from
// views, presenters and the app alike; MVPApplicationTest clears it before each test.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// A widget owned outside the screens and re-parented by each screen, as the registry's are.
Box& SharedWidget()
{
    // Static storage, so the widget survives every screen; its parent pointer shows which screen's
    // root container holds it.
    static Box box;
    return box;
}

class Listener;

// Holds only the back pointer that the transition sets; the first test expects it to equal the new
// presenter.
class Model
{
public:
    void bind(Listener* l) { listener = l; }
    Listener* listener = nullptr;
};

// Gives the presenter the model pointer that the transition binds; the first test expects it to be
// the heap's model.
class Listener
{
public:
    virtual ~Listener() {}
    void bind(Model* m) { model = m; }
    Model* model = nullptr;
};

class Presenter;

// Each N is a distinct view type that can occupy the heap's single view slot, and it logs its
// number so the tests can tell which page ran.
template <int N>
class PageView : public View<Presenter>
{
public:
    PageView() { Log().push_back("construct " + std::to_string(N)); }
    ~PageView() override { Log().push_back("destroy " + std::to_string(N)); }
    void setupScreen() override
    {
        // Records whether a presenter was already bound when setup ran; every expected log has
        // "bound", so the presenter must exist before setupScreen.
        Log().push_back("setup " + std::to_string(N) + (presenter ? " bound" : " unbound"));
        SharedWidget().setPosition(0, 0, 10, 10);
        add(SharedWidget());
    }
    void tearDownScreen() override
    {
        Log().push_back("teardown " + std::to_string(N));
        // Detaches the shared widget so the next screen can add it; the many-transitions test
        // checks that its parent always follows the current screen.
        getRootContainer().removeAll();
    }
    void handleTickEvent() override { Log().push_back("tick " + std::to_string(N)); }
    Box own;
};

// Also derives from Listener so the model can point at it; it keeps the Screen it was built for so
// the test can compare it with the current screen.
class Presenter : public touchgfx::Presenter, public Listener
{
public:
    explicit Presenter(Screen& s) : screen(s) { Log().push_back("presenter"); }
    ~Presenter() override { Log().push_back("~presenter"); }
    void activate() override { Log().push_back("activate"); }
    void deactivate() override { Log().push_back("deactivate"); }
    Screen& screen;
};

class App : public MVPApplication
{
public:
    App(Model& m, MVPHeap& h) : model(m), heap(h) {}
    template <int N>
    void go()
    {
        // One member callback is reused, so a second go in the same frame only retargets it, and
        // only the last scheduled page is built.
        callback = Callback<App>(this, &App::goImpl<N>);
        // Only schedules the transition; nothing runs until the next frame handles the pending
        // callback.
        pendingScreenTransitionCallback = &callback;
    }
    template <int N>
    void goImpl()
    {
        // Passes the app's current screen, presenter and transition slots, so the old ones are
        // torn down and the new ones stored; the returned presenter is kept for the tests.
        presenter = makeTransition<PageView<N>, Presenter, NoTransition, Model>(&currentScreen, &currentPresenter,
                                                                               heap,
                                                                               &currentTransition, &model);
    }
    void handleKeyEvent(uint8_t key) override { Log().push_back("key " + std::to_string(key)); }
    Presenter* presenter = nullptr;
    Model& model;
    MVPHeap& heap;
    Callback<App> callback;
};

class Heap : public MVPHeap
{
public:
    // Each partition has one slot, so a transition must destroy the old view and presenter before
    // building the new ones.
    Heap() : MVPHeap(presenters, views, transitions, app), app(model, *this) {}
    Partition<TypeList<Presenter>, 1> presenters;
    // A single slot that any of the three page views can fill; the first test finds the current
    // screen at element 0.
    Partition<TypeList<PageView<1>, PageView<2>, PageView<3>>, 1> views;
    Partition<TypeList<NoTransition>, 1> transitions;
    App app;
    Model model;
};

// Compile-time checks of TypeList membership, with one positive case and one negative.
static_assert(TypeList<PageView<1>, Presenter>::contains<Presenter>(), "");
static_assert(!TypeList<PageView<1>, Presenter>::contains<PageView<2>>(), "");

class MVPApplicationTest : public ::testing::Test
{
protected:
    MVPApplicationTest() : hal(320, 320) { Log().clear(); }
    // Ends the run so no screen still holds the shared widget when the next test starts.
    ~MVPApplicationTest() override { heap.app.endOfRun(); }
    HALHeadless hal;
    Heap heap;
};

TEST_F(MVPApplicationTest, TransitionBuildsScreenThenPresenterAndSetsUp)
{
    hal.setListener(&heap.app);
    heap.app.go<1>();
    EXPECT_TRUE(Log().empty()); // nothing before the next frame
    hal.step(1);
    // In one frame, the view is constructed, then the presenter, then setup and activate run, and
    // the new screen gets that frame's tick.
    const std::vector<std::string> expected = {"construct 1", "presenter", "setup 1 bound", "activate", "tick 1"};
    EXPECT_EQ(expected, Log());
    EXPECT_EQ(heap.app.getCurrentScreen(), &heap.app.presenter->screen);
    EXPECT_EQ(heap.app.presenter, heap.model.listener);
    EXPECT_EQ(&heap.model, heap.app.presenter->model);
    EXPECT_EQ(Rect(0, 0, 320, 320), hal.getLastRedrawnRegion()); // the whole display
    EXPECT_EQ(static_cast<Screen*>(static_cast<PageView<1>*>(heap.views.element(0))), heap.app.getCurrentScreen());

    Log().clear();
    heap.app.go<2>();
    hal.step(1);
    // The old screen is torn down and deactivated, and the view is destroyed before the presenter,
    // all before page 2 is constructed.
    const std::vector<std::string> next = {"teardown 1", "deactivate", "destroy 1", "~presenter", "construct 2", "presenter",
                                           "setup 2 bound", "activate", "tick 2"};
    EXPECT_EQ(next, Log());
}

TEST_F(MVPApplicationTest, FrameRunsTransitionThenOneKeyThenTick)
{
    hal.setListener(&heap.app);
    hal.pressKey(13);
    hal.pressKey(97);
    heap.app.go<3>();
    hal.step(1);
    hal.step(1);
    hal.step(1);
    // The transition runs first, then key 13 comes before the first tick, key 97 before the
    // second, and the third frame has only a tick: one key per frame, in press order.
    const std::vector<std::string> expected = {"construct 3", "presenter", "setup 3 bound", "activate", "key 13", "tick 3",
                                               "key 97", "tick 3", "tick 3"};
    EXPECT_EQ(expected, Log());
}

TEST_F(MVPApplicationTest, TransitionScheduledTwiceInAFrameRunsOnce)
{
    hal.setListener(&heap.app);
    heap.app.go<1>();
    heap.app.go<2>();
    hal.step(2);
    int constructed = 0;
    for (const std::string& s : Log())
    {
        // rfind at position 0 is a prefix test, so only "construct" entries are counted.
        constructed += s.rfind("construct", 0) == 0;
    }
    // Both go calls happen before the frame, so only page 2 is ever built.
    EXPECT_EQ(1, constructed);
    EXPECT_EQ("construct 2", Log()[0]);
}

TEST_F(MVPApplicationTest, ManyTransitionsReparentTheSharedWidgetCleanly)
{
    hal.setListener(&heap.app);
    for (int i = 0; i < 30; ++i)
    {
        // Cycling 1, 2, 3 makes every transition change the view type.
        if (i % 3 == 0)
        {
            heap.app.go<1>();
        }
        else if (i % 3 == 1)
        {
            heap.app.go<2>();
        }
        else
        {
            heap.app.go<3>();
        }
        hal.step(1);
        EXPECT_EQ(&heap.app.getCurrentScreen()->getRootContainer(), SharedWidget().getParent());
        SharedWidget().invalidate();
    }
    heap.app.endOfRun();
    // After endOfRun the widget has no parent, there is no current screen, and the presenter is
    // the last object destroyed.
    EXPECT_EQ(nullptr, SharedWidget().getParent());
    EXPECT_EQ(nullptr, heap.app.getCurrentScreen());
    EXPECT_EQ("~presenter", Log().back());
}

TEST_F(MVPApplicationTest, FrameWithoutPendingTransitionKeepsTheScreen)
{
    hal.setListener(&heap.app);
    heap.app.go<1>();
    hal.step(1);
    Screen* s = heap.app.getCurrentScreen();
    hal.step(5);
    EXPECT_EQ(s, heap.app.getCurrentScreen());
    // The pending callback is cleared once it has run, so later frames keep the same screen.
    EXPECT_EQ(nullptr, heap.app.pendingScreenTransitionCallback);
}

TEST_F(MVPApplicationTest, TaskEntryRunsUntilStoppedAndReleasesTheScreen)
{
    hal.setListener(&heap.app);
    heap.app.go<2>();
    // taskEntry loops frames until the limit of 10, then releases the screen and presenter.
    hal.setFrameLimit(10);
    hal.taskEntry();
    EXPECT_EQ(10u, hal.getFrameCount());
    EXPECT_EQ(nullptr, heap.app.getCurrentScreen());
    EXPECT_EQ("~presenter", Log().back());
}

TEST(HALTest, KeyBytesOfTheDriver)
{
    struct Case
    {
        int32_t code;
        uint8_t byte;
    };
    // Each case pairs an input code with the byte HAL::keyByte must return; printable ASCII codes
    // map to themselves, for example 'a' to 97.
    const Case cases[] = {
        {13, 13},           {'a', 97},          {'z', 122},         {'0', 48},          {'+', 43},
        {'-', 45},          {0x4000004F, 9},    {0x40000050, 10},   {0x40000051, 11},   {0x40000052, 12},
        {0x40000056, 16},   {0x40000057, 17},   {0x40000058, 18},   {0x40000059, 19},   {0x40000061, 27},
        {0x40000062, 28},   {0x400000E5, 159},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.byte, HAL::keyByte(c.code)) << c.code;
    }
}

TEST(HALTest, KeyFifoIsBoundedAndDeliversOneKeyPerFrame)
{
    HALHeadless hal(320, 320);
    testsupport::TestApp app;
    hal.setListener(&app);
    for (int i = 0; i < 100; ++i)
    {
        hal.pressKey(static_cast<uint8_t>(i));
    }
    // 100 presses then 40 frames: there must be a tick in every frame, the delivered keys are
    // limited by the queue and by one per frame, and the rest are dropped.
    hal.step(40);
    std::vector<int> keys;
    int ticks = 0;
    for (int e : app.events)
    {
        // In TestApp's event list, negative entries are ticks and other entries are key bytes.
        if (e < 0)
        {
            ++ticks;
        }
        else
        {
            keys.push_back(e);
        }
    }
    EXPECT_EQ(40, ticks);
    ASSERT_GE(keys.size(), 16u);
    ASSERT_LE(keys.size(), 40u);
    for (size_t i = 0; i < keys.size(); ++i)
    {
        EXPECT_EQ(static_cast<int>(i), keys[i]); // in order, the overflow dropped at the end
    }
    EXPECT_EQ(-1, app.events[1]); // key then tick in each frame
}

TEST(HALTest, HeadlessClockAdvancesPerFrameAndIsSettable)
{
    HALHeadless hal(320, 320);
    EXPECT_EQ(0u, hal.getTimeMilliseconds());
    hal.step(125);
    // 125 frames give 2000 ms, so each headless frame advances the clock by 16 ms; the static
    // currentTimeSeconds reads the same clock.
    EXPECT_EQ(2000u, hal.getTimeMilliseconds());
    EXPECT_EQ(2u, HALHeadless::currentTimeSeconds());
    hal.setTimeSeconds(1000);
    // setTimeSeconds sets the clock to 1000 and advanceSeconds adds 5, which both readers then
    // report.
    hal.advanceSeconds(5);
    EXPECT_EQ(1005u, hal.getTimeSeconds());
    EXPECT_EQ(1005u, HALHeadless::currentTimeSeconds());
}
} // namespace
