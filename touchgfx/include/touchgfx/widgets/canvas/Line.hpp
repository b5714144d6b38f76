#ifndef TOUCHGFX_WIDGETS_CANVAS_LINE_HPP
#define TOUCHGFX_WIDGETS_CANVAS_LINE_HPP

#include <touchgfx/widgets/canvas/CanvasWidget.hpp>

namespace touchgfx
{
/**
 * A straight stroke of the given width centred on the segment. Butt ends stop at the end
 * points, round ends add half discs of diameter w, square ends extend by w/2. A zero-length
 * round line is a dot of diameter w; a zero-length butt line draws nothing.
 */
class Line : public CanvasWidget
{
public:
    enum LineEndingStyle
    {
        BUTT_CAP_ENDING = 0,
        ROUND_CAP_ENDING = 1,
        SQUARE_CAP_ENDING = 2
    };

    Line() : x1(0), y1(0), x2(0), y2(0), lineWidth(1), style(BUTT_CAP_ENDING) {}

    void setStart(float x, float y)
    {
        x1 = x;
        y1 = y;
    }
    void setEnd(float x, float y)
    {
        x2 = x;
        y2 = y;
    }
    void setLine(float startX, float startY, float endX, float endY)
    {
        setStart(startX, startY);
        setEnd(endX, endY);
    }
    void setLineWidth(float w) { lineWidth = w; }
    void setLineEndingStyle(LineEndingStyle s) { style = s; }
    void setLineEndingStyle(int s) { style = static_cast<LineEndingStyle>(s < 0 || s > 2 ? 0 : s); }

    float getStartX() const { return x1; }
    float getStartY() const { return y1; }
    float getEndX() const { return x2; }
    float getEndY() const { return y2; }
    float getLineWidth() const { return lineWidth; }
    LineEndingStyle getLineEndingStyle() const { return style; }

protected:
    void buildOutline(Outline& outline) const override;

private:
    float x1;
    float y1;
    float x2;
    float y2;
    float lineWidth;
    LineEndingStyle style;
};
} // namespace touchgfx

#endif
