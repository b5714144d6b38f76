// Integer point in pixels or whole metres.
#pragma once

#include <cstdint>

namespace gui {

class Point {
public:
    Point() : m_iX(0), m_iY(0) {}
    Point(int32_t iX, int32_t iY) : m_iX(iX), m_iY(iY) {}

    void Set(int32_t iX, int32_t iY) {
        m_iX = iX;
        m_iY = iY;
    }
    int32_t GetX() const { return m_iX; }
    int32_t GetY() const { return m_iY; }
    int32_t& GetX() { return m_iX; }
    int32_t& GetY() { return m_iY; }
    void SetX(int32_t iX) { m_iX = iX; }
    void SetY(int32_t iY) { m_iY = iY; }

    Point& operator+=(const Point& p) {
        m_iX += p.m_iX;
        m_iY += p.m_iY;
        return *this;
    }

    // Products are taken in 64 bits.
    int64_t GetDotProduct(const Point& p) const;
    int64_t GetVectorProduct(const Point& p) const;
    int64_t GetSquaredDistance(const Point& p) const;

    // Turns the point about p0 by fA radians (rounded to whole units).
    void Rotate(const Point& p0, float fA);

private:
    int32_t m_iX;
    int32_t m_iY;
};

inline bool operator==(const Point& a, const Point& b) {
    return a.GetX() == b.GetX() && a.GetY() == b.GetY();
}
inline bool operator!=(const Point& a, const Point& b) {
    return !(a == b);
}
inline Point operator+(const Point& a, const Point& b) {
    return Point(a.GetX() + b.GetX(), a.GetY() + b.GetY());
}
inline Point operator-(const Point& a, const Point& b) {
    return Point(a.GetX() - b.GetX(), a.GetY() - b.GetY());
}

}  // namespace gui
