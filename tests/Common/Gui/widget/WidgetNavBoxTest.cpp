/*
 * Tests the navbox widget, which shows a title, a value and a unit for one indicator type. A
 * subclass makes the text buffers and text areas visible to the checks. SetGeometry picks a
 * layout: it sizes the box and places the three texts and sets their fonts, and SetSize lays the
 * texts out again. Update fills the buffers from the hub and settings and invalidates only the
 * texts whose content changed. The tests check a table of geometries, when the unit is shown,
 * buffer limits, colours and opacity, font ids, and pixels drawn on the headless display.
 */
#include "Common/Gui/widget/WidgetNavBox.h"

#include <string>

#include <gtest/gtest.h>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Gui/widget/support/WidgetTestSupport.h"

namespace {

using widgettest::Rgb;

// Makes the protected buffers and text areas of the navbox public for the checks.
class ExposedNavBox : public widget::WidgetNavBox {
public:
    using widget::WidgetNavBox::m_acTitle;
    using widget::WidgetNavBox::m_acUnit;
    using widget::WidgetNavBox::m_acValue;
    using widget::WidgetNavBox::m_background;
    using widget::WidgetNavBox::m_txtTitle;
    using widget::WidgetNavBox::m_txtUnit;
    using widget::WidgetNavBox::m_txtValue;
};

using testsupport::Text;

// Builds a Rect from int arguments by casting each one to the 16-bit fields of Rect.
touchgfx::Rect R(int x, int y, int w, int h) {
    return touchgfx::Rect(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h));
}

class WidgetNavBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset puts back the 1000 m altitude and 15 degree air temperature that the expected
        // texts rely on. RegisterResources makes the typed text ids usable.
        widgettest::Reset();
        widgettest::RegisterResources();
    }
    widgettest::TestHub& Hub() { return widgettest::Hub(); }
};

TEST_F(WidgetNavBoxTest, NewNavBoxShowsAltitudeInTheBigGeometry) {
    ExposedNavBox nb;
    // The background box of the base is not added as a child of the navbox.
    EXPECT_FALSE(nb.contains(nb.m_background));
    EXPECT_EQ(500u, nb.GetRefreshInterval());
    EXPECT_EQ(data::indAltitude, nb.GetType());
    EXPECT_EQ(widget::nbsBig, nb.GetGeometry());
    EXPECT_EQ(4, nb.GetVerticalTextOffset());
    EXPECT_EQ(T_NAVBOX_BIG_TITLE, nb.GetTitleFontID());
    EXPECT_EQ(T_NAVBOX_BIG_VALUE, nb.GetValueFontID());
    EXPECT_EQ(T_NAVBOX_BIG_UNITS, nb.GetUnitFontID());
    // The unit buffer already holds "m" before any layout or update, which is why the first Update
    // does not invalidate the unit.
    EXPECT_EQ(u"m", Text(nb.m_acUnit));
    // Drawing order: value, unit, title.
    EXPECT_EQ(&nb.m_txtValue, nb.getFirstChild());
    EXPECT_EQ(&nb.m_txtUnit, nb.m_txtValue.getNextSibling());
    EXPECT_EQ(&nb.m_txtTitle, nb.m_txtUnit.getNextSibling());

    nb.SetSize(190, 100);  // the first InitUI
    EXPECT_EQ(0x00E93Cu, static_cast<uint32_t>(nb.m_txtTitle.getColor()));
    EXPECT_EQ(0xFFFFFFu, static_cast<uint32_t>(nb.m_txtValue.getColor()));
    EXPECT_EQ(0xFFFFFFu, static_cast<uint32_t>(nb.m_txtUnit.getColor()));
    EXPECT_EQ(T_NAVBOX_BIG_TITLE, nb.m_txtTitle.getTypedText().getId());
    EXPECT_EQ(T_NAVBOX_BIG_VALUE, nb.m_txtValue.getTypedText().getId());
    EXPECT_EQ(T_NAVBOX_BIG_UNITS, nb.m_txtUnit.getTypedText().getId());
    EXPECT_EQ(nb.m_acTitle, nb.m_txtTitle.getWildcard());
    EXPECT_EQ(nb.m_acValue, nb.m_txtValue.getWildcard());
    EXPECT_EQ(nb.m_acUnit, nb.m_txtUnit.getWildcard());

    // Update(0) reads the 1000 m altitude that Reset set in the hub.
    nb.Update(0);
    EXPECT_EQ(u"ALT", Text(nb.m_acTitle));
    EXPECT_EQ(u"1000", Text(nb.m_acValue));
    EXPECT_EQ(u"m", Text(nb.m_acUnit));
}

// One row of the geometry table holds the enum value, the box size it must give, the three text
// rectangles relative to the box, and their typed text ids.
struct GeometryCase {
    uint32_t uiSize;
    int w, h;
    touchgfx::Rect title, value, unit;
    int iTitle, iValue, iUnit;
};

TEST_F(WidgetNavBoxTest, GeometriesLayOutTheTexts) {
    const GeometryCase cases[] = {
        {0, 52, 37, R(0, 20, 52, 13), R(0, -3, 52, 26), R(0, 20, 52, 13), T_NAVBOX_NAV_TITLE, T_NAVBOX_TINY_VALUE, T_NAVBOX_NAV_UNITS},
        {1, 190, 50, R(50, 15, 126, 13), R(0, 0, 186, 50), R(50, 26, 126, 13), T_NAVBOX_SMALL_TITLE, T_NAVBOX_SMALL_VALUE,
         T_NAVBOX_SMALL_UNITS},
        {2, 190, 80, R(65, -2, 121, 20), R(0, 4, 186, 65), R(60, 58, 126, 20), T_NAVBOX_NORMAL_TITLE, T_NAVBOX_NORMAL_VALUE,
         T_NAVBOX_NORMAL_UNITS},
        {3, 190, 100, R(60, 0, 126, 25), R(0, 10, 186, 65), R(60, 75, 126, 25), T_NAVBOX_BIG_TITLE, T_NAVBOX_BIG_VALUE,
         T_NAVBOX_BIG_UNITS},
        {4, 190, 150, R(0, 0, 186, 32), R(0, 17, 186, 100), R(0, 120, 186, 32), T_NAVBOX_HUGE_TITLE, T_NAVBOX_HUGE_VALUE,
         T_NAVBOX_HUGE_UNITS},
        {5, 40, 35, R(0, 20, 40, 13), R(0, 2, 40, 20), R(0, 20, 40, 13), T_NAVBOX_NAV_TITLE, T_NAVBOX_NAV_VALUE, T_NAVBOX_NAV_UNITS},
        {6, 30, 35, R(5, 18, 30, 13), R(0, 0, 25, 20), R(0, 0, 30, 13), T_NAVBOX_NAV_TITLE, T_NAVBOX_NAV_VALUE, T_NAVBOX_NAV_UNITS},
        {7, 60, 70, R(0, 0, 60, 20), R(0, 10, 60, 30), R(0, 33, 60, 20), T_NAVBOX_CENTER_TITLE, T_NAVBOX_CENTER_VALUE,
         T_NAVBOX_CENTER_UNITS},
        // Outside the eight: laid out as normal.
        {9, 190, 80, R(65, -2, 121, 20), R(0, 4, 186, 65), R(60, 58, 126, 20), T_NAVBOX_NORMAL_TITLE, T_NAVBOX_NORMAL_VALUE,
         T_NAVBOX_NORMAL_UNITS},
    };
    for (const GeometryCase& c : cases) {
        ExposedNavBox nb;
        // Placing the box before SetGeometry checks that the layout keeps the position and changes
        // only the width and height.
        nb.setXY(7, 9);
        nb.SetGeometry(static_cast<widget::NavboxSize>(c.uiSize));
        SCOPED_TRACE("geometry " + std::to_string(c.uiSize));
        // The stored value reads back as given, even for 9, which is laid out as geometry 2.
        EXPECT_EQ(c.uiSize, static_cast<uint32_t>(nb.GetGeometry()));
        EXPECT_EQ(R(7, 9, c.w, c.h), nb.getRect());
        EXPECT_EQ(c.title, nb.m_txtTitle.getRect());
        EXPECT_EQ(c.value, nb.m_txtValue.getRect());
        EXPECT_EQ(c.unit, nb.m_txtUnit.getRect());
        EXPECT_EQ(c.iTitle, nb.m_txtTitle.getTypedText().getId());
        EXPECT_EQ(c.iValue, nb.m_txtValue.getTypedText().getId());
        EXPECT_EQ(c.iUnit, nb.m_txtUnit.getTypedText().getId());
        EXPECT_EQ(c.iTitle, nb.GetTitleFontID());
        EXPECT_EQ(c.iValue, nb.GetValueFontID());
        EXPECT_EQ(c.iUnit, nb.GetUnitFontID());
        // Texts keep their colours through the layout.
        EXPECT_EQ(0x00E93Cu, static_cast<uint32_t>(nb.m_txtTitle.getColor()));
        EXPECT_EQ(0xFFFFFFu, static_cast<uint32_t>(nb.m_txtValue.getColor()));
    }
}

TEST_F(WidgetNavBoxTest, TrackBearingGeometryShowsTheUnitOnlyForDirections) {
    ExposedNavBox nb;
    nb.SetGeometry(widget::nsbNavTrkBrg);
    struct Case {
        data::eIndVarSCBox eType;
        bool bUnit;
    };
    const Case cases[] = {{data::indTRK, true},       {data::indAltitude, false}, {data::indBRGTp, true},
                          {data::indBRGNrst, true},   {data::indOAT, false},      {data::indBRGTsk, true},
                          {data::indE_Tp, false},     {data::indBRGApt, true}};
    // In this geometry each SetType followed by Update(0) shows the unit only for the track and
    // bearing types. Altitude, air temperature and indE_Tp hide it.
    for (const Case& c : cases) {
        nb.SetType(c.eType);
        nb.Update(0);
        EXPECT_EQ(c.bUnit, nb.m_txtUnit.isVisible()) << static_cast<int>(c.eType);
    }
    // Every other geometry shows the unit.
    nb.SetGeometry(widget::nbsNavDistFg);
    nb.SetType(data::indAltitude);
    nb.Update(0);
    EXPECT_TRUE(nb.m_txtUnit.isVisible());
}

TEST_F(WidgetNavBoxTest, OnlyChangedTextsAreInvalidated) {
    widgettest::Display d;
    ExposedNavBox nb;
    nb.SetGeometry(widget::nbsBig);
    d.Add(nb);
    d.ClearInvalidated();
    // The buffers start empty apart from the unit, so the first update writes "ALT" and "1000" and
    // invalidates those two texts.
    nb.Update(0);
    EXPECT_TRUE(d.WasInvalidated(nb.m_txtTitle));
    EXPECT_TRUE(d.WasInvalidated(nb.m_txtValue));
    EXPECT_FALSE(d.WasInvalidated(nb.m_txtUnit));  // "m" from the start

    d.ClearInvalidated();
    // A second update with the same data changes no text, so nothing is invalidated.
    nb.Update(0);
    EXPECT_TRUE(d.Invalidated().empty());

    // Changing only the altitude changes only the value text.
    Hub().SetAltitude(1234.0f);
    d.ClearInvalidated();
    nb.Update(0);
    EXPECT_TRUE(d.WasInvalidated(nb.m_txtValue));
    EXPECT_FALSE(d.WasInvalidated(nb.m_txtTitle));
    EXPECT_FALSE(d.WasInvalidated(nb.m_txtUnit));
}

TEST_F(WidgetNavBoxTest, TextsAreCutToTheirBuffers) {
    ExposedNavBox nb;
    nb.SetGeometry(widget::nbsBig);
    Hub().SetAltitude(12345678.0f);
    nb.Update(0);
    // 12345678 shows as 1234567, its first seven characters.
    EXPECT_EQ(u"1234567", Text(nb.m_acValue));
    // Latin-1 degree sign widened to U+00B0.
    nb.SetType(data::indOAT);
    nb.Update(0);
    EXPECT_EQ(u"\u00B0C", Text(nb.m_acUnit));
    EXPECT_EQ(u"OAT", Text(nb.m_acTitle));
    EXPECT_EQ(u"15.0", Text(nb.m_acValue));
}

TEST_F(WidgetNavBoxTest, AltitudeInFeetKindAlwaysShowsFeet) {
    ExposedNavBox nb;
    nb.SetGeometry(widget::nbsNormal);
    nb.SetType(data::indAltQNHft);
    // Both altitude unit settings give feet for this indicator type. 1000 m divided by 0.3048 is
    // 3280.8, which shows as 3281.
    for (uint8_t uiAltUnit : {0, 1}) {
        widgettest::Settings().GetSystem().GetUnits().SetAltitude(uiAltUnit);
        nb.Update(0);
        EXPECT_EQ(u"ft", Text(nb.m_acUnit));
        EXPECT_EQ(u"3281", Text(nb.m_acValue));
    }
}

TEST_F(WidgetNavBoxTest, ColoursAndOpacity) {
    ExposedNavBox nb;
    nb.SetGeometry(widget::nbsCenter);
    // The first colour goes to the title, and the second goes to both the value and the unit.
    nb.SetTextColor(0xFF0000, 0x0000FF);
    EXPECT_EQ(0xFF0000u, static_cast<uint32_t>(nb.m_txtTitle.getColor()));
    EXPECT_EQ(0x0000FFu, static_cast<uint32_t>(nb.m_txtValue.getColor()));
    EXPECT_EQ(0x0000FFu, static_cast<uint32_t>(nb.m_txtUnit.getColor()));
    // The text colour itself stays white: a new layout restores green and white.
    EXPECT_EQ(0xFFFFFFu, static_cast<uint32_t>(nb.GetTextColor()));
    nb.SetGeometry(widget::nbsCenter);
    EXPECT_EQ(0x00E93Cu, static_cast<uint32_t>(nb.m_txtTitle.getColor()));
    EXPECT_EQ(0xFFFFFFu, static_cast<uint32_t>(nb.m_txtUnit.getColor()));

    // SetAlpha passes the opacity to all three texts.
    nb.SetAlpha(90);
    EXPECT_EQ(90, nb.m_txtTitle.getAlpha());
    EXPECT_EQ(90, nb.m_txtValue.getAlpha());
    EXPECT_EQ(90, nb.m_txtUnit.getAlpha());
}

TEST_F(WidgetNavBoxTest, FontSettersStoreAndApply) {
    ExposedNavBox nb;
    // Each font setter stores its id and sets the typed text of its text area at once, as the
    // value and unit checks show.
    nb.SetTitleFontID(T_NAVBOX_HUGE_TITLE);
    nb.SetValueFontID(T_NAVBOX_HUGE_VALUE);
    nb.SetUnitFontID(T_NAVBOX_HUGE_UNITS);
    EXPECT_EQ(T_NAVBOX_HUGE_TITLE, nb.GetTitleFontID());
    EXPECT_EQ(T_NAVBOX_HUGE_VALUE, nb.m_txtValue.getTypedText().getId());
    EXPECT_EQ(T_NAVBOX_HUGE_UNITS, nb.m_txtUnit.getTypedText().getId());
    // A layout sets the typed texts from the stored ids.
    nb.SetSize(190, 150);
    EXPECT_EQ(T_NAVBOX_HUGE_TITLE, nb.m_txtTitle.getTypedText().getId());
}

// Drawn: title green in its box, value and unit white in theirs.
TEST_F(WidgetNavBoxTest, RendersTitleValueAndUnit) {
    // Each case draws one geometry at 40,60 on a new display and saves the image under the case
    // name.
    struct Case {
        widget::NavboxSize eSize;
        const char* pcName;
    };
    const Case cases[] = {{widget::nbsBig, "navbox-big"}, {widget::nbsCenter, "navbox-center"}, {widget::nbsSmall, "navbox-small"}};
    for (const Case& c : cases) {
        widgettest::Display d;
        ExposedNavBox nb;
        nb.setXY(40, 60);
        nb.SetGeometry(c.eSize);
        d.Add(nb);
        nb.Update(0);
        d.Redraw();
        d.Save(c.pcName);
        SCOPED_TRACE(c.pcName);
        const uint16_t green = Rgb(0, 233, 60);
        const uint16_t white = Rgb(255, 255, 255);
        const touchgfx::Rect t = nb.m_txtTitle.getRect();
        const touchgfx::Rect v = nb.m_txtValue.getRect();
        const touchgfx::Rect u = nb.m_txtUnit.getRect();
        // The text rectangles are relative to the navbox, so the counts add its position. Each
        // text must light at least the given number of pixels in its own colour.
        EXPECT_GT(d.Count(green, 40 + t.x, 60 + t.y, t.width, t.height), 10);
        EXPECT_GT(d.Count(white, 40 + v.x, 60 + v.y, v.width, v.height), 20);
        EXPECT_GT(d.Count(white, 40 + u.x, 60 + u.y, u.width, u.height), 3);
        // Nothing outside the navbox.
        const int inside = d.Count(0, 40, 60, nb.getWidth(), nb.getHeight());
        // The black pixels of the whole display minus those inside the box are the black pixels
        // outside it. They must fill all of the display area except the box.
        EXPECT_EQ(320 * 320 - nb.getWidth() * nb.getHeight(), d.Count(0, 0, 0, 320, 320) - inside);
    }
}

}  // namespace
