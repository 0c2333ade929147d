// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace kurvix {

// Any failure that ends a running command: a field that is not a number, or a
// floating-point fault. The message is the raw text; the error box decides how
// it is punctuated.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(std::string message) : std::runtime_error(message), message_(std::move(message)) {}

    // The whole message; what() would stop at a NUL typed into a field.
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

// The text a message gets in the error box: a full stop is added when the
// message's last byte sorts after '.'.
std::string errorBoxText(const std::string& message);

}  // namespace kurvix
