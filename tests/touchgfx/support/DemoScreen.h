#ifndef TESTS_TOUCHGFX_SUPPORT_DEMOSCREEN_H
#define TESTS_TOUCHGFX_SUPPORT_DEMOSCREEN_H

#include <touchgfx/Callback.hpp>
#include <touchgfx/Unicode.hpp>
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/hal/HALHeadless.hpp>
#include <touchgfx/mvp/MVPApplication.hpp>
#include <touchgfx/mvp/MVPHeap.hpp>
#include <touchgfx/mvp/Partition.hpp>
#include <touchgfx/mvp/Presenter.hpp>
#include <touchgfx/mvp/View.hpp>
#include <touchgfx/transitions/NoTransition.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/TextureMapper.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/Line.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>
#include <touchgfx/widgets/canvas/Shape.hpp>

// A demo screen of the kit (boxes, images with alpha, texts in several fonts with a wildcard,
// anti-aliased lines, arcs and polygons, a turned bitmap) shown through the MVP machinery on
// the headless driver. Shared by the kit tests and the redraw benchmark.
namespace testsupport
{
enum DemoText : touchgfx::TypedTextId
{
    TXT_HELLO = 0,    ///< "Hello" font 1, left
    TXT_WILDCARD = 1, ///< placeholder only, font 9, left
    TXT_CENTER = 2,   ///< "Center" font 5, centre
    TXT_RIGHT = 3,    ///< "Right" font 4, right
    TXT_DEGREES = 4,  ///< "Temp \x02 °C" font 10, left
    TXT_LETTER = 5,   ///< "A" in font 9 (digits only)
    TXT_QUESTION = 6  ///< "?" in font 9
};

class DemoModelListener;

class DemoModel
{
public:
    void bind(DemoModelListener* l) { listener = l; }
    DemoModelListener* listener = nullptr;
};

class DemoModelListener
{
public:
    virtual ~DemoModelListener() {}
    void bind(DemoModel* m) { model = m; }
    DemoModel* model = nullptr;
};

class DemoPresenter;

class DemoView : public touchgfx::View<DemoPresenter>
{
public:
    DemoView();
    void setupScreen() override;
    void tearDownScreen() override;
    DemoPresenter* getPresenter() const { return presenter; }

    touchgfx::Box background;
    touchgfx::Box translucentBox;
    touchgfx::Container clipContainer;
    touchgfx::Box oversizeChild;
    touchgfx::Image gradient;
    touchgfx::Image ramp;
    touchgfx::Image fadedGradient;
    touchgfx::Container logoContainer;
    touchgfx::Image shiftedGradient;
    touchgfx::TextArea hello;
    touchgfx::TextAreaWithOneWildcard digits;
    touchgfx::Unicode::UnicodeChar digitsBuffer[10];
    touchgfx::TextArea center;
    touchgfx::TextArea right;
    touchgfx::TextAreaWithOneWildcard degrees;
    touchgfx::Unicode::UnicodeChar degreesBuffer[8];
    touchgfx::PainterRGB565 whitePainter;
    touchgfx::PainterRGB565 greenPainter;
    touchgfx::PainterRGB565 needlePainter;
    touchgfx::Line buttLine;
    touchgfx::Line roundDot;
    touchgfx::Circle arc;
    touchgfx::Circle disc;
    touchgfx::Circle fadedDisc;
    touchgfx::Shape<4> needle;
    touchgfx::Shape<4> needleTurned;
    touchgfx::Shape<7> arrow;
    touchgfx::TextureMapper beam;
    bool setUp = false;
    bool tornDown = false;
};

class DemoPresenter : public touchgfx::Presenter, public DemoModelListener
{
public:
    explicit DemoPresenter(DemoView& v) : view(v) {}
    void activate() override { active = true; }
    void deactivate() override { active = false; }
    DemoView& view;
    bool active = false;
};

class DemoHeap;

class DemoApp : public touchgfx::MVPApplication
{
public:
    DemoApp(DemoModel& m, DemoHeap& h);
    /** Schedules the demo screen for the next frame. */
    void showDemo();
    void showDemoImpl();
    DemoPresenter* presenter = nullptr;
    int transitions = 0;

private:
    DemoModel& model;
    DemoHeap& heap;
    touchgfx::Callback<DemoApp> transitionCallback;
};

class DemoHeap : public touchgfx::MVPHeap
{
public:
    DemoHeap() : MVPHeap(presenters, screens, transitions, app), app(model, *this) {}
    touchgfx::Partition<touchgfx::TypeList<DemoPresenter>, 1> presenters;
    touchgfx::Partition<touchgfx::TypeList<DemoView>, 1> screens;
    touchgfx::Partition<touchgfx::TypeList<touchgfx::NoTransition>, 1> transitions;
    DemoApp app;
    DemoModel model;
};

/** Registers bitmaps, fonts and texts, builds the heap and shows the demo screen (one frame run). */
class DemoHarness
{
public:
    DemoHarness();
    ~DemoHarness();
    DemoView& view();
    touchgfx::HALHeadless hal;
    DemoHeap heap;
};

/** The 26 generated fonts in id order. */
const touchgfx::Font* const* DemoFonts();
} // namespace testsupport

#endif
