/*
 * Builds the demo screen's widget tree and the MVP pieces that show it. DemoHarness registers
 * bitmaps, texts and fonts, points the headless driver at the application, schedules the
 * transition with showDemo and runs one step. In that step, showDemoImpl creates the view and
 * presenter in the heap's one-slot partitions, and setupScreen adds every widget. view() then
 * reaches the live view through the application's current screen, and the destructor ends the run.
 */
#include "touchgfx/support/DemoScreen.h"

#include <fonts/ApplicationFontProvider.hpp>
#include <touchgfx/Color.hpp>
#include <touchgfx/FontManager.hpp>

#include "touchgfx/support/TestBitmaps.h"
#include "touchgfx/support/TestCatalogue.h"

#include <math.h>

namespace testsupport
{
using touchgfx::Color;

// The provider and the array are static, so the returned pointer stays valid after the call. Each
// call refills ids 0 to 25 and makes the same provider the kit's font provider.
const touchgfx::Font* const* DemoFonts()
{
    static ApplicationFontProvider provider;
    static const touchgfx::Font* fonts[26];
    for (touchgfx::FontId i = 0; i < 26; ++i)
    {
        fonts[i] = provider.getFont(i);
    }
    touchgfx::FontManager::setFontProvider(&provider);
    return fonts;
}

DemoView::DemoView() : digitsBuffer(), degreesBuffer() {}

void DemoView::setupScreen()
{
    setUp = true;
    background.setPosition(0, 0, 320, 320);
    background.setColor(Color::getColorFrom24BitRGB(31, 51, 62));
    add(background);

    translucentBox.setPosition(10, 200, 40, 40);
    translucentBox.setColor(Color::getColorFrom24BitRGB(255, 0, 0));
    translucentBox.setAlpha(128);
    add(translucentBox);

    // An oversize child at a negative position, clipped to its container.
    clipContainer.setPosition(60, 200, 50, 40);
    // 200 x 200 at (-20, -20) covers the whole 50 x 40 container, so only that 50 x 40 window of
    // the child is drawn.
    oversizeChild.setPosition(-20, -20, 200, 200);
    oversizeChild.setColor(Color::getColorFrom24BitRGB(0, 233, 60));
    clipContainer.add(oversizeChild);
    add(clipContainer);

    gradient.setBitmap(touchgfx::Bitmap(BMP_GRADIENT));
    gradient.setXY(10, 10);
    add(gradient);
    ramp.setBitmap(touchgfx::Bitmap(BMP_RAMP));
    ramp.setXY(60, 10);
    add(ramp);
    fadedGradient.setBitmap(touchgfx::Bitmap(BMP_GRADIENT));
    fadedGradient.setXY(110, 10);
    fadedGradient.setAlpha(150);
    add(fadedGradient);
    logoContainer.setPosition(160, 10, 40, 30);
    shiftedGradient.setBitmap(touchgfx::Bitmap(BMP_GRADIENT));
    // At x -20 the 40-pixel-wide bitmap spans container x -20 to 19. Only its columns 20 to 39
    // show, in the container's left half, and the right half stays empty.
    shiftedGradient.setXY(-20, 0);
    logoContainer.add(shiftedGradient);
    add(logoContainer);

    hello.setTypedText(touchgfx::TypedText(TXT_HELLO));
    hello.setColor(Color::getColorFrom24BitRGB(255, 255, 255));
    hello.setPosition(10, 50, 150, 30);
    add(hello);

    // Writes "12.5" and its terminator into the 10-character buffer that the wildcard then points
    // at.
    touchgfx::Unicode::snprintf(digitsBuffer, 10, "%d.%d", 12, 5);
    digits.setTypedText(touchgfx::TypedText(TXT_WILDCARD));
    digits.setWildcard(digitsBuffer);
    digits.setColor(Color::getColorFrom24BitRGB(255, 245, 7));
    digits.setPosition(10, 80, 150, 64);
    add(digits);

    center.setTypedText(touchgfx::TypedText(TXT_CENTER));
    center.setColor(Color::getColorFrom24BitRGB(255, 255, 255));
    center.setPosition(170, 50, 140, 16);
    add(center);

    right.setTypedText(touchgfx::TypedText(TXT_RIGHT));
    right.setColor(Color::getColorFrom24BitRGB(0, 233, 60));
    right.setPosition(170, 70, 140, 11);
    add(right);

    touchgfx::Unicode::snprintf(degreesBuffer, 8, "%+d", -5);
    degrees.setTypedText(touchgfx::TypedText(TXT_DEGREES));
    degrees.setWildcard(degreesBuffer);
    degrees.setColor(Color::getColorFrom24BitRGB(255, 255, 255));
    degrees.setAlpha(220);
    degrees.setPosition(170, 90, 140, 30);
    add(degrees);

    whitePainter.setColor(Color::getColorFrom24BitRGB(255, 255, 255));
    greenPainter.setColor(Color::getColorFrom24BitRGB(0, 233, 60));
    needlePainter.setColor(Color::getColorFrom24BitRGB(255, 69, 29));

    // Line and circle coordinates are in the widget's own space; with the widget at (0, 0)
    // covering the display, they are display coordinates.
    buttLine.setPosition(0, 0, 320, 320);
    buttLine.setPainter(whitePainter);
    buttLine.setLineWidth(4);
    buttLine.setLine(20, 270, 80, 270);
    add(buttLine);

    roundDot.setPosition(0, 0, 320, 320);
    roundDot.setPainter(greenPainter);
    roundDot.setLineWidth(7);
    roundDot.setLineEndingStyle(touchgfx::Line::ROUND_CAP_ENDING);
    roundDot.setLine(100, 270, 100, 270);
    add(roundDot);

    arc.setPosition(0, 0, 320, 320);
    arc.setPainter(greenPainter);
    arc.setCenter(250, 175);
    arc.setRadius(40);
    arc.setLineWidth(6);
    arc.setCapPrecision(18);
    arc.setArc(-90, 46);
    add(arc);

    disc.setPosition(130, 260, 36, 36);
    disc.setPainter(whitePainter);
    disc.setCenter(18, 18);
    disc.setRadius(18);
    add(disc);

    fadedDisc.setPosition(20, 290, 28, 28);
    fadedDisc.setPainter(whitePainter);
    fadedDisc.setCenter(14, 14);
    fadedDisc.setRadius(14);
    fadedDisc.setAlpha(175);
    add(fadedDisc);

    // The points lie within 14 of (0, 0) on x and within 6 on y, so with the origin at (14, 14)
    // the needle is centred in its 28 x 28 widget.
    const touchgfx::ShapePoint<float> needlePoints[4] = {{-14, -1}, {14, -6}, {14, 6}, {-14, 1}};
    needle.setShape(needlePoints);
    needle.setPainter(needlePainter);
    needle.setOrigin(14, 14);
    needle.setPosition(180, 200, 28, 28);
    add(needle);

    needleTurned.setShape(needlePoints);
    needleTurned.setPainter(needlePainter);
    needleTurned.setOrigin(14, 14);
    needleTurned.setAngle(90);
    needleTurned.setPosition(220, 200, 28, 28);
    add(needleTurned);

    const touchgfx::ShapePoint<float> arrowPoints[7] = {{-5, 6}, {-5, 4}, {-1, -8}, {0, -8}, {5, 4}, {5, 6}, {0, 1}};
    arrow.setShape(arrowPoints);
    arrow.setPainter(whitePainter);
    arrow.setOrigin(16, 16);
    arrow.setScale(2);
    arrow.setPosition(60, 150, 40, 40);
    add(arrow);

    beam.setBitmap(touchgfx::Bitmap(BMP_BEAM));
    beam.setPosition(190, 240, 130, 80);
    // The 42 x 98 bitmap starts 5 left of and 58 above the 130 x 80 widget, before the quarter
    // turn that updateAngles applies with its third angle.
    beam.setBitmapPosition(-5, -58);
    beam.setCameraDistance(300);
    beam.setOrigo(14.5f, 40, 300);
    beam.setCamera(14.5f, 40);
    beam.setRenderingAlgorithm(touchgfx::TextureMapper::BILINEAR_INTERPOLATION);
    beam.updateAngles(0, 0, static_cast<float>(M_PI / 2));
    add(beam);
}

void DemoView::tearDownScreen()
{
    tornDown = true;
    // Empties the root and both nested containers, so every child added by setupScreen is unlinked
    // again.
    getRootContainer().removeAll();
    clipContainer.removeAll();
    logoContainer.removeAll();
}

DemoApp::DemoApp(DemoModel& m, DemoHeap& h) : model(m), heap(h), transitionCallback() {}

void DemoApp::showDemo()
{
    // The callback is a member because the application keeps only a pointer to it and follows that
    // pointer when it handles the pending transition.
    transitionCallback = touchgfx::Callback<DemoApp>(this, &DemoApp::showDemoImpl);
    pendingScreenTransitionCallback = &transitionCallback;
}

void DemoApp::showDemoImpl()
{
    ++transitions;
    // Counts each transition actually run; makeTransition builds the view and presenter in the
    // heap's partitions, binds the model and returns the presenter.
    presenter = touchgfx::makeTransition<DemoView, DemoPresenter, touchgfx::NoTransition, DemoModel>(
        &currentScreen, &currentPresenter, heap, &currentTransition, &model);
}

DemoHarness::DemoHarness() : hal(320, 320), heap()
{
    // Bitmaps and texts come before RegisterCatalogue, which registers the typed-text table with
    // the fonts; ClearCatalogue drops texts left from an earlier harness.
    RegisterTestBitmaps();
    ClearCatalogue();
    SetText(TXT_HELLO, "Hello", 1, touchgfx::LEFT);
    SetText(TXT_WILDCARD, "\x02", 9, touchgfx::LEFT);
    SetText(TXT_CENTER, "Center", 5, touchgfx::CENTER, "Mitte");
    SetText(TXT_RIGHT, "Right", 4, touchgfx::RIGHT, "Rechts");
    SetText(TXT_DEGREES, "Temp \x02 \xC2\xB0"
                         "C",
            10, touchgfx::LEFT);
    SetText(TXT_LETTER, "A", 9, touchgfx::LEFT);
    SetText(TXT_QUESTION, "?", 9, touchgfx::LEFT);
    RegisterCatalogue(DemoFonts());
    // The listener must be set and the transition pending before step(1), so the one frame it runs
    // can bring up the demo screen.
    hal.setListener(&heap.app);
    heap.app.showDemo();
    hal.step(1);
}

DemoHarness::~DemoHarness()
{
    heap.app.endOfRun();
}

DemoView& DemoHarness::view()
{
    // The cast holds because the screens partition has room for DemoView alone, once the
    // constructor's step has run the transition.
    return static_cast<DemoView&>(*heap.app.getCurrentScreen());
}
} // namespace testsupport
