#pragma once
// Turns a typed operation into a console method: each typed-in argument is converted with its
// parameter type's parser, then the operation runs and its returned value, if any, is put in text.

#include <array>
#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "kernel/console/ConsoleArguments.h"
#include "kernel/console/ConsoleMethodInfo.h"

namespace console_detail {

template <class... Params, class Call, size_t... I>
ConsoleCallOutcome ConvertAndCall(std::span<const std::string> arguments, Call& call, std::index_sequence<I...>) {
  (void)arguments;  // unused by operations without parameters
  std::tuple<std::optional<std::remove_cvref_t<Params>>...> values;
  std::optional<size_t> refused;
  // Stops at the first argument that does not parse, as the interpreter reports only that one.
  ((refused ? void()
            : void((std::get<I>(values) = ConsoleArgument<std::remove_cvref_t<Params>>::Parse(arguments[I]),
                    std::get<I>(values) ? void() : void(refused = I)))),
   ...);
  if (refused) return {refused, std::nullopt};
  using Result = std::invoke_result_t<Call&, Params...>;
  if constexpr (std::is_void_v<Result>) {
    call(std::move(*std::get<I>(values))...);
    return {};
  } else {
    return {std::nullopt, ConsoleValueText(call(std::move(*std::get<I>(values))...))};
  }
}

template <class Signature>
struct OperationTraits;
template <class R, class... Params>
struct OperationTraits<R(Params...)> {
  using Result = R;
  static constexpr size_t ARITY = sizeof...(Params);
  template <class Call>
  static ConsoleMethodInfo::Method Bind(Call call) {
    static_assert((ConsoleParsable<Params> && ...), "a console command parameter type has no parser");
    static_assert(std::is_void_v<R> ? ARITY <= 4 : ARITY <= 5,
                  "console operations take up to four arguments, or five when they return a value");
    return [call = std::move(call)](std::span<const std::string> arguments) mutable {
      return ConvertAndCall<Params...>(arguments, call, std::index_sequence_for<Params...>{});
    };
  }
  static std::vector<ConsoleParameterType> ParameterTypes() {
    return {ConsoleParameterType{ConsoleArgument<std::remove_cvref_t<Params>>::TYPE_NAME}...};
  }
};

// The call signature of a lambda, function object or function pointer.
template <class F>
struct CallSignature : CallSignature<decltype(&F::operator())> {};
template <class R, class... Params>
struct CallSignature<R (*)(Params...)> {
  using Type = R(Params...);
};
template <class C, class R, class... Params>
struct CallSignature<R (C::*)(Params...) const> {
  using Type = R(Params...);
};
template <class C, class R, class... Params>
struct CallSignature<R (C::*)(Params...)> {
  using Type = R(Params...);
};

}  // namespace console_detail

// A free operation: a lambda, function object or function pointer.
template <class F>
ConsoleMethodInfo BindConsoleOperation(F operation) {
  using Traits = console_detail::OperationTraits<typename console_detail::CallSignature<std::decay_t<F>>::Type>;
  ConsoleMethodInfo info;
  info.method = Traits::Bind(std::move(operation));
  info.parameterTypes = Traits::ParameterTypes();
  return info;
}

// An operation of `instance`; the command stops working once the instance is destroyed.
template <class T, class R, class... Params>
  requires std::derived_from<T, engine::Object>
ConsoleMethodInfo BindConsoleOperation(T& instance, R (T::*method)(Params...)) {
  using Traits = console_detail::OperationTraits<R(Params...)>;
  engine::Handle<T> target(&instance);
  ConsoleMethodInfo info;
  info.method = Traits::Bind([target, method](Params... args) -> R {
    // The interpreter checks the instance before calling; this guards a call made meanwhile.
    if (T* alive = target.Get()) return (alive->*method)(std::forward<Params>(args)...);
    if constexpr (!std::is_void_v<R>) return R{};
  });
  info.parameterTypes = Traits::ParameterTypes();
  info.instance = engine::Handle<engine::Object>(&instance);
  return info;
}

