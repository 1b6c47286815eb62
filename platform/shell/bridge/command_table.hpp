#pragma once
// A table of commands: each entry names a command and the handler that carries it out. The
// handler receives the table's context, then, when it declares one, its arguments record, decoded
// once from the call's argument object (a call whose arguments do not decode is rejected with the
// decoding text and the handler does not run), and last the invocation it answers.

#include <functional>
#include <string_view>
#include <type_traits>

#include "shell/bridge/command_args.hpp"
#include "shell/bridge/invocation.hpp"

namespace tarnwell::shell {

namespace detail {

// The parameter before the last one.
template <class... P>
struct ArgsParameter;
template <class Args, class Last>
struct ArgsParameter<Args, Last> {
    using type = std::remove_cvref_t<Args>;
};
template <class First, class Second, class Third, class... Rest>
struct ArgsParameter<First, Second, Third, Rest...> : ArgsParameter<Second, Third, Rest...> {};

template <class Handler>
struct HandlerArgs;
template <class R, class... P>
struct HandlerArgs<R (*)(P...)> : ArgsParameter<P...> {};
template <class R, class C, class... P>
struct HandlerArgs<R (C::*)(P...)> : ArgsParameter<C&, P...> {};

template <auto Handler, class... Context>
void run_handler(std::string_view command, Invocation& invocation, Context... context) {
    if constexpr (std::is_invocable_v<decltype(Handler), Context..., Invocation&>) {
        std::invoke(Handler, context..., invocation);
    } else {
        using Args = typename HandlerArgs<decltype(Handler)>::type;
        auto args = decode_args<Args>(invocation.args(), command);
        if (!args) {
            return invocation.reject(std::move(args.error()));
        }
        std::invoke(Handler, context..., std::move(*args), invocation);
    }
}

}  // namespace detail

template <class... Context>
struct Command {
    std::string_view name;
    void (*run)(std::string_view command, Invocation& invocation, Context... context);

    template <auto Handler>
    static constexpr Command of(std::string_view name) {
        return {name, &detail::run_handler<Handler, Context...>};
    }
};

// Runs the entry named exactly `name`; false, with the invocation untouched, when there is none.
template <class Table, class... Context>
bool run_command(const Table& table, std::string_view name, Invocation& invocation,
                 Context&&... context) {
    for (const auto& entry : table) {
        if (entry.name == name) {
            entry.run(name, invocation, std::forward<Context>(context)...);
            return true;
        }
    }
    return false;
}

}  // namespace tarnwell::shell
