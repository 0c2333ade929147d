// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "input/typed_characters.h"
#include "input/typed_expression.h"
#include "input/typed_tokens.h"

namespace kurvix {

// The tree of a typed function's tokens (ending with End). Throws
// CommandError at the first token the grammar does not allow there.
Expression parseTypedTokens(const MappedText& text, const std::vector<Token>& tokens);

}  // namespace kurvix
