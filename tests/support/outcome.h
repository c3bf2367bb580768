// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace halvorix::support {

// How a call of the core ended, as one comparable text: what the call made of its result, or
// the failure it raised as "EClass: message".
std::string Outcome(const std::function<std::string()>& call);

// The failure a call raised as "EClass: message", or kNoFailure when it returned.
std::string Failure(const std::function<void()>& call);

inline const std::string kNoFailure = "no failure";
inline const std::string kInvalidOp = "EInvalidOp: Invalid floating point operation";
inline const std::string kZeroDivide = "EZeroDivide: Floating point division by zero";
inline const std::string kOverflow = "EOverflow: Floating point overflow";
inline const std::string kVariantError = "EVariantError: Invalid variant type conversion";

} // namespace halvorix::support
