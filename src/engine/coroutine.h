#pragma once
// The C++20 coroutine library. Emscripten's libc++ (clang 14) has only the Coroutines TS
// header, whose types the compiler accepts for C++20 coroutines too; they are brought into std
// under their standard names so that the engine is written once.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
