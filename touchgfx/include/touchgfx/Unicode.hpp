#ifndef TOUCHGFX_UNICODE_HPP
#define TOUCHGFX_UNICODE_HPP

#include <stdint.h>

#include <cstddef>
#include <type_traits>

namespace touchgfx
{
/**
 * Helpers for NUL-terminated UTF-16 strings. Bytes of 8-bit strings are Latin-1 and
 * widened without sign extension (0xB0 becomes U+00B0).
 */
class Unicode
{
public:
    typedef uint16_t UnicodeChar;

    /** Units before the terminator; a null string has length 0. */
    static uint16_t strlen(const UnicodeChar* str);
    static uint16_t strlen(const char* str);

    /**
     * Copies at most n - 1 units (n is the size of dst in units), stops at the source's
     * terminator and always terminates dst when n > 0. A null source gives an empty string.
     * Returns the number of units copied.
     */
    static uint16_t strncpy(UnicodeChar* dst, const char* src, uint16_t n);
    static uint16_t strncpy(UnicodeChar* dst, const UnicodeChar* src, uint16_t n);

    /** One argument of snprintf, tagged with its kind so conversions can be checked. */
    class FormatArg
    {
    public:
        enum Kind
        {
            SIGNED,
            UNSIGNED,
            NARROW_STRING,
            WIDE_STRING
        };

        template <typename T, typename std::enable_if<std::is_integral<T>::value || std::is_enum<T>::value, int>::type = 0>
        FormatArg(T v) // NOLINT: implicit on purpose
        {
            typedef typename IntegerOf<T>::type I;
            if (std::is_signed<I>::value)
            {
                kind = SIGNED;
                s = static_cast<int64_t>(static_cast<I>(v));
            }
            else
            {
                kind = UNSIGNED;
                u = static_cast<uint64_t>(static_cast<I>(v));
            }
        }
        /** A char is a Latin-1 byte: never sign-extended. */
        FormatArg(char c) : kind(UNSIGNED), u(static_cast<unsigned char>(c)) {}
        FormatArg(const char* str) : kind(NARROW_STRING), narrow(str) {}
        FormatArg(const UnicodeChar* str) : kind(WIDE_STRING), wide(str) {}
        FormatArg(std::nullptr_t) : kind(NARROW_STRING), narrow(nullptr) {}

        // The system formats floating-point values itself.
        FormatArg(float) = delete;
        FormatArg(double) = delete;
        FormatArg(long double) = delete;

        Kind kind;
        union
        {
            int64_t s;
            uint64_t u;
            const char* narrow;
            const UnicodeChar* wide;
        };

    private:
        template <typename T, bool isEnum = std::is_enum<T>::value>
        struct IntegerOf
        {
            typedef T type;
        };
        template <typename T>
        struct IntegerOf<T, true>
        {
            typedef typename std::underlying_type<T>::type type;
        };
    };

    /**
     * Formats into dst (size units including the terminator; output is cut to size - 1 units).
     * Conversions: %d %i %u %x %X %c %s %%, length modifiers l ll h hh, flags 0 + - space,
     * width as digits or *. Every argument is checked against its conversion (assertion on a
     * mismatch, a missing or a surplus argument). %s takes 8-bit or UTF-16 strings; null prints
     * nothing. Returns dst.
     */
    template <typename... Args>
    static UnicodeChar* snprintf(UnicodeChar* dst, uint16_t size, const char* format, const Args&... args)
    {
        const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
        return vsnprintf(dst, size, format, nullptr, list, static_cast<uint16_t>(sizeof...(Args)));
    }

    template <typename... Args>
    static UnicodeChar* snprintf(UnicodeChar* dst, uint16_t size, const UnicodeChar* format, const Args&... args)
    {
        const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
        return vsnprintf(dst, size, nullptr, format, list, static_cast<uint16_t>(sizeof...(Args)));
    }

private:
    static UnicodeChar* vsnprintf(UnicodeChar* dst, uint16_t size, const char* narrowFormat, const UnicodeChar* wideFormat,
                                  const FormatArg* args, uint16_t argCount);
};

typedef Unicode::UnicodeChar UnicodeChar;
} // namespace touchgfx

#endif
