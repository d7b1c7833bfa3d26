#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The keys the game and the desktop backend know. One list gives both the enumeration and
// the names the scenario files use ("Space", "W", "UpArrow").
// clang-format off
#define SHIVER_KEY_CODES(X)                                                                    \
    X(None)                                                                                    \
    X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M)                           \
    X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                           \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4)                                          \
    X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9)                                          \
    X(Space) X(Return) X(Escape) X(Backspace) X(Tab)                                           \
    X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)           \
    X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)                                         \
    X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)
// clang-format on

enum class KeyCode {
#define SHIVER_KEY_ENUM(name) name,
    SHIVER_KEY_CODES(SHIVER_KEY_ENUM)
#undef SHIVER_KEY_ENUM
        Count
};

std::string_view KeyCodeName(KeyCode key);
// The key with this name (exact spelling, as listed above); nothing for an unknown name.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace engine
