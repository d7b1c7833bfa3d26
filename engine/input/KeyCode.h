#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The keys the game and the desktop backend know. One list gives both the enumeration and
// the names the scenario files use ("Space", "W", "UpArrow").
// clang-format off
// The parameter is not called X: X(X) would hand the key X the name of the macro passed in.
#define SHIVER_KEY_CODES(KEY)                                                                  \
    KEY(None)                                                                                  \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z) \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                \
    KEY(Space) KEY(Return) KEY(Escape) KEY(Backspace) KEY(Tab)                                 \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt)             \
    KEY(RightAlt) KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow)                   \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11)  \
    KEY(F12)
// clang-format on

enum class KeyCode {
#define SHIVER_KEY_ENUM(name) name,
    SHIVER_KEY_CODES(SHIVER_KEY_ENUM)
#undef SHIVER_KEY_ENUM
        Count
};

std::string_view KeyCodeName(KeyCode key);
// The key with this name (exact spelling, as listed above); nothing for an unknown name.
[[nodiscard]] std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace engine
