// The range algorithms of C++20 that the libc++ of Debian's emscripten lacks
// (it has the range access and views, not the algorithms). Included into
// every file of the browser build, so that the program's code stays as it is;
// a newer libc++ brings its own and this adds nothing.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <functional>
#include <iterator>
#include <ranges>

namespace std::ranges {

namespace linguatrix_compat {

struct FindIf {
  template <class R, class Pred, class Proj = std::identity>
  constexpr auto operator()(R&& r, Pred pred, Proj proj = {}) const {
    auto it = ranges::begin(r);
    const auto last = ranges::end(r);
    for (; it != last; ++it) {
      if (std::invoke(pred, std::invoke(proj, *it))) break;
    }
    return it;
  }
};

struct Find {
  template <class R, class T, class Proj = std::identity>
  constexpr auto operator()(R&& r, const T& value, Proj proj = {}) const {
    return FindIf{}(
        std::forward<R>(r), [&value](const auto& x) { return x == value; }, proj);
  }
};

struct AnyOf {
  template <class R, class Pred, class Proj = std::identity>
  constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
    return FindIf{}(r, pred, proj) != ranges::end(r);
  }
};

struct AllOf {
  template <class R, class Pred, class Proj = std::identity>
  constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
    return !AnyOf{}(
        r, [&pred](const auto& x) { return !std::invoke(pred, x); }, proj);
  }
};

struct NoneOf {
  template <class R, class Pred, class Proj = std::identity>
  constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
    return !AnyOf{}(r, pred, proj);
  }
};

struct CountIf {
  template <class R, class Pred, class Proj = std::identity>
  constexpr auto operator()(R&& r, Pred pred, Proj proj = {}) const {
    std::ptrdiff_t n = 0;
    for (auto&& x : r) {
      if (std::invoke(pred, std::invoke(proj, x))) ++n;
    }
    return n;
  }
};

struct Count {
  template <class R, class T, class Proj = std::identity>
  constexpr auto operator()(R&& r, const T& value, Proj proj = {}) const {
    return CountIf{}(
        r, [&value](const auto& x) { return x == value; }, proj);
  }
};

}  // namespace linguatrix_compat

inline constexpr linguatrix_compat::Find find{};
inline constexpr linguatrix_compat::FindIf find_if{};
inline constexpr linguatrix_compat::AnyOf any_of{};
inline constexpr linguatrix_compat::AllOf all_of{};
inline constexpr linguatrix_compat::NoneOf none_of{};
inline constexpr linguatrix_compat::Count count{};
inline constexpr linguatrix_compat::CountIf count_if{};

}  // namespace std::ranges
#endif
