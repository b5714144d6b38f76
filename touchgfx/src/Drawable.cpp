/*
 * Each drawable's rect is relative to its parent, so absolute positions come from walking up the
 * parent chain and adding offsets. invalidateRect also clips at each level, and reports an area to
 * the HAL only when the chain ends at the root of the current screen. The solid, absolute and
 * clipped rectangles derive from the same walk.
 */
#include <touchgfx/Application.hpp>
#include <touchgfx/Drawable.hpp>
#include <touchgfx/hal/HAL.hpp>

namespace touchgfx
{
void Drawable::invalidate() const
{
    Rect r(0, 0, rect.width, rect.height);
    invalidateRect(r);
}

void Drawable::invalidateRect(Rect& invalidatedArea) const
{
    HAL* hal = HAL::getInstance();
    Application* app = Application::getInstance();
    if (!hal || !app)
    {
        return;
    }
    // Clips to the drawable's own bounds first.
    Rect area = invalidatedArea & Rect(0, 0, rect.width, rect.height);
    const Drawable* d = this;
    while (d->parent)
    {
        area.x = static_cast<int16_t>(area.x + d->rect.x);
        area.y = static_cast<int16_t>(area.y + d->rect.y);
        d = d->parent;
        // At each step, the area moves into the parent's coordinates and is clipped to the parent.
        area &= Rect(0, 0, d->rect.width, d->rect.height);
    }
    // Only drawables of the screen being shown can change what the display shows.
    if (!app->isRootOfCurrentScreen(*d))
    {
        return;
    }
    // The root's own position places the area on the display.
    area.x = static_cast<int16_t>(area.x + d->rect.x);
    area.y = static_cast<int16_t>(area.y + d->rect.y);
    area &= Rect(0, 0, HAL::DISPLAY_WIDTH, HAL::DISPLAY_HEIGHT);
    hal->invalidateArea(area, this);
}

void Drawable::translateRectToAbsolute(Rect& r) const
{
    // Includes this drawable's own offset. For example, (0,0) in a child at (5,5) of a container
    // at (10,20) becomes (15,25).
    for (const Drawable* d = this; d; d = d->parent)
    {
        r.x = static_cast<int16_t>(r.x + d->rect.x);
        r.y = static_cast<int16_t>(r.y + d->rect.y);
    }
}

Rect Drawable::getSolidRectInParent() const
{
    // getSolidRect is in the drawable's own coordinates; it is shifted into the parent's and
    // clipped to rect.
    Rect solid = getSolidRect();
    solid.x = static_cast<int16_t>(solid.x + getX());
    solid.y = static_cast<int16_t>(solid.y + getY());
    return solid & getRect();
}

Rect Drawable::getAbsoluteRect() const
{
    Rect r(0, 0, rect.width, rect.height);
    translateRectToAbsolute(r);
    return r;
}

Rect Drawable::getClippedAbsoluteRect() const
{
    Rect area(0, 0, rect.width, rect.height);
    for (const Drawable* d = this; d; d = d->parent)
    {
        area.x = static_cast<int16_t>(area.x + d->rect.x);
        area.y = static_cast<int16_t>(area.y + d->rect.y);
        // Unlike invalidateRect, the root is not clipped to the display.
        if (d->parent)
        {
            area &= Rect(0, 0, d->parent->rect.width, d->parent->rect.height);
        }
    }
    return area;
}

bool Drawable::isVisibleOnScreen() const
{
    // Any hidden ancestor hides the drawable.
    for (const Drawable* d = this; d; d = d->parent)
    {
        if (!d->visible)
        {
            return false;
        }
    }
    return true;
}
} // namespace touchgfx
