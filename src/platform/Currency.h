#pragma once
// Fixed-point money (four decimal places) and the one rounding rule of the program.
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace dmbj {

// Rounds a real to the nearest integer, ties to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
// Every conversion of a real or money amount to an integer goes through here, once, at the end.
inline std::int64_t RoundHalfEven(double v) {
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return static_cast<std::int64_t>(f) + 1;
    if (diff < 0.5) return static_cast<std::int64_t>(f);
    std::int64_t i = static_cast<std::int64_t>(f);
    return (i % 2 == 0) ? i : i + 1;
}

// Integer conversion of a real into 16 bits, as a stored int16 field takes it (rounded half to even, clamped).
inline std::int16_t RoundToInt16(double v) {
    std::int64_t r = RoundHalfEven(v);
    if (r > 32767) return 32767;
    if (r < -32768) return -32768;
    return static_cast<std::int16_t>(r);
}

// Money: a signed 64-bit count of ten-thousandths. Sums and differences saturate at Max() and Min().
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    // Whole units.
    constexpr Currency(int units) : raw_(static_cast<std::int64_t>(units) * Scale) {}
    constexpr Currency(long long units) : raw_(Saturated(units, Scale)) {}
    // A real amount, rounded half to even at the fourth decimal place; beyond the range it is held at the
    // nearer end, and a value that is not a number is 0.
    static Currency FromDouble(double v) {
        const double scaled = v * Scale;
        if (std::isnan(scaled)) return Currency{};
        if (scaled >= 9.2e18) return Max();
        if (scaled <= -9.2e18) return Min();
        return FromRaw(RoundHalfEven(scaled));
    }
    // The largest and smallest amounts. Arithmetic that would leave the range stops at them instead of wrapping.
    static constexpr Currency Max() { return FromRaw(INT64_MAX); }
    static constexpr Currency Min() { return FromRaw(-INT64_MAX); }
    static constexpr Currency FromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / Scale; }
    // The amount as a whole number, rounded half to even.
    std::int64_t ToInteger() const {
        std::int64_t q = raw_ / Scale, r = raw_ % Scale;
        if (r < 0) { r += Scale; --q; }
        if (r > Scale / 2) return q + 1;
        if (r < Scale / 2) return q;
        return (q % 2 == 0) ? q : q + 1;
    }

    constexpr Currency operator-() const { return FromRaw(raw_ == INT64_MIN ? INT64_MAX : -raw_); }
    constexpr Currency operator+(Currency o) const {
        std::int64_t r = 0;
        if (__builtin_add_overflow(raw_, o.raw_, &r)) return o.raw_ > 0 ? Max() : Min();
        return FromRaw(r);
    }
    constexpr Currency operator-(Currency o) const {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(raw_, o.raw_, &r)) return o.raw_ < 0 ? Max() : Min();
        return FromRaw(r);
    }
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Product and quotient with a real factor, rounded to the fourth decimal place.
    Currency operator*(double f) const { return FromDouble(ToDouble() * f); }
    Currency operator/(double d) const { return FromDouble(ToDouble() / d); }
    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

private:
    static constexpr std::int64_t Saturated(long long units, std::int64_t scale) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(static_cast<std::int64_t>(units), scale, &r)) return units > 0 ? INT64_MAX : -INT64_MAX;
        return r;
    }

    std::int64_t raw_ = 0;
};

}  // namespace dmbj
