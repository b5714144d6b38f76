/*
 * Keeps a container's children as a singly linked list through each drawable's parent and
 * nextSibling fields, where list order is drawing order and later children are drawn over earlier
 * ones. add, remove and removeAll keep the links consistent: a linked child points back to this
 * container, and an unlinked one has both fields null. draw first gathers the solid parts of
 * visible children over the invalidated area. It then draws each visible child in order, skipping
 * any child hidden wholly by the solid part of a later child, and passes each drawn child its area
 * in its own coordinates.
 */
#include <touchgfx/containers/Container.hpp>

#include <assert.h>

namespace touchgfx
{
void Container::add(Drawable& d)
{
    // A drawable still linked into another container would corrupt that list; these checks run
    // only when asserts are enabled.
    assert(d.parent == nullptr && "drawable already has a parent");
    assert(&d != this && "a container cannot hold itself");
    d.parent = this;
    // The new child becomes the tail, so any stale link must not carry on the list.
    d.nextSibling = nullptr;
    if (!firstChild)
    {
        firstChild = &d;
        return;
    }
    // Walks to the tail, so each add costs time in proportion to the number of children.
    Drawable* last = firstChild;
    while (last->nextSibling)
    {
        last = last->nextSibling;
    }
    last->nextSibling = &d;
}

void Container::remove(Drawable& d)
{
    // A drawable with another parent, or none, is left as it is.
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
        // The parent pointed here, but the drawable was not found in the list, so nothing is
        // changed.
        if (prev->nextSibling != &d)
        {
            return;
        }
        prev->nextSibling = d.nextSibling;
    }
    // Leaves the drawable in the unlinked state that add asserts.
    d.parent = nullptr;
    d.nextSibling = nullptr;
}

void Container::removeAll()
{
    Drawable* d = firstChild;
    // The list is emptied first, and each former child is then unlinked so that it can be added
    // elsewhere.
    firstChild = nullptr;
    while (d)
    {
        // Read before the links are cleared.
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

namespace
{
/** True when outer holds all of inner. */
bool holds(const Rect& outer, const Rect& inner)
{
    return (outer & inner) == inner;
}
} // namespace

// Picks the single largest solid rectangle of any one visible child, clipped to this container;
// the areas of several children are not combined. On a tie the earlier child wins, since only a
// strictly larger area replaces it. With no solid child, the default Rect is returned.
Rect Container::getSolidRect() const
{
    Rect best;
    int32_t bestArea = 0;
    const Rect own(0, 0, getWidth(), getHeight());
    for (const Drawable* c = firstChild; c; c = c->nextSibling)
    {
        if (!c->isVisible())
        {
            continue;
        }
        const Rect solid = c->getSolidRectInParent() & own;
        // The 32-bit product holds areas that exceed the 16-bit range.
        const int32_t area = solid.isEmpty() ? 0 : static_cast<int32_t>(solid.width) * solid.height;
        if (area > bestArea)
        {
            best = solid;
            bestArea = area;
        }
    }
    return best;
}

void Container::draw(const Rect& invalidatedArea) const
{
    // Solid parts of the children over the area (with their place in the drawing order): a
    // child wholly beneath the solid part of a later one is not drawn.
    const int maxSolids = 16;
    Rect solids[maxSolids];
    int solidIndex[maxSolids];
    int solidCount = 0;
    int index = 0;
    // At most 16 solids are recorded; children after that cannot hide anything, but the second
    // loop still draws them.
    for (const Drawable* c = firstChild; c && solidCount < maxSolids; c = c->nextSibling, ++index)
    {
        if (!c->isVisible() || !invalidatedArea.intersect(c->getRect()))
        {
            continue;
        }
        const Rect solid = c->getSolidRectInParent() & invalidatedArea;
        if (!solid.isEmpty())
        {
            solids[solidCount] = solid;
            solidIndex[solidCount] = index;
            ++solidCount;
        }
    }
    index = 0;
    for (const Drawable* c = firstChild; c; c = c->nextSibling, ++index)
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
        bool hidden = false;
        for (int i = 0; i < solidCount && !hidden; ++i)
        {
            // Only a child later in the order can hide one. For example, child 0 with area
            // (0,0,10,10) is skipped when child 2 is solid over (0,0,20,20).
            hidden = solidIndex[i] > index && holds(solids[i], childArea);
        }
        if (hidden)
        {
            continue;
        }
        // Converts to the child's coordinates: area x 30 with the child at x 25 gives 5.
        childArea.x = static_cast<int16_t>(childArea.x - c->getX());
        childArea.y = static_cast<int16_t>(childArea.y - c->getY());
        c->draw(childArea);
    }
}
} // namespace touchgfx
