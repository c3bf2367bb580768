// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace halvorix {

// The root of every failure a calculation can raise; the message is what the error box shows,
// without its final period. The message is kept whole, NUL bytes of a quoted text included.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const std::string& message() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }
    // The class name as the probe and the tests print it.
    virtual const char* className() const { return "Exception"; }

private:
    std::string m_message;
};

// A box text is not a number: TextToReal or TextToInteger rejected it. The message quotes the
// text, "'text' is not a valid <kind> value"; the text itself is kept as well.
class EConvertError : public Exception {
public:
    EConvertError(std::string_view text, std::string_view kind)
        : Exception(std::string("'")
                        .append(text)
                        .append("' is not a valid ")
                        .append(kind)
                        .append(" value")),
          m_quotedText(text) {}
    const std::string& quotedText() const { return m_quotedText; }
    const char* className() const override { return "EConvertError"; }

private:
    std::string m_quotedText;
};

// The sequence step's term texts, or the step itself, failed the variant conversion.
class EVariantError : public Exception {
public:
    EVariantError() : Exception("Invalid variant type conversion") {}
    const char* className() const override { return "EVariantError"; }
};

// The common kind of the floating-point faults; never raised itself.
class EMathError : public Exception {
public:
    using Exception::Exception;
    const char* className() const override { return "EMathError"; }
};

// Invalid operation: 0/0, inf-inf, 0*inf, a comparison with a NaN, TruncToInteger of a NaN.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    const char* className() const override { return "EInvalidOp"; }
};

// A finite non-zero number divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    const char* className() const override { return "EZeroDivide"; }
};

// A result beyond the extended range, or a value too large for the single or double real (or
// whole-number term) it is stored in.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
    const char* className() const override { return "EOverflow"; }
};

// Part of the vocabulary for completeness: underflow is silent, so this is never raised.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
    const char* className() const override { return "EUnderflow"; }
};

} // namespace halvorix
