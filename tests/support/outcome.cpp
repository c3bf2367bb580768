// SPDX-License-Identifier: GPL-3.0-or-later
#include "outcome.h"

#include "core/errors.h"

namespace halvorix::support {

std::string Outcome(const std::function<std::string()>& call) {
    // Anything thrown that is not an Exception passes through to the caller.
    try {
        return call();
    } catch (const Exception& failure) {
        return std::string(failure.className()) + ": " + failure.message();
    }
}

std::string Failure(const std::function<void()>& call) {
    return Outcome([&] {
        call();
        // Reached only when call returns; an Exception becomes text in Outcome's handler instead.
        return kNoFailure;
    });
}

} // namespace halvorix::support
