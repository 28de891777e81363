#pragma once

#include <type_traits>
#include <utility>

namespace sdk {

/// A value or an error. Its operations chain a row of checks, through which the first failure flows to the end.
template <class TValue, class TError>
class Result {
public:
    TValue Value{};
    TError Error{};

    Result(bool success, TValue value, TError error)
        : Value(std::move(value)), Error(std::move(error)), _isSuccess(success) {}

    static Result Success(TValue value) { return {true, std::move(value), TError{}}; }
    static Result Fail(TError error) { return {false, TValue{}, std::move(error)}; }

    bool IsSuccess() const { return _isSuccess; }

    template <class Action>
    void OnSuccess(Action action) const {
        if (_isSuccess) action(Value);
    }

    /// The same success, or a failure with what `mapError` makes of the error.
    template <class Map>
    auto MapError(Map mapError) const {
        using Mapped = Result<TValue, std::invoke_result_t<Map, const TError&>>;
        return _isSuccess ? Mapped::Success(Value) : Mapped::Fail(mapError(Error));
    }

    /// The result that `bind` makes of the value and `parameters`, or the same failure.
    template <class Bind, class... Parameters>
    auto BindValue(Bind bind, const Parameters&... parameters) const {
        using Bound = std::invoke_result_t<Bind, const TValue&, const Parameters&...>;
        return _isSuccess ? bind(Value, parameters...) : Bound::Fail(Error);
    }

private:
    bool _isSuccess;
};

}  // namespace sdk
