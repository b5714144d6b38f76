/*
 * Tests containers, draw order, visibility, occlusion, clipping, invalidation and the blending of
 * boxes and images on a headless 320 x 320 display. The fixture builds a screen holding one
 * full-size black background box, shows it through the test app and only then installs the
 * invalidation hook. From then on, each invalidation that reaches the display appends its source
 * drawable and display rectangle to recorded. Tests attach local widgets to the screen and read
 * back pixels, the dirty region or the recorded reports.
 */
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>

#include <gtest/gtest.h>

#include "touchgfx/support/TestApp.h"
#include "touchgfx/support/TestBitmaps.h"

using namespace touchgfx;
using testsupport::Rgb;

namespace
{
// One report from the invalidation hook: the drawable that invalidated and the display rectangle
// it gave.
struct Recorded
{
    const Drawable* source;
    Rect area;
};

// Hook callback; context is the address of the fixture's recorded vector, as passed to
// setInvalidationHook.
void Record(const Drawable* source, const Rect& area, void* context)
{
    static_cast<std::vector<Recorded>*>(context)->push_back(Recorded{source, area});
}

class ContainerTest : public ::testing::Test
{
protected:
    // The hook is set last, after all members are built, so recorded only receives calls made
    // after the screen is shown.
    ContainerTest() : hal(320, 320)
    {
        testsupport::RegisterTestBitmaps();
        hal.setListener(&app);
        background.setPosition(0, 0, 320, 320);
        background.setColor(0x000000);
        screen.add(background);
        app.show(&screen);
        hal.setInvalidationHook(&Record, &recorded);
    }
    // Destructors never walk links, so widgets of a test may die while still linked.

    void redraw() { hal.redraw(); }
    uint16_t px(int x, int y) const { return hal.pixel(x, y); }

    HALHeadless hal;
    testsupport::TestApp app;
    Screen screen;
    Box background;
    std::vector<Recorded> recorded;
};

TEST_F(ContainerTest, AddRemoveAndLinks)
{
    Container c;
    Box a;
    Box b;
    c.add(a);
    c.add(b);
    EXPECT_EQ(&a, c.getFirstChild());
    EXPECT_EQ(&b, a.getNextSibling());
    EXPECT_EQ(&c, b.getParent());
    EXPECT_TRUE(c.contains(b));

    Box stranger;
    // Removing a drawable that is not a child leaves the container's children as they were.
    c.remove(stranger); // not a child: nothing
    EXPECT_TRUE(c.contains(a));

    c.remove(a);
    EXPECT_EQ(nullptr, a.getParent());
    EXPECT_EQ(&b, c.getFirstChild());
    // A removed child that is added again goes to the end of the list, after b.
    c.add(a); // re-added as last
    EXPECT_EQ(&a, b.getNextSibling());

    // removeAll clears each child's parent and sibling link, not just the container's first child.
    c.removeAll();
    EXPECT_EQ(nullptr, c.getFirstChild());
    EXPECT_EQ(nullptr, a.getParent());
    EXPECT_EQ(nullptr, b.getParent());
    EXPECT_EQ(nullptr, a.getNextSibling());
}

#ifndef NDEBUG
// Runs only in builds with assertions enabled, since the parent check is an assert.
TEST(ContainerDeathTest, AddingADrawableThatHasAParentAsserts)
{
    Container c1;
    Container c2;
    Box b;
    c1.add(b);
    EXPECT_DEATH(c2.add(b), "already has a parent");
    c1.remove(b);
}
#endif

TEST_F(ContainerTest, LaterChildrenDrawOnTopAndInvisibleParentsHideTheirSubtree)
{
    Box first;
    Box second;
    first.setPosition(10, 10, 20, 20);
    first.setColor(0xFF0000);
    second.setPosition(20, 20, 20, 20);
    second.setColor(0x0000FF);
    Container group;
    group.setPosition(0, 0, 100, 100);
    group.add(first);
    group.add(second);
    screen.add(group);
    redraw();
    EXPECT_EQ(Rgb(255, 0, 0), px(15, 15));
    EXPECT_EQ(Rgb(0, 0, 255), px(25, 25)); // overlap: the later child

    // With the group hidden, both children vanish and the black background shows through.
    group.setVisible(false);
    redraw();
    EXPECT_EQ(0, px(15, 15));
    EXPECT_EQ(0, px(25, 25));
}

/** A box that counts its draws. */
class CountingBox : public Box
{
public:
    // draw is const, so the counter is mutable.
    void draw(const Rect& invalidatedArea) const override
    {
        ++draws;
        Box::draw(invalidatedArea);
    }
    mutable int draws = 0;
};

TEST_F(ContainerTest, ChildrenWhollyBeneathAnOpaqueLaterSiblingAreNotDrawn)
{
    // Each case puts something over the probe's display rectangle (30, 30) to (50, 50); drawn says
    // whether redraw must still draw the probe once or skip it.
    enum Cover
    {
        OPAQUE_BOX,
        TRANSLUCENT_BOX,
        PARTLY_COVERING_BOX,
        EARLIER_OPAQUE_BOX,
        OPAQUE_BOX_IN_A_GROUP,
        HIDDEN_GROUP,
        OPAQUE_IMAGE,
        IMAGE_WITH_ALPHA,
        FADED_IMAGE,
        IMAGE_SOLID_INSIDE_ITS_BORDER,
        IMAGE_SOLID_INSIDE_ITS_BORDER_SHORT
    };
    const struct
    {
        Cover cover;
        bool drawn;
    } cases[] = {{OPAQUE_BOX, false},           {TRANSLUCENT_BOX, true}, {PARTLY_COVERING_BOX, true},
                 {EARLIER_OPAQUE_BOX, true},    {OPAQUE_BOX_IN_A_GROUP, false}, {HIDDEN_GROUP, true},
                 {OPAQUE_IMAGE, false},         {IMAGE_WITH_ALPHA, true}, {FADED_IMAGE, true},
                 {IMAGE_SOLID_INSIDE_ITS_BORDER, false}, {IMAGE_SOLID_INSIDE_ITS_BORDER_SHORT, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cover);
        Container group;
        group.setPosition(20, 20, 100, 100);
        CountingBox probe;
        probe.setPosition(10, 10, 20, 20);
        probe.setColor(0x00FF00);
        Box box;
        // In the group, the box spans (5, 5) to (45, 33) and the probe (10, 10) to (30, 30), so
        // the box covers the probe entirely.
        box.setPosition(5, 5, 40, 28);
        box.setColor(0x0000FF);
        Container inner;
        inner.setPosition(0, 0, 60, 60);
        const bool framed = c.cover == IMAGE_SOLID_INSIDE_ITS_BORDER || c.cover == IMAGE_SOLID_INSIDE_ITS_BORDER_SHORT;
        Image image(Bitmap(c.cover == IMAGE_WITH_ALPHA ? testsupport::BMP_RAMP
                           : framed                    ? testsupport::BMP_FRAMED
                                                       : testsupport::BMP_GRADIENT));
        // The framed bitmap's solid part from (10, 10): the probe's rectangle, or from (11, 11).
        image.setXY(c.cover == IMAGE_SOLID_INSIDE_ITS_BORDER_SHORT ? 9 : 8, c.cover == IMAGE_SOLID_INSIDE_ITS_BORDER_SHORT ? 9 : 8);
        if (c.cover == EARLIER_OPAQUE_BOX)
        {
            group.add(box);
        }
        group.add(probe);
        switch (c.cover)
        {
            case OPAQUE_BOX:
                group.add(box);
                break;
            case TRANSLUCENT_BOX:
                // Alpha 254 is already enough to make the box non-opaque, so the probe below is
                // drawn.
                box.setAlpha(254);
                group.add(box);
                break;
            case PARTLY_COVERING_BOX:
                box.setHeight(24); // one row of the probe left
                group.add(box);
                break;
            case OPAQUE_BOX_IN_A_GROUP:
            case HIDDEN_GROUP:
                inner.add(box);
                // The same box one level deeper still hides the probe while inner is visible;
                // hidden, it hides nothing.
                inner.setVisible(c.cover == OPAQUE_BOX_IN_A_GROUP);
                group.add(inner);
                break;
            case FADED_IMAGE:
                image.setAlpha(200);
                group.add(image);
                break;
            case OPAQUE_IMAGE:
            case IMAGE_WITH_ALPHA:
            case IMAGE_SOLID_INSIDE_ITS_BORDER:
            case IMAGE_SOLID_INSIDE_ITS_BORDER_SHORT:
                group.add(image);
                break;
            case EARLIER_OPAQUE_BOX:
                break;
        }
        screen.add(group);
        redraw();
        // The count of 1 in drawn cases means one redraw draws the probe exactly once.
        EXPECT_EQ(c.drawn ? 1 : 0, probe.draws);
        if (c.cover == OPAQUE_BOX || c.cover == OPAQUE_BOX_IN_A_GROUP || c.cover == IMAGE_SOLID_INSIDE_ITS_BORDER)
        {
            // The top-left pixel of the probe shows the cover, not the probe.
            EXPECT_EQ(Rgb(0, 0, 255), px(30, 30));
        }
        if (c.cover == PARTLY_COVERING_BOX || c.cover == EARLIER_OPAQUE_BOX)
        {
            // Display y 49 is group row 29. The box shortened to height 24 ends at row 29, so the
            // probe shows there; an earlier box lies under the probe.
            EXPECT_EQ(Rgb(0, 255, 0), px(30, 49));
        }
        // The group is local to the loop body, so it leaves the screen before the next iteration's
        // redraw.
        screen.remove(group);
    }
}

TEST_F(ContainerTest, ChildrenAreClippedToEveryAncestor)
{
    Container outer;
    outer.setPosition(100, 100, 60, 60);
    Container inner;
    // The child overflows inner on every side, so the green area is exactly inner clipped by
    // outer; each check is one pixel inside or outside an edge.
    inner.setPosition(-10, 20, 200, 20); // wider than outer, starts left of it
    Box child;
    child.setPosition(-5, -5, 500, 500);
    child.setColor(0x00FF00);
    inner.add(child);
    outer.add(inner);
    screen.add(outer);
    redraw();
    // inner covers display x 90..290 and y 120..140, clipped by outer to x 100..160.
    EXPECT_EQ(Rgb(0, 255, 0), px(100, 120));
    EXPECT_EQ(Rgb(0, 255, 0), px(159, 139));
    EXPECT_EQ(0, px(99, 130));
    EXPECT_EQ(0, px(160, 130));
    EXPECT_EQ(0, px(130, 119));
    EXPECT_EQ(0, px(130, 140));
}

TEST_F(ContainerTest, InvalidateReportsDisplayRectClippedByAncestors)
{
    Container outer;
    outer.setPosition(300, 10, 50, 50); // sticks out of the display
    Box b;
    b.setPosition(-10, 5, 40, 10);
    outer.add(b);
    screen.add(outer);
    recorded.clear();
    b.invalidate();
    ASSERT_EQ(1u, recorded.size());
    EXPECT_EQ(&b, recorded[0].source);
    // b spans display x 290 to 330 and y 15 to 25. outer cuts it to x 300 and above, and the
    // 320-wide display cuts it to x below 320, giving (300, 15, 20, 10).
    EXPECT_EQ(Rect(300, 15, 20, 10), recorded[0].area);
    EXPECT_EQ(Rect(300, 15, 20, 10), hal.getDirtyRegion());

    // Hidden drawables still invalidate their area.
    b.setVisible(false);
    recorded.clear();
    b.invalidate();
    EXPECT_EQ(1u, recorded.size());
    // Both are unlinked before the locals end, leaving the screen with only its background.
    screen.remove(outer);
    outer.remove(b);
}

TEST_F(ContainerTest, InvalidateOffTheCurrentScreenIsHarmless)
{
    Box detached;
    detached.setPosition(0, 0, 10, 10);
    recorded.clear();
    // Neither a parentless drawable nor one in a container off the shown screen reaches the hook.
    detached.invalidate();
    Container other;
    other.add(detached);
    detached.invalidate();
    EXPECT_TRUE(recorded.empty());
    other.remove(detached);
}

TEST_F(ContainerTest, HiddenThenInvalidatedAreaIsRedrawnWithoutIt)
{
    Box box;
    box.setPosition(50, 50, 10, 10);
    box.setColor(0xFFFFFF);
    screen.add(box);
    screen.getRootContainer().invalidate();
    // One step renders the frame that the root invalidation marked dirty.
    hal.step(1);
    EXPECT_EQ(Rgb(255, 255, 255), px(55, 55));
    box.setVisible(false);
    box.invalidate();
    hal.step(1);
    // The next step redraws only the box's rectangle, without the hidden box, so the black
    // background returns there.
    EXPECT_EQ(Rect(50, 50, 10, 10), hal.getLastRedrawnRegion());
    EXPECT_EQ(0, px(55, 55));
    // Nothing invalidated: the next frame redraws nothing.
    hal.step(1);
    EXPECT_TRUE(hal.getLastRedrawnRegion().isEmpty());
    screen.remove(box);
}

TEST_F(ContainerTest, BoxAlphaBlendsByTheFormula)
{
    background.setColor(0x1F333E); // (31, 51, 62)
    Box red;
    red.setPosition(0, 0, 10, 10);
    red.setColor(0xFF0000);
    red.setAlpha(128);
    screen.add(red);
    redraw();
    // Background widened: (24, 51, 57); (255*128 + 24*127 + 127) / 255 = 140 etc.
    const testsupport::Channels c = testsupport::Split(px(5, 5));
    // The blended channels are cut back to 5, 6 and 5 bits before comparing: 140, 25 and 28 become
    // 17, 6 and 3.
    EXPECT_EQ(140 >> 3, c.r);
    EXPECT_EQ(25 >> 2, c.g);
    EXPECT_EQ(28 >> 3, c.b);
    // At alpha 0 the box leaves the background exactly as it was.
    red.setAlpha(0);
    redraw();
    EXPECT_EQ(Rgb(31, 51, 62), px(5, 5));
    screen.remove(red);
}

TEST_F(ContainerTest, ImagesDrawUnscaledAtTopLeftWithAlpha)
{
    // An invalid id and an id not among the registered bitmaps both give zero size, and caching a
    // bitmap is refused.
    EXPECT_EQ(0, Bitmap(BITMAP_INVALID).getWidth());
    EXPECT_EQ(0, Bitmap(77).getHeight());
    EXPECT_FALSE(Bitmap::cache(testsupport::BMP_RAMP));

    Image icon;
    icon.setBitmap(Bitmap(testsupport::BMP_GRADIENT));
    // Setting the bitmap sizes the image to it; the later setPosition enlarges the box without
    // scaling the bitmap.
    EXPECT_EQ(40, icon.getWidth());
    EXPECT_EQ(30, icon.getHeight());
    icon.setPosition(10, 10, 64, 64); // larger box: bitmap at its top-left
    screen.add(icon);

    Image ramp(Bitmap(testsupport::BMP_RAMP));
    ramp.setXY(100, 10);
    screen.add(ramp);

    Image faded(Bitmap(testsupport::BMP_GRADIENT), 150);
    faded.setXY(150, 10);
    screen.add(faded);

    Container logo;
    logo.setPosition(200, 10, 30, 30);
    Image shifted(Bitmap(testsupport::BMP_GRADIENT));
    shifted.setXY(-25, 0);
    logo.add(shifted);
    screen.add(logo);

    Image invalid;
    invalid.setPosition(250, 10, 20, 20);
    screen.add(invalid);
    redraw();

    EXPECT_EQ(Rgb(30, 24, 128), px(15, 13));
    EXPECT_EQ(0, px(10 + 45, 10 + 5)); // inside the box, outside the bitmap
    // Ramp: yellow at alpha 8x over black.
    EXPECT_EQ(0, px(100, 20));
    EXPECT_EQ(Rgb((255 * 80 + 127) / 255, (255 * 80 + 127) / 255, 0), px(110, 20));
    EXPECT_EQ(Rgb((255 * 248 + 127) / 255, (255 * 248 + 127) / 255, 0), px(131, 20));
    // Widget alpha 150 on the source pixel (0, 0, 132 after widening) over black.
    EXPECT_EQ(Rgb(0, 0, (132 * 150 + 127) / 255), px(150, 10));
    // Only the right part of the shifted bitmap shows.
    EXPECT_EQ(Rgb(6 * 25, 0, 128), px(200, 10));
    EXPECT_EQ(0, px(250, 15)); // an invalid bitmap draws nothing

    // removeAll also unlinks the background, so it is added back to restore the fixture's screen;
    // logo.removeAll unlinks shifted from the local container.
    screen.getRootContainer().removeAll();
    screen.add(background);
    logo.removeAll();
}
} // namespace
