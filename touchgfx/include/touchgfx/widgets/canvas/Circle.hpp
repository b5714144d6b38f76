#ifndef TOUCHGFX_WIDGETS_CANVAS_CIRCLE_HPP
#define TOUCHGFX_WIDGETS_CANVAS_CIRCLE_HPP

#include <touchgfx/widgets/canvas/CanvasWidget.hpp>

namespace touchgfx
{
/**
 * A disc (line width 0) or a ring centred on the radius (line width w: radius - w/2 to
 * radius + w/2), optionally limited to an arc. Arc angles are degrees, 0 at 12 o'clock,
 * clockwise; the default arc is the full circle. With cap precision above 0 a partial ring
 * gets round caps (half discs of diameter w) at both ends, and a zero-length arc draws one
 * dot of diameter w; without caps a zero-length arc draws nothing. A whole ring takes each
 * pixel's coverage from the distance of the pixel's centre to the centre, over the ring's
 * own pixels only; every other form is filled from its outline.
 */
class Circle : public CanvasWidget
{
public:
    Circle() : cx(0), cy(0), radius(0), lineWidth(0), arcStart(0), arcEnd(360), capPrecision(0) {}

    void setCenter(float x, float y)
    {
        cx = x;
        cy = y;
    }
    void setRadius(float r) { radius = r; }
    void setLineWidth(float w) { lineWidth = w; }
    void setArc(float startAngle, float endAngle)
    {
        arcStart = startAngle;
        arcEnd = endAngle;
    }
    void setCircle(float x, float y, float r)
    {
        setCenter(x, y);
        setRadius(r);
    }
    void setCapPrecision(int precision) { capPrecision = precision; }

    float getCenterX() const { return cx; }
    float getCenterY() const { return cy; }
    float getRadius() const { return radius; }
    float getLineWidth() const { return lineWidth; }
    float getArcStart() const { return arcStart; }
    float getArcEnd() const { return arcEnd; }
    int getCapPrecision() const { return capPrecision; }

    void draw(const Rect& invalidatedArea) const override;

protected:
    /** Adds the outline, computed again only when a parameter changed since the last time. */
    void buildOutline(Outline& outline) const override;

private:
    static const int PARAMETERS = 7;

    void parameters(float (&p)[PARAMETERS]) const;
    void addContours(Outline& outline) const;
    bool isWholeRing() const;
    /** Draws the whole ring inside clip (display coordinates); its centre lies at (centreX, centreY). */
    void drawRing(const Rect& clip, float centreX, float centreY) const;
    /**
     * Paints the columns [from, to) of ring row y (display coordinates); dy2: the squared
     * distance of the row's pixel centres from the centre row.
     */
    void paintRingPart(int y, int from, int to, float centreX, float dy2) const;

    float cx;
    float cy;
    float radius;
    float lineWidth;
    float arcStart;
    float arcEnd;
    int capPrecision;
    // The outline last built and what it was built from.
    mutable Outline built;
    mutable bool builtValid = false;
    mutable float builtFrom[PARAMETERS] = {};
};
} // namespace touchgfx

#endif
