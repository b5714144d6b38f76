#ifndef TOUCHGFX_WIDGETS_CANVAS_OUTLINE_HPP
#define TOUCHGFX_WIDGETS_CANVAS_OUTLINE_HPP

#include <stddef.h>

#include <vector>

namespace touchgfx
{
/** Closed polygon contours; curves are added as polylines fine enough for the display. */
class Outline
{
public:
    struct Point
    {
        float x;
        float y;
    };

    void clear()
    {
        points.clear();
        contourStarts.clear();
    }

    /** Starts a new contour; the previous one is closed implicitly. */
    void moveTo(float x, float y)
    {
        contourStarts.push_back(points.size());
        points.push_back(Point{x, y});
    }

    void lineTo(float x, float y)
    {
        if (contourStarts.empty())
        {
            moveTo(x, y);
            return;
        }
        points.push_back(Point{x, y});
    }

    /**
     * Adds the arc of radius r about (cx, cy) from angle a0 to a1 (radians, 0 at 12 o'clock,
     * clockwise on the screen); the first point continues the current contour.
     */
    void arcTo(float cx, float cy, float r, float a0, float a1);

    /** A complete circle contour, clockwise or counter-clockwise on the screen. */
    void circle(float cx, float cy, float r, bool clockwise);

    /** Adds the contours of other. */
    void append(const Outline& other)
    {
        const size_t base = points.size();
        points.insert(points.end(), other.points.begin(), other.points.end());
        for (size_t start : other.contourStarts)
        {
            contourStarts.push_back(base + start);
        }
    }

    /** Number of line segments for an arc of the given span (radians) and radius. */
    static int segmentsFor(float span, float r);

    bool empty() const { return points.size() < 3; }

    std::vector<Point> points;
    std::vector<size_t> contourStarts;
};
} // namespace touchgfx

#endif
