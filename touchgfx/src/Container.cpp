#include <touchgfx/containers/Container.hpp>

#include <assert.h>

namespace touchgfx
{
void Container::add(Drawable& d)
{
    assert(d.parent == nullptr && "drawable already has a parent");
    assert(&d != this && "a container cannot hold itself");
    if (d.parent != nullptr || &d == this)
    {
        return;
    }
    d.parent = this;
    d.nextSibling = nullptr;
    if (!firstChild)
    {
        firstChild = &d;
        return;
    }
    Drawable* last = firstChild;
    while (last->nextSibling)
    {
        last = last->nextSibling;
    }
    last->nextSibling = &d;
}

void Container::remove(Drawable& d)
{
    if (!firstChild || d.parent != this)
    {
        return;
    }
    if (firstChild == &d)
    {
        firstChild = d.nextSibling;
    }
    else
    {
        Drawable* prev = firstChild;
        while (prev->nextSibling && prev->nextSibling != &d)
        {
            prev = prev->nextSibling;
        }
        if (prev->nextSibling != &d)
        {
            return;
        }
        prev->nextSibling = d.nextSibling;
    }
    d.parent = nullptr;
    d.nextSibling = nullptr;
}

void Container::removeAll()
{
    Drawable* d = firstChild;
    firstChild = nullptr;
    while (d)
    {
        Drawable* next = d->nextSibling;
        d->parent = nullptr;
        d->nextSibling = nullptr;
        d = next;
    }
}

bool Container::contains(const Drawable& d) const
{
    for (const Drawable* c = firstChild; c; c = c->nextSibling)
    {
        if (c == &d)
        {
            return true;
        }
    }
    return false;
}

void Container::draw(const Rect& invalidatedArea) const
{
    for (const Drawable* c = firstChild; c; c = c->nextSibling)
    {
        if (!c->isVisible())
        {
            continue;
        }
        Rect childArea = invalidatedArea & c->getRect();
        if (childArea.isEmpty())
        {
            continue;
        }
        childArea.x = static_cast<int16_t>(childArea.x - c->getX());
        childArea.y = static_cast<int16_t>(childArea.y - c->getY());
        c->draw(childArea);
    }
}
} // namespace touchgfx
