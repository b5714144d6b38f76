// Little-endian encoding of the stored settings images: fixed offsets,
// IEEE binary32 floats, fixed character fields.
//
// A record names its fields once, in image order, in a static member template
// Fields(V& v, R& r) (R is the record, const when writing). ImageWriter and
// ImageReader both walk it: every field op below exists on both, and v.At(n)
// marks a documented offset that both check. WriteFields/ReadFields run a walk
// over a whole image.
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "Common/MathEx.h"

namespace settings {

// The values a stored float field can hold: fLow..fHigh, and as far beyond as a value
// set in the user's units can lie after rounding (a half percent of the larger bound);
// no number is outside.
struct FloatRange {
    float fLow;
    float fHigh;
    constexpr bool Holds(float f) const {
        const double dSlack = 0.005 * (Abs(fLow) > Abs(fHigh) ? Abs(fLow) : Abs(fHigh));
        return f >= fLow - dSlack && f <= fHigh + dSlack;
    }

private:
    static constexpr double Abs(double d) { return d < 0.0 ? -d : d; }
};
// Any finite value.
inline constexpr FloatRange c_rFinite{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

// What a stored float can mean where no menu sets it.
inline constexpr FloatRange c_rSpeed{0.0f, 200.0f};               // m/s
inline constexpr FloatRange c_rAltitude{-1000.0f, 30000.0f};      // m
inline constexpr FloatRange c_rHeightOffset{-30000.0f, 30000.0f}; // m
inline constexpr FloatRange c_rDistance{0.0f, 1.0e6f};            // m
inline constexpr FloatRange c_rLatitude{-common::c_fPi / 2.0f, common::c_fPi / 2.0f}; // rad
inline constexpr FloatRange c_rLongitude{-common::c_fPi, common::c_fPi};

// The parts of a word of flags: each mask is one setting of the word (a flag, or a
// number of several bits); bits no mask names are settings of one bit each. A word
// walked with them merges part by part.
struct BitParts {
    const uint32_t* puiMasks;
    size_t uiCount;
};
inline constexpr BitParts c_eachBit{nullptr, 0};

static_assert(std::numeric_limits<float>::is_iec559, "stored images hold IEEE binary32 floats");
static_assert(sizeof(float) == 4, "stored images hold 32-bit floats");

// Fills a fixed character field: copies up to the source's terminator and
// zero-fills the rest of the field (a full field keeps no terminator).
inline void CopyText(char* pDst, size_t uiField, const char* pSrc) {
    size_t ui = 0;
    if (pSrc != nullptr) {
        for (; ui < uiField && pSrc[ui] != '\0'; ++ui) {
            pDst[ui] = pSrc[ui];
        }
    }
    for (; ui < uiField; ++ui) {
        pDst[ui] = '\0';
    }
}

// Writes fields one after another into an image of a known size.
class ImageWriter {
public:
    ImageWriter(uint8_t* pImage, size_t uiSize) : m_pImage(pImage), m_uiSize(uiSize) {}

    void U8(uint8_t ui) { *Take(1) = ui; }
    void I8(int8_t i) { U8(static_cast<uint8_t>(i)); }
    void U16(uint16_t ui) {
        uint8_t* p = Take(2);
        p[0] = static_cast<uint8_t>(ui);
        p[1] = static_cast<uint8_t>(ui >> 8);
    }
    void I16(int16_t i) { U16(static_cast<uint16_t>(i)); }
    void U32(uint32_t ui) {
        uint8_t* p = Take(4);
        p[0] = static_cast<uint8_t>(ui);
        p[1] = static_cast<uint8_t>(ui >> 8);
        p[2] = static_cast<uint8_t>(ui >> 16);
        p[3] = static_cast<uint8_t>(ui >> 24);
    }
    void I32(int32_t i) { U32(static_cast<uint32_t>(i)); }
    void F32(float f) {
        uint32_t ui;
        memcpy(&ui, &f, sizeof ui);
        U32(ui);
    }
    void Bytes(const void* pSrc, size_t uiN) {
        uint8_t* p = Take(uiN);
        if (uiN != 0) {
            memcpy(p, pSrc, uiN);
        }
    }
    void Zero(size_t uiN) {
        uint8_t* p = Take(uiN);
        if (uiN != 0) {
            memset(p, 0, uiN);
        }
    }
    // Hands the next uiN bytes to an embedded record's own encoder.
    uint8_t* Sub(size_t uiN) { return Take(uiN); }

    // --- Field ops (see Fields above) ---
    template <class T, size_t N>
    void Bytes(const T (&a)[N]) {
        Bytes(a, sizeof a);
    }
    // Several fields of one width in a row.
    template <class... T>
    void U8(uint8_t ui, uint8_t ui2, T... rest) {
        U8(ui);
        U8(ui2, rest...);
    }
    template <class... T>
    void I8(int8_t i, int8_t i2, T... rest) {
        I8(i);
        I8(i2, rest...);
    }
    template <class... T>
    void U16(uint16_t ui, uint16_t ui2, T... rest) {
        U16(ui);
        U16(ui2, rest...);
    }
    template <class... T>
    void U32(uint32_t ui, uint32_t ui2, T... rest) {
        U32(ui);
        U32(ui2, rest...);
    }
    template <class... T>
    void I32(int32_t i, int32_t i2, T... rest) {
        I32(i);
        I32(i2, rest...);
    }
    template <class... T>
    void F32(float f, float f2, T... rest) {
        F32(f);
        F32(f2, rest...);
    }
    // Bytes not held by the record (type words, padding): written as zeros, skipped on reading.
    void Pad(size_t uiN) { Zero(uiN); }
    void Flag(bool b) { U8(b ? 1 : 0); }
    // A word of flags (see BitParts).
    void Bits(uint8_t ui, const BitParts& /*parts*/ = c_eachBit) { U8(ui); }
    void Bits(uint32_t ui, const BitParts& /*parts*/ = c_eachBit) { U32(ui); }
    template <class O, class G, class S>
    void BitsVia(const O& o, G pfnGet, S pfnSet, const BitParts& /*parts*/ = c_eachBit) {
        U32Via(o, pfnGet, pfnSet);
    }
    // Text fields of N - 1 bytes each, held with their terminator.
    template <size_t N, class... T>
    void Text(const char (&ac)[N], const T&... rest) {
        Bytes(ac, N - 1);
        if constexpr (sizeof...(rest) > 0) {
            Text(rest...);
        }
    }
    // A text field of N bytes whose last byte is forced to the terminator on reading.
    template <size_t N>
    void CString(const char (&ac)[N]) {
        Bytes(ac, N);
    }
    // A field held behind an accessor pair.
    template <class O, class G, class S>
    void U32Via(const O& o, G pfnGet, S /*pfnSet*/) {
        U32((o.*pfnGet)());
    }
    template <class O, class G, class S>
    void F32Via(const O& o, G pfnGet, S /*pfnSet*/) {
        F32((o.*pfnGet)());
    }
    // Float fields that hold values of one range (see FloatRange).
    template <class... T>
    void F32In(const FloatRange& /*r*/, T... af) {
        F32(af...);
    }
    template <class O, class G, class S>
    void F32Via(const O& o, G pfnGet, S pfnSet, const FloatRange& /*r*/) {
        F32Via(o, pfnGet, pfnSet);
    }
    // An embedded record through its own Encode (c_uiSize bytes), a navigation
    // object through its EncodeImage (c_uiImageSize bytes) or through its Fields alone.
    template <class R>
    void Record(const R& r) {
        r.Encode(Take(R::c_uiSize));
    }
    template <class R>
    void Image(const R& r) {
        r.EncodeImage(Take(R::c_uiImageSize));
    }
    template <class R>
    void Nested(const R& r) {
        ImageWriter w(Take(R::c_uiImageSize), R::c_uiImageSize);
        R::Fields(w, r);
        w.At(R::c_uiImageSize);
    }

    size_t Pos() const { return m_uiPos; }
    // The cursor must stand at the documented offset.
    void At(size_t uiOffset) const {
        assert(m_uiPos == uiOffset);
        (void)uiOffset;
    }

private:
    uint8_t* Take(size_t uiN) {
        assert(m_uiPos + uiN <= m_uiSize);
        uint8_t* p = m_pImage + m_uiPos;
        m_uiPos += uiN;
        return p;
    }

    uint8_t* m_pImage;
    size_t m_uiSize;
    size_t m_uiPos = 0;
};

// Reads fields one after another from an image of a known size.
class ImageReader {
public:
    ImageReader(const uint8_t* pImage, size_t uiSize) : m_pImage(pImage), m_uiSize(uiSize) {}

    uint8_t U8() { return *Take(1); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint16_t U16() {
        const uint8_t* p = Take(2);
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32() {
        const uint8_t* p = Take(4);
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() {
        uint32_t ui = U32();
        float f;
        memcpy(&f, &ui, sizeof f);
        return f;
    }
    void Bytes(void* pDst, size_t uiN) {
        const uint8_t* p = Take(uiN);
        if (uiN != 0) {
            memcpy(pDst, p, uiN);
        }
    }
    void Skip(size_t uiN) { Take(uiN); }
    const uint8_t* Sub(size_t uiN) { return Take(uiN); }

    // --- Field ops (see Fields above) ---
    void U8(uint8_t& ui) { ui = U8(); }
    void I8(int8_t& i) { i = I8(); }
    void U16(uint16_t& ui) { ui = U16(); }
    void I16(int16_t& i) { i = I16(); }
    void U32(uint32_t& ui) { ui = U32(); }
    void I32(int32_t& i) { i = I32(); }
    void F32(float& f) { f = F32(); }
    // Several fields of one width in a row.
    template <class... T>
    void U8(uint8_t& ui, uint8_t& ui2, T&... rest) {
        U8(ui);
        U8(ui2, rest...);
    }
    template <class... T>
    void I8(int8_t& i, int8_t& i2, T&... rest) {
        I8(i);
        I8(i2, rest...);
    }
    template <class... T>
    void U16(uint16_t& ui, uint16_t& ui2, T&... rest) {
        U16(ui);
        U16(ui2, rest...);
    }
    template <class... T>
    void U32(uint32_t& ui, uint32_t& ui2, T&... rest) {
        U32(ui);
        U32(ui2, rest...);
    }
    template <class... T>
    void I32(int32_t& i, int32_t& i2, T&... rest) {
        I32(i);
        I32(i2, rest...);
    }
    template <class... T>
    void F32(float& f, float& f2, T&... rest) {
        F32(f);
        F32(f2, rest...);
    }
    template <class T, size_t N>
    void Bytes(T (&a)[N]) {
        Bytes(a, sizeof a);
    }
    void Pad(size_t uiN) { Skip(uiN); }
    void Flag(bool& b) { b = U8() != 0; }
    void Bits(uint8_t& ui, const BitParts& /*parts*/ = c_eachBit) { U8(ui); }
    void Bits(uint32_t& ui, const BitParts& /*parts*/ = c_eachBit) { U32(ui); }
    template <class O, class G, class S>
    void BitsVia(O& o, G pfnGet, S pfnSet, const BitParts& /*parts*/ = c_eachBit) {
        U32Via(o, pfnGet, pfnSet);
    }
    template <size_t N, class... T>
    void Text(char (&ac)[N], T&... rest) {
        Bytes(ac, N - 1);
        ac[N - 1] = '\0';
        if constexpr (sizeof...(rest) > 0) {
            Text(rest...);
        }
    }
    template <size_t N>
    void CString(char (&ac)[N]) {
        Bytes(ac, N);
        ac[N - 1] = '\0';
    }
    template <class O, class G, class S>
    void U32Via(O& o, G /*pfnGet*/, S pfnSet) {
        (o.*pfnSet)(U32());
    }
    template <class O, class G, class S>
    void F32Via(O& o, G /*pfnGet*/, S pfnSet) {
        (o.*pfnSet)(F32());
    }
    template <class... T>
    void F32In(const FloatRange& /*r*/, T&... af) {
        F32(af...);
    }
    template <class O, class G, class S>
    void F32Via(O& o, G pfnGet, S pfnSet, const FloatRange& /*r*/) {
        F32Via(o, pfnGet, pfnSet);
    }
    template <class R>
    void Record(R& r) {
        r.Decode(Take(R::c_uiSize));
    }
    template <class R>
    void Image(R& r) {
        r.DecodeImage(Take(R::c_uiImageSize));
    }
    template <class R>
    void Nested(R& r) {
        ImageReader rd(Take(R::c_uiImageSize), R::c_uiImageSize);
        R::Fields(rd, r);
        rd.At(R::c_uiImageSize);
    }

    size_t Pos() const { return m_uiPos; }
    void At(size_t uiOffset) const {
        assert(m_uiPos == uiOffset);
        (void)uiOffset;
    }

private:
    const uint8_t* Take(size_t uiN) {
        assert(m_uiPos + uiN <= m_uiSize);
        const uint8_t* p = m_pImage + m_uiPos;
        m_uiPos += uiN;
        return p;
    }

    const uint8_t* m_pImage;
    size_t m_uiSize;
    size_t m_uiPos = 0;
};

// Walks a record's Fields over a whole image of uiSize bytes.
template <class R>
void WriteFields(const R& r, uint8_t* pImage, size_t uiSize) {
    ImageWriter w(pImage, uiSize);
    R::Fields(w, r);
    w.At(uiSize);
}

template <class R>
void ReadFields(R& r, const uint8_t* pImage, size_t uiSize) {
    ImageReader rd(pImage, uiSize);
    R::Fields(rd, r);
    rd.At(uiSize);
}

// Walks a record's Fields for its float fields alone, embedded records included;
// D::Float sees each direct float field, D::FloatVia each one behind accessors, each
// with its range (any finite value when the field names none).
template <class D>
class FloatWalk {
public:
    template <class... T>
    void F32(T&... af) {
        (Self().Float(af, c_rFinite), ...);
    }
    template <class... T>
    void F32In(const FloatRange& r, T&... af) {
        (Self().Float(af, r), ...);
    }
    template <class O, class G, class S>
    void F32Via(O& o, G pfnGet, S pfnSet) {
        Self().FloatVia(o, pfnGet, pfnSet, c_rFinite);
    }
    template <class O, class G, class S>
    void F32Via(O& o, G pfnGet, S pfnSet, const FloatRange& r) {
        Self().FloatVia(o, pfnGet, pfnSet, r);
    }
    template <class R>
    void Record(R& r) {
        std::remove_cv_t<R>::Fields(Self(), r);
    }
    template <class R>
    void Image(R& r) {
        std::remove_cv_t<R>::Fields(Self(), r);
    }
    template <class R>
    void Nested(R& r) {
        std::remove_cv_t<R>::Fields(Self(), r);
    }
    // Every other field is passed over.
    template <class... T>
    void U8(const T&...) {}
    template <class... T>
    void I8(const T&...) {}
    template <class... T>
    void U16(const T&...) {}
    template <class... T>
    void I16(const T&...) {}
    template <class... T>
    void U32(const T&...) {}
    template <class... T>
    void I32(const T&...) {}
    template <class... T>
    void Bytes(const T&...) {}
    template <class... T>
    void Text(const T&...) {}
    template <class T>
    void CString(const T&) {}
    template <class O, class G, class S>
    void U32Via(const O&, G, S) {}
    void Pad(size_t) {}
    void Flag(const bool&) {}
    template <class T>
    void Bits(const T&, const BitParts& = c_eachBit) {}
    template <class O, class G, class S>
    void BitsVia(const O&, G, S, const BitParts& = c_eachBit) {}
    void At(size_t) const {}

private:
    D& Self() { return static_cast<D&>(*this); }
};

// The values of a record's float fields in image order.
class FloatValues : public FloatWalk<FloatValues> {
public:
    void Float(float f, const FloatRange& /*r*/) { m_af.push_back(f); }
    template <class O, class G, class S>
    void FloatVia(const O& o, G pfnGet, S /*pfnSet*/, const FloatRange& /*r*/) {
        m_af.push_back((o.*pfnGet)());
    }
    const std::vector<float>& Get() const { return m_af; }

private:
    std::vector<float> m_af;
};

// Gives every float field outside its range the value at its place in a list
// of the same record's float fields.
class FloatMender : public FloatWalk<FloatMender> {
public:
    explicit FloatMender(const std::vector<float>& afInstead) : m_afInstead(afInstead) {}

    void Float(float& f, const FloatRange& r) {
        const float fInstead = Instead(r);
        if (!r.Holds(f)) {
            f = fInstead;
            ++m_uiMended;
        }
    }
    template <class O, class G, class S>
    void FloatVia(O& o, G pfnGet, S pfnSet, const FloatRange& r) {
        const float fInstead = Instead(r);
        if (!r.Holds((o.*pfnGet)())) {
            (o.*pfnSet)(fInstead);
            ++m_uiMended;
        }
    }
    bool IsDone() const { return m_uiNext == m_afInstead.size(); }
    size_t GetMended() const { return m_uiMended; }

private:
    // The value instead of the next field; a default lies in its field's range.
    float Instead(const FloatRange& r) {
        assert(m_uiNext < m_afInstead.size());
        const float f = m_afInstead[m_uiNext++];
        assert(r.Holds(f));
        (void)r;
        return f;
    }

    const std::vector<float>& m_afInstead;
    size_t m_uiNext = 0;
    size_t m_uiMended = 0;
};

// Each float field of r outside its range (infinite or no number included) takes
// its value in rDefaults; returns how many did.
template <class R>
size_t KeepInRange(R& r, const R& rDefaults) {
    FloatValues defaults;
    R::Fields(defaults, rDefaults);
    FloatMender mender(defaults.Get());
    R::Fields(mender, r);
    assert(mender.IsDone());
    return mender.GetMended();
}

// Every float field of r lies in its range.
class FloatCheck : public FloatWalk<FloatCheck> {
public:
    void Float(float f, const FloatRange& r) { m_bHeld = m_bHeld && r.Holds(f); }
    template <class O, class G, class S>
    void FloatVia(const O& o, G pfnGet, S /*pfnSet*/, const FloatRange& r) {
        Float((o.*pfnGet)(), r);
    }
    bool IsHeld() const { return m_bHeld; }

private:
    bool m_bHeld = true;
};

template <class R>
bool IsInRange(const R& r) {
    FloatCheck check;
    R::Fields(check, r);
    return check.IsHeld();
}

// Walks a record's Fields for the place of each field in its image, embedded records
// field by field; D::Field(uiOffset, uiSize) sees each. An element of an array, a text,
// a navigation object (Image) and a nested object are one field each. A word of flags
// goes to D::BitField(uiOffset, uiSize, parts), which is Field unless D has its own.
template <class D>
class FieldWalk {
public:
    template <class... T>
    void U8(const T&... a) {
        (Take(sizeof(a)), ...);
    }
    template <class... T>
    void I8(const T&... a) {
        (Take(sizeof(a)), ...);
    }
    template <class... T>
    void U16(const T&... a) {
        (Take(sizeof(a)), ...);
    }
    template <class... T>
    void I16(const T&... a) {
        (Take(sizeof(a)), ...);
    }
    template <class... T>
    void U32(const T&... a) {
        (Take(sizeof(a)), ...);
    }
    template <class... T>
    void I32(const T&... a) {
        (Take(sizeof(a)), ...);
    }
    template <class... T>
    void F32(const T&... a) {
        (Take(sizeof(a)), ...);
    }
    template <class... T>
    void F32In(const FloatRange& /*r*/, const T&... a) {
        (Take(sizeof(a)), ...);
    }
    template <class O, class G, class S>
    void U32Via(const O&, G, S) {
        Take(4);
    }
    template <class O, class G, class S>
    void F32Via(const O&, G, S) {
        Take(4);
    }
    template <class O, class G, class S>
    void F32Via(const O&, G, S, const FloatRange&) {
        Take(4);
    }
    // Down to the elements of an array of arrays.
    template <class T, size_t N>
    void Bytes(const T (&a)[N]) {
        for (size_t ui = 0; ui < N; ++ui) {
            if constexpr (std::is_array_v<T>) {
                Bytes(a[ui]);
            } else {
                Take(sizeof(T));
            }
        }
    }
    void Pad(size_t uiN) { Take(uiN); }
    void Flag(const bool&) { Take(1); }
    template <class T>
    void Bits(const T&, const BitParts& parts = c_eachBit) {
        static_assert(sizeof(T) == 1 || sizeof(T) == 4, "a word of flags has 8 or 32 bits");
        Self().BitField(m_uiBase + m_uiPos, sizeof(T), parts);
        m_uiPos += sizeof(T);
    }
    template <class O, class G, class S>
    void BitsVia(const O&, G, S, const BitParts& parts = c_eachBit) {
        Self().BitField(m_uiBase + m_uiPos, 4, parts);
        m_uiPos += 4;
    }
    void BitField(size_t uiOffset, size_t uiSize, const BitParts& /*parts*/) { Self().Field(uiOffset, uiSize); }
    template <size_t N, class... T>
    void Text(const char (&)[N], const T&... rest) {
        Take(N - 1);
        if constexpr (sizeof...(rest) > 0) {
            Text(rest...);
        }
    }
    template <size_t N>
    void CString(const char (&)[N]) {
        Take(N);
    }
    // Its offsets count from its own start.
    template <class R>
    void Record(const R& r) {
        const size_t uiBase = m_uiBase;
        const size_t uiPos = m_uiPos;
        m_uiBase += m_uiPos;
        m_uiPos = 0;
        R::Fields(Self(), r);
        assert(m_uiPos == R::c_uiSize);
        m_uiBase = uiBase;
        m_uiPos = uiPos + R::c_uiSize;
    }
    template <class R>
    void Image(const R&) {
        Take(R::c_uiImageSize);
    }
    template <class R>
    void Nested(const R&) {
        Take(R::c_uiImageSize);
    }
    void At(size_t uiOffset) const {
        assert(m_uiPos == uiOffset);
        (void)uiOffset;
    }
    size_t Pos() const { return m_uiPos; }

private:
    D& Self() { return static_cast<D&>(*this); }
    void Take(size_t uiN) {
        Self().Field(m_uiBase + m_uiPos, uiN);
        m_uiPos += uiN;
    }

    size_t m_uiBase = 0;  // of the record walked
    size_t m_uiPos = 0;   // in it
};

// Takes into pTheirs, an image of R, what the run set in pMine: pSet holds a mark bit
// for each bit of the image that was set. A field with a marked bit is taken whole
// from pMine; a word of flags part by part (see BitParts). true when anything was.
class MarkedMerge : public FieldWalk<MarkedMerge> {
public:
    MarkedMerge(const uint8_t* pMine, const uint8_t* pSet, uint8_t* pTheirs)
        : m_pMine(pMine), m_pSet(pSet), m_pTheirs(pTheirs) {}

    void Field(size_t uiOffset, size_t uiSize) {
        for (size_t ui = uiOffset; ui < uiOffset + uiSize; ++ui) {
            if (m_pSet[ui] != 0) {
                TakeMine(uiOffset, uiSize);
                return;
            }
        }
    }
    void BitField(size_t uiOffset, size_t uiSize, const BitParts& parts) {
        const uint32_t uiSet = Word(m_pSet, uiOffset, uiSize);
        if (uiSet == 0) {
            return;
        }
        uint32_t uiParts = 0;  // the bits of the parts the masks name
        uint32_t uiTake = 0;
        for (size_t ui = 0; ui < parts.uiCount; ++ui) {
            const uint32_t uiMask = parts.puiMasks[ui];
            assert((uiParts & uiMask) == 0);
            uiParts |= uiMask;
            if ((uiSet & uiMask) != 0) {
                uiTake |= uiMask;
            }
        }
        uiTake |= uiSet & ~uiParts;
        const uint32_t uiMerged =
            (Word(m_pTheirs, uiOffset, uiSize) & ~uiTake) | (Word(m_pMine, uiOffset, uiSize) & uiTake);
        for (size_t ui = 0; ui < uiSize; ++ui) {
            m_pTheirs[uiOffset + ui] = static_cast<uint8_t>(uiMerged >> (8 * ui));
        }
        m_bTaken = true;
    }
    bool IsTaken() const { return m_bTaken; }

private:
    static uint32_t Word(const uint8_t* p, size_t uiOffset, size_t uiSize) {
        uint32_t ui = 0;
        for (size_t uiByte = 0; uiByte < uiSize; ++uiByte) {
            ui |= static_cast<uint32_t>(p[uiOffset + uiByte]) << (8 * uiByte);
        }
        return ui;
    }
    void TakeMine(size_t uiOffset, size_t uiSize) {
        memcpy(m_pTheirs + uiOffset, m_pMine + uiOffset, uiSize);
        m_bTaken = true;
    }

    const uint8_t* m_pMine;
    const uint8_t* m_pSet;
    uint8_t* m_pTheirs;
    bool m_bTaken = false;
};

// r is any record of the type: the walk takes the layout from it.
template <class R>
bool MergeMarked(const R& r, const uint8_t* pMine, const uint8_t* pSet, uint8_t* pTheirs) {
    MarkedMerge merge(pMine, pSet, pTheirs);
    R::Fields(merge, r);
    assert(merge.Pos() == R::c_uiSize);
    return merge.IsTaken();
}

}  // namespace settings
