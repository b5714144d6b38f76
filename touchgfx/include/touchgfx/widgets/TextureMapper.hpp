#ifndef TOUCHGFX_WIDGETS_TEXTUREMAPPER_HPP
#define TOUCHGFX_WIDGETS_TEXTUREMAPPER_HPP

#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Drawable.hpp>

namespace touchgfx
{
/**
 * A bitmap placed at its bitmap position inside the widget and turned clockwise about
 * (origo x, origo y) by the z angle (radians), at scale 1, clipped to the widget.
 *
 * Supported: x and y angles 0 and origo z equal to the camera distance, i.e. a flat turn
 * without perspective. Other combinations are an assertion when drawn.
 */
class TextureMapper : public Drawable
{
public:
    enum RenderingAlgorithm
    {
        NEAREST_NEIGHBOR = 0,
        BILINEAR_INTERPOLATION = 1
    };

    TextureMapper()
        : bitmap(), bitmapX(0), bitmapY(0), origoX(0), origoY(0), origoZ(1000), cameraX(0), cameraY(0),
          cameraDistance(1000), xAngle(0), yAngle(0), zAngle(0), algorithm(NEAREST_NEIGHBOR), alpha(255)
    {
    }

    /** Sets the bitmap and resizes the widget to it. */
    void setBitmap(const Bitmap& bmp);
    Bitmap getBitmap() const { return bitmap; }

    void setBitmapPosition(float x, float y)
    {
        bitmapX = x;
        bitmapY = y;
    }
    void setOrigo(float x, float y, float z)
    {
        origoX = x;
        origoY = y;
        origoZ = z;
    }
    void setOrigo(float x, float y) { setOrigo(x, y, origoZ); }
    void setCamera(float x, float y)
    {
        cameraX = x;
        cameraY = y;
    }
    void setCameraDistance(float d) { cameraDistance = d; }
    void setRenderingAlgorithm(RenderingAlgorithm a) { algorithm = a; }
    void setRenderingAlgorithm(int a) { algorithm = a == 1 ? BILINEAR_INTERPOLATION : NEAREST_NEIGHBOR; }
    void updateAngles(float ax, float ay, float az)
    {
        xAngle = ax;
        yAngle = ay;
        zAngle = az;
    }
    void updateZAngle(float az) { zAngle = az; }

    float getXAngle() const { return xAngle; }
    float getYAngle() const { return yAngle; }
    float getZAngle() const { return zAngle; }
    float getOrigoX() const { return origoX; }
    float getOrigoY() const { return origoY; }
    float getOrigoZ() const { return origoZ; }
    float getCameraDistance() const { return cameraDistance; }
    RenderingAlgorithm getRenderingAlgorithm() const { return algorithm; }

    void setAlpha(uint8_t a) { alpha = a; }
    uint8_t getAlpha() const { return alpha; }

    void draw(const Rect& invalidatedArea) const override;

private:
    Bitmap bitmap;
    float bitmapX;
    float bitmapY;
    float origoX;
    float origoY;
    float origoZ;
    float cameraX;
    float cameraY;
    float cameraDistance;
    float xAngle;
    float yAngle;
    float zAngle;
    RenderingAlgorithm algorithm;
    uint8_t alpha;
};
} // namespace touchgfx

#endif
