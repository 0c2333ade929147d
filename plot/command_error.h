#pragma once

#include <stdexcept>
#include <string>

namespace kurvix {

// Any failure that ends a running command: a field that is not a number, or a
// floating-point fault. The message is the raw text; the error box decides how
// it is punctuated.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text a message gets in the error box: a full stop is added when the
// message's last byte sorts after '.'.
std::string errorBoxText(const std::string& message);

}  // namespace kurvix
