// Result values that kernels hand back to the binding layer.
//
// Kernels never raise Python exceptions: a validation failure travels back as
// a Failure value, and the call wrapper turns it into the matching exception.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tarnel {

struct Failure {
    enum class Kind : std::uint8_t {
        value,     // ValueError: a function's own validation
        type,      // TypeError: a layout the function cannot read
        internal,  // the library's fault exception (a broken invariant)
    };
    Kind kind;
    std::string message;
};

inline Failure value_error(std::string message) { return {Failure::Kind::value, std::move(message)}; }
inline Failure type_error(std::string message) { return {Failure::Kind::type, std::move(message)}; }
inline Failure internal_error(std::string message) { return {Failure::Kind::internal, std::move(message)}; }

template <class T>
class Outcome;
template <class T>
struct is_outcome : std::false_type {};
template <class T>
struct is_outcome<Outcome<T>> : std::true_type {};
template <class T>
inline constexpr bool is_outcome_v = is_outcome<T>::value;

// Either a value or the failure that prevented it.
template <class T>
class Outcome {
public:
    using value_type = T;
    Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
    Outcome(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT
    template <class U>
        requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, T> &&
                 !std::is_same_v<std::decay_t<U>, Failure>)
    Outcome(U&& value) : state_(std::in_place_index<0>, T(std::forward<U>(value))) {}  // NOLINT

    [[nodiscard]] bool ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& value() const& { return std::get<0>(state_); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const Failure& failure() const& { return std::get<1>(state_); }
    Failure&& failure() && { return std::get<1>(std::move(state_)); }

    // f(value) when there is a value, otherwise this failure; f may return a
    // plain value or an Outcome.  It chains a validation step onto the next.
    template <class F>
    auto and_then(F&& f) && {
        using R = std::invoke_result_t<F, T&&>;
        using Result = std::conditional_t<is_outcome_v<R>, R, Outcome<R>>;
        if (!ok()) return Result(std::get<1>(std::move(state_)));
        return Result(std::forward<F>(f)(std::get<0>(std::move(state_))));
    }

private:
    std::variant<T, Failure> state_;
};

// A dense row-major matrix of doubles owned by the caller.
struct Matrix {
    std::size_t rows = 0;
    std::size_t cols = 0;
    std::vector<double> data;  // rows * cols values, row by row
};

// Leaves the elements of a resized vector uninitialised: a kernel that writes
// every element of its result saves the pass that zero-filling would cost.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}  // NOLINT: allocator conversion
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) ::new (static_cast<void*>(p)) U;
        else ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
// A float64 result array whose kernel writes every element.
using FreshArray = std::vector<double, UninitialisedAllocator<double>>;

// Element-typed arrays for the few results that are not float64.
struct Int8Array { std::vector<std::int8_t> data; };
struct BoolArray { std::vector<std::uint8_t> data; };  // 0 or 1 per element
struct Int64Array { std::vector<std::int64_t> data; };

// A named value of a result record; a record becomes a dict whose keys keep
// the order of the fields.
template <class T>
struct Field {
    const char* key;
    T value;
};
template <class... Fields>
struct Record {
    std::tuple<Fields...> fields;
};
template <class... Fields>
Record<Fields...> record(Fields... fields) {
    return Record<Fields...>{std::tuple<Fields...>(std::move(fields)...)};
}

// A result that becomes a Python list rather than a tuple.
template <class T>
struct List {
    std::vector<T> items;
};

// A result of runtime length that becomes a Python tuple (a list of results
// whose length the caller's arguments decide).
template <class T>
struct TupleOf {
    std::vector<T> items;
};

}  // namespace tarnel
