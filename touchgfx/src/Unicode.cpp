/*
 * Provides bounded UTF-16 string helpers and a printf-style formatter over a typed argument array.
 * Lengths stop at 65535 units, and copies always terminate within the given size. vsnprintf reads
 * the format through FormatReader, which hides whether it is 8-bit or UTF-16. For each '%' it
 * parses flags, width, length and conversion, and it writes through Sink, which drops what does
 * not fit; mismatched formats and arguments are caught only by asserts.
 */
#include <touchgfx/Unicode.hpp>

#include <assert.h>

namespace touchgfx
{
uint16_t Unicode::strlen(const UnicodeChar* str)
{
    if (!str)
    {
        return 0;
    }
    uint16_t n = 0;
    // The cap keeps the count within uint16_t; a longer string reports 65535.
    while (str[n] && n < 0xFFFF)
    {
        ++n;
    }
    return n;
}

uint16_t Unicode::strlen(const char* str)
{
    if (!str)
    {
        return 0;
    }
    uint16_t n = 0;
    while (str[n] && n < 0xFFFF)
    {
        ++n;
    }
    return n;
}

uint16_t Unicode::strncpy(UnicodeChar* dst, const char* src, uint16_t n)
{
    if (!dst || n == 0)
    {
        return 0;
    }
    uint16_t i = 0;
    if (src)
    {
        // Copies at most n - 1 units so the terminator always fits, and returns the count without
        // it; a null src gives an empty string. Bytes are widened as unsigned, so 0xE9 becomes
        // U+00E9.
        for (; i + 1 < n && src[i]; ++i)
        {
            dst[i] = static_cast<unsigned char>(src[i]);
        }
    }
    dst[i] = 0;
    return i;
}

uint16_t Unicode::strncpy(UnicodeChar* dst, const UnicodeChar* src, uint16_t n)
{
    if (!dst || n == 0)
    {
        return 0;
    }
    uint16_t i = 0;
    if (src)
    {
        for (; i + 1 < n && src[i]; ++i)
        {
            dst[i] = src[i];
        }
    }
    dst[i] = 0;
    return i;
}

namespace
{
/** Output cursor that keeps at most size - 1 units and always terminates. */
class Sink
{
public:
    Sink(Unicode::UnicodeChar* d, uint16_t s) : dst(d), size(s), pos(0) {}

    void put(Unicode::UnicodeChar c)
    {
        // pos stops at size - 1, which leaves finish room for the terminator; with size 4, three
        // units are kept.
        if (dst && pos + 1 < size)
        {
            dst[pos++] = c;
        }
    }

    void padding(Unicode::UnicodeChar c, int count)
    {
        // A count of zero or less adds nothing, so callers can pass width minus content length
        // without a check.
        for (int i = 0; i < count; ++i)
        {
            put(c);
        }
    }

    void finish()
    {
        // With size 0 nothing is written, not even a terminator.
        if (dst && size > 0)
        {
            dst[pos] = 0;
        }
    }

private:
    Unicode::UnicodeChar* dst;
    uint16_t size;
    uint16_t pos;
};

/** Format string reader over either 8-bit (Latin-1) or UTF-16 text. */
class FormatReader
{
public:
    FormatReader(const char* n, const Unicode::UnicodeChar* w) : narrow(n), wide(w), pos(0) {}

    Unicode::UnicodeChar peek() const
    {
        // The narrow format wins when both are given; with neither, the format reads as empty.
        if (narrow)
        {
            return static_cast<unsigned char>(narrow[pos]);
        }
        return wide ? wide[pos] : 0;
    }

    Unicode::UnicodeChar next()
    {
        const Unicode::UnicodeChar c = peek();
        // pos never passes the terminator, so calls after the end keep returning 0.
        if (c)
        {
            ++pos;
        }
        return c;
    }

private:
    const char* narrow;
    const Unicode::UnicodeChar* wide;
    uint32_t pos;
};

bool isInteger(const Unicode::FormatArg& a)
{
    return a.kind == Unicode::FormatArg::SIGNED || a.kind == Unicode::FormatArg::UNSIGNED;
}

enum Length
{
    LEN_HH,
    LEN_H,
    LEN_DEFAULT,
    LEN_L,
    LEN_LL
};

/** The argument reduced to the width of the length modifier, as C's conversions do. */
uint64_t unsignedValue(const Unicode::FormatArg& a, Length len)
{
    // A signed value is converted modulo 2^64 and then cut to the modifier's width; -1 printed
    // with %hhu gives 255.
    const uint64_t raw = a.kind == Unicode::FormatArg::SIGNED ? static_cast<uint64_t>(a.s) : a.u;
    switch (len)
    {
    case LEN_HH:
        return static_cast<uint8_t>(raw);
    case LEN_H:
        return static_cast<uint16_t>(raw);
    case LEN_DEFAULT:
        return static_cast<uint32_t>(raw);
    default:
        return raw;
    }
}

int64_t signedValue(const Unicode::FormatArg& a, Length len)
{
    const uint64_t raw = a.kind == Unicode::FormatArg::SIGNED ? static_cast<uint64_t>(a.s) : a.u;
    switch (len)
    {
    case LEN_HH:
        // The low bits are read back as signed, so unsigned 200 with hh prints as -56.
        return static_cast<int8_t>(static_cast<uint8_t>(raw));
    case LEN_H:
        return static_cast<int16_t>(static_cast<uint16_t>(raw));
    case LEN_DEFAULT:
        return static_cast<int32_t>(static_cast<uint32_t>(raw));
    default:
        return static_cast<int64_t>(raw);
    }
}
} // namespace

Unicode::UnicodeChar* Unicode::vsnprintf(UnicodeChar* dst, uint16_t size, const char* narrowFormat,
                                         const UnicodeChar* wideFormat, const FormatArg* args, uint16_t argCount)
{
    Sink out(dst, size);
    FormatReader fmt(narrowFormat, wideFormat);
    uint16_t argIndex = 0;

    for (UnicodeChar c = fmt.next(); c; c = fmt.next())
    {
        if (c != '%')
        {
            out.put(c);
            continue;
        }
        // "%%" writes one percent sign and uses no argument.
        if (fmt.peek() == '%')
        {
            fmt.next();
            out.put('%');
            continue;
        }

        bool leftAlign = false;
        bool zeroPad = false;
        bool plusSign = false;
        bool spaceSign = false;
        // Flags may come in any order and may repeat.
        for (;;)
        {
            const UnicodeChar f = fmt.peek();
            if (f == '-')
            {
                leftAlign = true;
            }
            else if (f == '0')
            {
                zeroPad = true;
            }
            else if (f == '+')
            {
                plusSign = true;
            }
            else if (f == ' ')
            {
                spaceSign = true;
            }
            else
            {
                break;
            }
            fmt.next();
        }

        int width = 0;
        if (fmt.peek() == '*')
        {
            fmt.next();
            assert(argIndex < argCount && isInteger(args[argIndex]) && "snprintf: '*' needs an integer argument");
            const int64_t w = signedValue(args[argIndex], LEN_DEFAULT);
            // A negative '*' width means left alignment, with its magnitude as the width; both
            // directions are capped at 1000.
            if (w < 0)
            {
                leftAlign = true;
                width = w < -1000 ? 1000 : static_cast<int>(-w);
            }
            else
            {
                width = w > 1000 ? 1000 : static_cast<int>(w);
            }
            ++argIndex;
        }
        else
        {
            while (fmt.peek() >= '0' && fmt.peek() <= '9')
            {
                width = width * 10 + (fmt.next() - '0');
                // Capping after each digit keeps width from overflowing on a long digit string.
                if (width > 1000)
                {
                    width = 1000;
                }
            }
        }

        Length len = LEN_DEFAULT;
        if (fmt.peek() == 'h')
        {
            fmt.next();
            len = LEN_H;
            if (fmt.peek() == 'h')
            {
                fmt.next();
                len = LEN_HH;
            }
        }
        else if (fmt.peek() == 'l')
        {
            fmt.next();
            // l and ll both keep all 64 bits, since the value helpers treat them alike.
            len = LEN_L;
            if (fmt.peek() == 'l')
            {
                fmt.next();
                len = LEN_LL;
            }
        }

        const UnicodeChar conv = fmt.next();
        // A format that ends right after '%' or its modifiers stops all further output there.
        if (conv == 0)
        {
            assert(!"snprintf: format ends inside a conversion");
            break;
        }
        const bool knownConversion = conv == 'd' || conv == 'i' || conv == 'u' || conv == 'x' || conv == 'X' ||
                                     conv == 'c' || conv == 's';
        assert(knownConversion && "snprintf: unsupported conversion");
        assert(argIndex < argCount && "snprintf: missing argument");
        const FormatArg& arg = args[argIndex++];

        if (conv == 's')
        {
            const bool isString = arg.kind == FormatArg::NARROW_STRING || arg.kind == FormatArg::WIDE_STRING;
            assert(isString && "snprintf: %s needs a string argument");
            // Width pads with spaces on the side away from the alignment; no precision is parsed,
            // so the whole string is written.
            const int n = arg.kind == FormatArg::NARROW_STRING ? strlen(arg.narrow) : strlen(arg.wide);
            if (!leftAlign)
            {
                out.padding(' ', width - n);
            }
            for (int i = 0; i < n; ++i)
            {
                out.put(arg.kind == FormatArg::NARROW_STRING ? static_cast<unsigned char>(arg.narrow[i]) : arg.wide[i]);
            }
            if (leftAlign)
            {
                out.padding(' ', width - n);
            }
            continue;
        }

        assert(isInteger(arg) && "snprintf: integer conversion needs an integer argument");

        if (conv == 'c')
        {
            if (!leftAlign)
            {
                out.padding(' ', width - 1);
            }
            // %c ignores the length modifier, takes the value's low 32 bits and narrows them to
            // one UnicodeChar.
            out.put(static_cast<UnicodeChar>(unsignedValue(arg, LEN_DEFAULT)));
            if (leftAlign)
            {
                out.padding(' ', width - 1);
            }
            continue;
        }

        // Digits are collected least significant first; 24 places hold the 20 decimal digits of
        // the largest 64-bit value.
        char digits[24];
        int nd = 0;
        char sign = 0;
        if (conv == 'd' || conv == 'i')
        {
            const int64_t v = signedValue(arg, len);
            // Negating in unsigned arithmetic keeps the most negative 64-bit value from
            // overflowing.
            uint64_t mag = v < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            // '-' beats '+', which beats ' ', as in C.
            if (v < 0)
            {
                sign = '-';
            }
            else if (plusSign)
            {
                sign = '+';
            }
            else if (spaceSign)
            {
                sign = ' ';
            }
            do
            {
                digits[nd++] = static_cast<char>('0' + mag % 10);
                mag /= 10;
            } while (mag);
        }
        else
        {
            uint64_t v = unsignedValue(arg, len);
            // x and X print in hex, u in decimal.
            const unsigned base = conv == 'u' ? 10 : 16;
            const char* set = conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            do
            {
                digits[nd++] = set[v % base];
                v /= base;
            } while (v);
        }

        // total counts the sign, so padding is the width minus digits minus sign. Example with -42
        // and width 5: "%-5d" gives "-42  ", "%05d" gives "-0042" and "%5d" gives "  -42".
        const int total = nd + (sign ? 1 : 0);
        if (leftAlign)
        {
            if (sign)
            {
                out.put(static_cast<UnicodeChar>(sign));
            }
            for (int i = nd - 1; i >= 0; --i)
            {
                out.put(static_cast<UnicodeChar>(digits[i]));
            }
            out.padding(' ', width - total);
        }
        else if (zeroPad)
        {
            // Zeros go between the sign and the digits; left alignment is checked first, so it
            // overrides zero padding.
            if (sign)
            {
                out.put(static_cast<UnicodeChar>(sign));
            }
            out.padding('0', width - total);
            for (int i = nd - 1; i >= 0; --i)
            {
                out.put(static_cast<UnicodeChar>(digits[i]));
            }
        }
        else
        {
            out.padding(' ', width - total);
            if (sign)
            {
                out.put(static_cast<UnicodeChar>(sign));
            }
            for (int i = nd - 1; i >= 0; --i)
            {
                out.put(static_cast<UnicodeChar>(digits[i]));
            }
        }
    }
    // dst is returned even when the output was cut short.
    assert(argIndex == argCount && "snprintf: more arguments than conversions");
    out.finish();
    return dst;
}
} // namespace touchgfx
