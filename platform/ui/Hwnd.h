#pragma once
// A window handle: a number that names a window for as long as it exists and
// is never reused, so a stale handle simply names nothing.
#include <cstdint>
#include <functional>

namespace platform {

struct Hwnd {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(Hwnd, Hwnd) = default;
};

constexpr Hwnd kNoWindow{};
// Z-order positions for SetWindowPos.
constexpr Hwnd HWND_TOP{0};
constexpr Hwnd HWND_BOTTOM{1};

}  // namespace platform

template <>
struct std::hash<platform::Hwnd> {
    size_t operator()(platform::Hwnd h) const noexcept { return h.value; }
};
