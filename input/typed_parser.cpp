// SPDX-License-Identifier: MIT
#include "input/typed_parser.h"

#include <array>

namespace kurvix {

namespace {

// Builds an expression tree from a list of tokens that ends with End. Control runs down from sums
// to products, signs, powers and primaries, so the deeper rule binds tighter, and each rule
// returns the index of the node it added to the shared tree. The rules also share the read
// position, the nesting depth and a stack of open groups, which decides whether a bar opens or
// closes. The first token that does not fit throws, and the half-built tree is dropped with the
// parser.
bool isLeaf(Operation operation)
{
    return operation == Operation::Variable || operation == Operation::Parameter || operation == Operation::Pi ||
           operation == Operation::E;
}

// Recursive descent, one function per rule. Every rule that calls itself
// again does so through a parenthesis, a bar, a sign or an exponent, each of
// which counts towards the nesting limit: the recursion stays as shallow as
// the text may nest.
class Parser {
public:
    // Both arguments are kept as references and must outlive the parser.
    Parser(const MappedText& text, const std::vector<Token>& tokens) : text_(text), tokens_(tokens) {}

    // Runs once per parser, since the finished tree is moved out. The top-level sum stops at the
    // first token it cannot use, so anything but End there is an error.
    Expression expression()
    {
        sum();
        if (!at(TokenKind::End))
            fail(peek(), trailingProblem(peek()));
        return std::move(expression_);
    }

private:
    // There is no bounds check: reading stays inside the list because End is last and the one rule
    // that can take it, primary(), fails at once.
    const Token& peek() const { return tokens_[next_]; }
    bool at(TokenKind kind) const { return peek().kind == kind; }
    const Token& take() { return tokens_[next_++]; }

    [[noreturn]] void fail(const Token& token, TextProblem problem, std::string_view functionName = {}) const
    {
        // End has no characters of its own, so its place is asked of the text instead.
        const TextPlace place = token.kind == TokenKind::End ? text_.end() : text_.place(token.first, token.last);
        throw typedTextError(place, problem, functionName);
    }

    static TextProblem trailingProblem(const Token& token)
    {
        // After a complete top-level sum just a relation, a separator or a closing parenthesis can
        // be left over. The other kinds were either consumed or refused by the rules below, which
        // is why the default can name the parenthesis.
        switch (token.kind) {
        case TokenKind::Relation:
            return TextProblem::RelationOutsideCondition;
        case TokenKind::ArgumentSeparator:
            return TextProblem::StraySeparator;
        default:
            return TextProblem::StrayClosingParenthesis;
        }
    }

    // Takes the closing parenthesis or bar of what is open, or says what stands in its place.
    void close(TokenKind closing)
    {
        if (at(closing)) {
            take();
            return;
        }
        // For "(x<1)" the misplaced relation is the more useful complaint than a missing
        // parenthesis.
        if (at(TokenKind::Relation))
            fail(peek(), TextProblem::RelationOutsideCondition);
        fail(peek(), closing == TokenKind::Bar ? TextProblem::MissingClosingBar
                                                : TextProblem::MissingClosingParenthesis);
    }

    void enterNesting(const Token& opener)
    {
        // The depth is raised before the test, so 100 levels pass and the opener of the 101st is
        // the one reported. A failure leaves the depth raised, which does no harm as the parse
        // ends there.
        if (++depth_ > kMaxTypedFunctionNesting)
            fail(opener, TextProblem::NestedTooDeeply);
    }
    void leaveNesting() { --depth_; }

    NodeIndex add(Operation operation, std::span<const Operand> operands)
    {
        return expression_.add(ExpressionNode{operation}, operands);
    }
    NodeIndex addUnary(Operation operation, NodeIndex operand)
    {
        const std::array operands = {Operand{operand, Combination::First}};
        return add(operation, operands);
    }
    // A sum or a product of one operand is that operand.
    NodeIndex addChain(Operation operation, const std::vector<Operand>& operands)
    {
        return operands.size() == 1 ? operands[0].node : add(operation, operands);
    }

    // Keeps a whole chain in one flat node: "a-b+c" gives the operands a First, b Subtract, c Add,
    // in typed order. Each operand carries the operator to its left.
    NodeIndex sum()
    {
        std::vector<Operand> operands = {{term(), Combination::First}};
        while (at(TokenKind::Plus) || at(TokenKind::Minus)) {
            const Combination combination = take().kind == TokenKind::Plus ? Combination::Add : Combination::Subtract;
            operands.push_back({term(), combination});
        }
        return addChain(Operation::Sum, operands);
    }

    // "|" after an operand closes the innermost absolute value unless a
    // parenthesis or a call opened inside it is still open.
    bool barCloses() const { return !openGroupIsBar_.empty() && openGroupIsBar_.back(); }

    // A name, "(" or an opening "|" right after an operand multiplies it.
    bool startsImplicitFactor() const
    {
        // A number is not in this list, so "2x" is a product while "x2" is refused. In "|x|y|z|"
        // the second bar closes the first, and the third, with no group open any more, starts a
        // new factor.
        return at(TokenKind::Name) || at(TokenKind::OpenParenthesis) || (at(TokenKind::Bar) && !barCloses());
    }

    NodeIndex term()
    {
        std::vector<Operand> operands = {{signedOperand(), Combination::First}};
        while (true) {
            // Written and implied products share one level and one list: "1/2x" gives 1 First, 2
            // Divide, x Multiply, not 1 over 2x.
            if (at(TokenKind::Times) || at(TokenKind::Divide)) {
                const Combination combination =
                    take().kind == TokenKind::Times ? Combination::Multiply : Combination::Divide;
                operands.push_back({signedOperand(), combination});
            } else if (startsImplicitFactor()) {
                // No sign can stand here, because a plus or minus after an operand belongs to the
                // enclosing sum: "2 -x" is a subtraction.
                operands.push_back({power(), Combination::Multiply});
            } else if (at(TokenKind::Number)) {
                fail(peek(), TextProblem::NumberAfterOperand);
            } else {
                break;
            }
        }
        return addChain(Operation::Product, operands);
    }

    // A sign covers the whole power after it, so "-x^2" negates the square. Signs may be stacked,
    // each costing one nesting level, and a plus adds no node.
    NodeIndex signedOperand()
    {
        if (!at(TokenKind::Plus) && !at(TokenKind::Minus))
            return power();
        const Token& sign = take();
        enterNesting(sign);
        const NodeIndex operand = signedOperand();
        leaveNesting();
        return sign.kind == TokenKind::Minus ? addUnary(Operation::Negate, operand) : operand;
    }

    NodeIndex power()
    {
        const NodeIndex base = primary();
        if (!at(TokenKind::Caret))
            return base;
        enterNesting(take());
        // Reading the exponent as a signed operand allows "2^-1" and groups chains from the right:
        // "2^3^2" is 2^(3^2) = 512. Each further exponent nests one level deeper.
        const NodeIndex exponent = signedOperand();
        leaveNesting();
        const std::array operands = {Operand{base, Combination::First}, Operand{exponent, Combination::First}};
        return add(Operation::Power, operands);
    }

    // What a pair of parentheses or bars encloses.
    NodeIndex enclosed(const Token& opener, TokenKind closing)
    {
        enterNesting(opener);
        // Must be pushed before the inner sum is read, since that sum asks barCloses() at each bar
        // that follows an operand. The entry is popped only after the closer has been taken, so
        // the outer group's meaning returns just then.
        openGroupIsBar_.push_back(closing == TokenKind::Bar);
        const NodeIndex inside = sum();
        close(closing);
        openGroupIsBar_.pop_back();
        leaveNesting();
        return inside;
    }

    NodeIndex primary()
    {
        // The token is taken before its kind is known; that is harmless for a wrong one, End
        // included, because the default case throws.
        const Token& token = take();
        switch (token.kind) {
        case TokenKind::Number: {
            ExpressionNode number{Operation::Number};
            number.number = token.number;
            return expression_.add(number, {});
        }
        case TokenKind::Name:
            return isLeaf(token.operation) ? leaf(token) : call(token);
        case TokenKind::OpenParenthesis:
            return enclosed(token, TokenKind::CloseParenthesis);
        // Where an operand is due a bar opens, whatever group is around it: "||x||" becomes Abs of
        // Abs of x.
        case TokenKind::Bar:
            return addUnary(Operation::Abs, enclosed(token, TokenKind::Bar));
        default:
            fail(token, TextProblem::MissingOperand);
        }
    }

    NodeIndex leaf(const Token& name)
    {
        ExpressionNode node{name.operation};
        node.parameter = name.parameter;
        return expression_.add(node, {});
    }

    // A function's name, "(", its arguments, ")": the pair counts once.
    NodeIndex call(const Token& name)
    {
        // The error points at the name, not at the token that follows it.
        if (!at(TokenKind::OpenParenthesis))
            fail(name, TextProblem::FunctionWithoutParenthesis);
        enterNesting(take());
        // A call hides an outer bar just as a parenthesis does, so in "|sin(|x|)|" the bar after
        // "(" opens and the one after x closes that inner pair.
        openGroupIsBar_.push_back(false);
        const std::vector<Operand> arguments = argumentsOf(name);
        close(TokenKind::CloseParenthesis);
        openGroupIsBar_.pop_back();
        leaveNesting();
        return add(name.operation, arguments);
    }

    std::vector<Operand> argumentsOf(const Token& name)
    {
        const std::string_view functionName = text_.place(name.first, name.last).shown;
        std::vector<Operand> arguments;
        // The argument count is settled here for each operation, and the node simply gets two or
        // three operands for an if, two for a log and one for any other function. The first
        // argument of an if is the only place where condition() is called.
        if (name.operation == Operation::If) {
            arguments.push_back({condition(), Combination::First});
            separator(TextProblem::IfNeedsTwoOrThreeArguments);
            arguments.push_back({sum(), Combination::First});
            if (at(TokenKind::ArgumentSeparator)) {
                take();
                arguments.push_back({sum(), Combination::First});
            }
            noMoreArguments(TextProblem::IfNeedsTwoOrThreeArguments);
        } else if (name.operation == Operation::Log) {
            arguments.push_back({sum(), Combination::First});
            separator(TextProblem::LogNeedsTwoArguments);
            arguments.push_back({sum(), Combination::First});
            noMoreArguments(TextProblem::LogTakesTwoArgumentsOnly);
        } else {
            arguments.push_back({sum(), Combination::First});
            noMoreArguments(TextProblem::OneArgumentOnly, functionName);
        }
        return arguments;
    }

    void separator(TextProblem missing)
    {
        if (at(TokenKind::ArgumentSeparator)) {
            take();
            return;
        }
        // In "log(x<1;2)" the relation is reported rather than a missing argument.
        fail(peek(), at(TokenKind::Relation) ? TextProblem::RelationOutsideCondition : missing);
    }

    void noMoreArguments(TextProblem tooMany, std::string_view functionName = {})
    {
        // Just a surplus separator is judged here; any other wrong token is left for close() to
        // report.
        if (at(TokenKind::ArgumentSeparator))
            fail(peek(), tooMany, functionName);
    }

    // s1 r1 s2 r2 s3 ...: at least one relation.
    NodeIndex condition()
    {
        // The relation is stored with the operand on its right: "0<x<=1" becomes one Condition
        // node with 0 First, x Less, 1 LessOrEqual.
        std::vector<Operand> operands = {{sum(), Combination::First}};
        if (!at(TokenKind::Relation))
            fail(peek(), TextProblem::ConditionWithoutRelation);
        while (at(TokenKind::Relation)) {
            const Combination relation = take().relation;
            operands.push_back({sum(), relation});
        }
        return add(Operation::Condition, operands);
    }

    const MappedText& text_;
    const std::vector<Token>& tokens_;
    std::size_t next_ = 0;
    // Counts open parentheses, bars, calls, signs and exponents together, so mixed nesting shares
    // one limit.
    std::int32_t depth_ = 0;
    // One entry per open parenthesis, call or bar, innermost last; signs and exponents add none.
    std::vector<bool> openGroupIsBar_;
    Expression expression_;
};

}  // namespace

Expression parseTypedTokens(const MappedText& text, const std::vector<Token>& tokens)
{
    return Parser(text, tokens).expression();
}

}  // namespace kurvix
