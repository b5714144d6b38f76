#ifndef TOUCHGFX_SCREEN_HPP
#define TOUCHGFX_SCREEN_HPP

#include <touchgfx/containers/Container.hpp>

namespace touchgfx
{
/** A whole display's content: a root container of the display's size at (0, 0). */
class Screen
{
public:
    Screen();
    virtual ~Screen() {}

    virtual void setupScreen() {}
    virtual void tearDownScreen() {}
    virtual void handleTickEvent() {}
    virtual void handleKeyEvent(uint8_t /*key*/) {}
    virtual void handleClickEvent(const ClickEvent& /*event*/) {}
    virtual void handleGestureEvent(const GestureEvent& /*event*/) {}
    virtual void handleDragEvent(const DragEvent& /*event*/) {}

    Container& getRootContainer() { return container; }
    const Container& getRootContainer() const { return container; }

    void add(Drawable& d) { container.add(d); }
    void remove(Drawable& d) { container.remove(d); }

    /** Draws the part rect (display coordinates) of the screen. */
    void draw(const Rect& rect) const;

protected:
    Container container;

private:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};
} // namespace touchgfx

#endif
