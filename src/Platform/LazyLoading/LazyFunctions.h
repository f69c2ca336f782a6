/*
 * Generates forwarders from the declarations in a library's header. Signature splits a function
 * type into its result, parameter types and count; the PARAMS macros use it to write a parameter
 * list, and the ARGS macros write the matching call. The library's own header must be included
 * before the macro is used, because decltype(name) needs the declaration.
 */
#pragma once

#include "Platform/LazyLoading/LazyLibrary.h"

#include <cstddef>
#include <tuple>

// TSV_LAZY_FUNCTION(library, name, arity) defines the C function `name`, declared by the
// library's header, as a forwarder to the same function of the LazyLibrary `library()`; its
// parameter and return types are taken from that declaration, so a forwarder cannot differ
// from it.

namespace LazyFunctions {

// Has no general definition, so a type the specialization does not match, such as a variadic
// function, fails to compile.
template <typename Function> struct Signature;
template <typename R, typename... Parameters> struct Signature<R(Parameters...)> {
    using Result = R;
    template <std::size_t I> using Parameter = std::tuple_element_t<I, std::tuple<Parameters...>>;
    static constexpr std::size_t arity = sizeof...(Parameters);
};

} // namespace LazyFunctions

// Parameters are named by position, p0 upwards, the names the ARGS macros pass on.
#define TSV_LAZY_P(F, i) typename LazyFunctions::Signature<F>::template Parameter<i> p##i
#define TSV_LAZY_PARAMS_0(F)
#define TSV_LAZY_PARAMS_1(F) TSV_LAZY_P(F, 0)
// Each list extends the one before it, which supplies the commas; a higher arity needs one more
// line here and one among the ARGS macros.
#define TSV_LAZY_PARAMS_2(F) TSV_LAZY_PARAMS_1(F), TSV_LAZY_P(F, 1)
#define TSV_LAZY_PARAMS_3(F) TSV_LAZY_PARAMS_2(F), TSV_LAZY_P(F, 2)
#define TSV_LAZY_PARAMS_4(F) TSV_LAZY_PARAMS_3(F), TSV_LAZY_P(F, 3)
#define TSV_LAZY_PARAMS_5(F) TSV_LAZY_PARAMS_4(F), TSV_LAZY_P(F, 4)
#define TSV_LAZY_PARAMS_6(F) TSV_LAZY_PARAMS_5(F), TSV_LAZY_P(F, 5)
#define TSV_LAZY_PARAMS_7(F) TSV_LAZY_PARAMS_6(F), TSV_LAZY_P(F, 6)
#define TSV_LAZY_PARAMS_8(F) TSV_LAZY_PARAMS_7(F), TSV_LAZY_P(F, 7)
#define TSV_LAZY_PARAMS_9(F) TSV_LAZY_PARAMS_8(F), TSV_LAZY_P(F, 8)
#define TSV_LAZY_PARAMS_10(F) TSV_LAZY_PARAMS_9(F), TSV_LAZY_P(F, 9)
#define TSV_LAZY_PARAMS_11(F) TSV_LAZY_PARAMS_10(F), TSV_LAZY_P(F, 10)
#define TSV_LAZY_ARGS_0
#define TSV_LAZY_ARGS_1 p0
#define TSV_LAZY_ARGS_2 TSV_LAZY_ARGS_1, p1
#define TSV_LAZY_ARGS_3 TSV_LAZY_ARGS_2, p2
#define TSV_LAZY_ARGS_4 TSV_LAZY_ARGS_3, p3
#define TSV_LAZY_ARGS_5 TSV_LAZY_ARGS_4, p4
#define TSV_LAZY_ARGS_6 TSV_LAZY_ARGS_5, p5
#define TSV_LAZY_ARGS_7 TSV_LAZY_ARGS_6, p6
#define TSV_LAZY_ARGS_8 TSV_LAZY_ARGS_7, p7
#define TSV_LAZY_ARGS_9 TSV_LAZY_ARGS_8, p8
#define TSV_LAZY_ARGS_10 TSV_LAZY_ARGS_9, p9
#define TSV_LAZY_ARGS_11 TSV_LAZY_ARGS_10, p10

// For av_d2q with 2 this yields a function with parameters double p0 and int p1 that returns
// real(p0, p1). The static local is initialized once even when threads race, so the lookup happens
// on the first call. n must be a literal number, as it is pasted into macro names.
#define TSV_LAZY_FUNCTION(library, name, n)                                                           \
    static_assert(LazyFunctions::Signature<decltype(name)>::arity == n, #name " takes another count"); \
    extern "C" LazyFunctions::Signature<decltype(name)>::Result name(TSV_LAZY_PARAMS_##n(decltype(name))) \
    {                                                                                                 \
        static const auto real = library().function<decltype(name)>(#name);                        \
        return real(TSV_LAZY_ARGS_##n);                                                               \
    }
