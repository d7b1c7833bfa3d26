#pragma once

// C++20 coroutines' library half. The browser build's libc++ still has it only under
// std::experimental, which its clang accepts (with a deprecation note); the names the engine
// uses are brought into std there, so the sequences are written once.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
