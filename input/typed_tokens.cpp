// SPDX-License-Identifier: MIT
#include "input/typed_tokens.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "input/number_conversion.h"
#include "plot/real.h"

namespace kurvix {

namespace {

// Splits a mapped text into tokens for the parser. A leading "y=" or "f(x)=" is skipped, then one
// token, or one run of names, is read at a time with blanks dropped between them, until End is
// appended. The first character decides which reader takes over, and each reader moves the shared
// index past what it used. Tokens hold positions as typed rather than indexes, so that errors can
// point into the user's own text.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

class Tokenizer {
public:
    // A text's numbers take a comma only where the fields take one: any other
    // separator the fields accept is an operator, a bracket or a character no
    // token starts with here, and must keep that meaning.
    Tokenizer(const MappedText& text, char decimalSeparator)
        : text_(text), characters_(text.characters()), decimalSeparator_(decimalSeparator == ',' ? ',' : '.')
    {
    }

    // Runs once per tokenizer, as the list is moved out. A blank text and a bare "y=" both end in
    // the nothing-to-plot error.
    std::vector<Token> tokens()
    {
        next_ = afterPrefix();
        skipBlanks();
        if (atEnd())
            throw typedTextError(text_.end(), TextProblem::NothingToPlot);
        while (!atEnd()) {
            readToken();
            skipBlanks();
        }
        const std::int32_t end = text_.end().position;
        tokens_.push_back(Token{TokenKind::End, end, end});
        return std::move(tokens_);
    }

private:
    bool atEnd() const { return next_ >= characters_.size(); }
    // An index past the end reads as '\0', which matches no digit, letter or symbol, so the
    // readers can look ahead without checking bounds.
    char at(std::size_t index) const { return index < characters_.size() ? characters_[index].ascii : '\0'; }
    // Unlike at(), this needs an index inside the text.
    std::int32_t positionOf(std::size_t index) const { return characters_[index].position; }

    void skipBlanks()
    {
        while (at(next_) == ' ')
            ++next_;
    }

    // Where the text starts once a leading "y=" or "f(x)=" (any case, blanks anywhere) is dropped.
    std::size_t afterPrefix() const
    {
        // Each prefix is matched from the start of the text, and the index after its "=" is
        // returned only on a full match. "F ( X ) = x" therefore starts after the "=", while "y+1"
        // fails at the "+", matches neither prefix and is read from 0.
        for (std::string_view prefix : {"y=", "f(x)="}) {
            std::size_t index = 0;
            for (char expected : prefix) {
                while (at(index) == ' ')
                    ++index;
                if (lowerCase(at(index)) != expected)
                    break;
                ++index;
                if (expected == '=')
                    return index;
            }
        }
        return 0;
    }

    bool isDecimalSeparator(char c) const { return c == '.' || c == decimalSeparator_; }
    // With '.' as the decimal separator both ';' and ',' part arguments; with ',' only ';' does.
    // So "log(2,8)" has two arguments in the first case and the single number 2,8 in the second.
    bool isArgumentSeparator(char c) const { return c == ';' || (c == ',' && decimalSeparator_ == '.'); }

    // Both positions are worked out from next_, so it must still stand on the token's first
    // character when this is called.
    void push(TokenKind kind, std::size_t length, Combination relation = Combination::First)
    {
        Token token{kind, positionOf(next_), positionOf(next_ + length - 1)};
        token.relation = relation;
        tokens_.push_back(token);
        next_ += length;
    }

    void readToken()
    {
        const char c = at(next_);
        // A separator starts a number only with a digit right after it, as in ".5". In "1.2." the
        // number ends after the 2, and the last point, having no digit behind it but one before
        // it, is reported as a second separator. This test must come before the separator checks
        // below, or ".5" would be refused.
        if (isDigit(c) || (isDecimalSeparator(c) && isDigit(at(next_ + 1))))
            return readNumber();
        if (isLetter(c))
            return readNames();
        if (isArgumentSeparator(c))
            return push(TokenKind::ArgumentSeparator, 1);
        // A number ends before a separator only when it already has one or an exponent.
        if (isDecimalSeparator(c))
            throw typedTextError(placeOf(next_, next_), next_ > 0 && isDigit(at(next_ - 1))
                                                            ? TextProblem::SecondSeparator
                                                            : TextProblem::SeparatorWithoutDigits);
        readSymbol(c);
    }

    void readSymbol(char c)
    {
        switch (c) {
        case '+':
            return push(TokenKind::Plus, 1);
        case '-':
            return push(TokenKind::Minus, 1);
        case '*':
            return push(TokenKind::Times, 1);
        case '/':
            return push(TokenKind::Divide, 1);
        case '^':
            return push(TokenKind::Caret, 1);
        case '(':
            return push(TokenKind::OpenParenthesis, 1);
        case ')':
            return push(TokenKind::CloseParenthesis, 1);
        case '|':
            return push(TokenKind::Bar, 1);
        case '=':
            return push(TokenKind::Relation, 1, Combination::Equal);
        case '<':
            // The two-character relations are tried first; otherwise "<=" would become Less
            // followed by Equal.
            if (at(next_ + 1) == '=')
                return push(TokenKind::Relation, 2, Combination::LessOrEqual);
            if (at(next_ + 1) == '>')
                return push(TokenKind::Relation, 2, Combination::NotEqual);
            return push(TokenKind::Relation, 1, Combination::Less);
        case '>':
            if (at(next_ + 1) == '=')
                return push(TokenKind::Relation, 2, Combination::GreaterOrEqual);
            return push(TokenKind::Relation, 1, Combination::Greater);
        case '!':
            // A "!" without "=" starts no token and falls through to the error.
            if (at(next_ + 1) == '=')
                return push(TokenKind::Relation, 2, Combination::NotEqual);
            break;
        default:
            break;
        }
        throw typedTextError(placeOf(next_, next_), TextProblem::UnusableCharacter);
    }

    TextPlace placeOf(std::size_t first, std::size_t last) const
    {
        return text_.place(positionOf(first), positionOf(last));
    }

    std::size_t endOfDigits(std::size_t index) const
    {
        while (isDigit(at(index)))
            ++index;
        return index;
    }

    // Digits, a separator and digits, then an exponent only when a digit
    // follows its "e" or its sign: "2e" is 2 times e.
    void readNumber()
    {
        std::size_t end = endOfDigits(next_);
        // The digits after the separator may be missing, so "2." is a number.
        if (isDecimalSeparator(at(end)))
            end = endOfDigits(end + 1);
        // The end moves only once a digit is found: in "2e+x" the character after the sign is x,
        // so the number stays 2, and "e", "+" and "x" are read as tokens of their own.
        if (at(end) == 'e' || at(end) == 'E') {
            std::size_t digits = end + 1;
            if (at(digits) == '+' || at(digits) == '-')
                ++digits;
            if (isDigit(at(digits)))
                end = endOfDigits(digits);
        }
        std::string typed;
        for (std::size_t index = next_; index < end; ++index)
            typed += at(index);
        // readToken() comes here only with a digit, or a separator and a digit, ahead, so end is
        // past next_ and end - 1 is a valid index.
        Token token{TokenKind::Number, positionOf(next_), positionOf(end - 1)};
        try {
            token.number = parseFloatField(typed, decimalSeparator_);
        } catch (const FloatError&) {
            throw typedTextError(placeOf(next_, end - 1), TextProblem::NumberOutOfRange);
        }
        tokens_.push_back(token);
        next_ = end;
    }

    // The longest known name at the start of `letters`, or nullptr when none is.
    static const KnownName* longestNameAt(std::string_view letters)
    {
        const KnownName* longest = nullptr;
        for (const KnownName& name : kKnownNames) {
            // The size test comes first, since the comparison would otherwise read past the end of
            // the letters. Only the typed letter is lowered, so names in the table have to be in
            // lower case to match.
            const bool fits = name.text.size() <= letters.size() &&
                              std::equal(name.text.begin(), name.text.end(), letters.begin(),
                                         [](char known, char typed) { return known == lowerCase(typed); });
            if (fits && (longest == nullptr || name.text.size() > longest->text.size()))
                longest = &name;
        }
        return longest;
    }

    // A run of letters, split from the left into the longest known names.
    void readNames()
    {
        std::string letters;
        for (std::size_t index = next_; isLetter(at(index)); ++index)
            letters += at(index);
        // Fixed before the loop, because next_ moves on with each name found.
        const std::size_t runEnd = next_ + letters.size();
        for (std::size_t from = 0; from < letters.size();) {
            // The split is greedy and never goes back: a longer name is taken even when a shorter
            // one would have let the rest of the run be read.
            const KnownName* name = longestNameAt(std::string_view(letters).substr(from));
            // The error covers what is left of the run: if the first two of five letters formed a
            // name, the last three are reported.
            if (name == nullptr)
                throw typedTextError(placeOf(next_, runEnd - 1), TextProblem::UnknownName);
            Token token{TokenKind::Name, positionOf(next_), positionOf(next_ + name->text.size() - 1)};
            token.operation = name->operation;
            token.parameter = name->parameter;
            tokens_.push_back(token);
            // Both indexes move by the same amount, from within the run and next_ within the text,
            // so the positions of the next name stay right.
            from += name->text.size();
            next_ += name->text.size();
        }
    }

    // The text is only referred to, as is its character list below, so it must outlive the
    // tokenizer.
    const MappedText& text_;
    const std::vector<MappedCharacter>& characters_;
    char decimalSeparator_;
    std::size_t next_ = 0;
    std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> typedTokens(const MappedText& text, char decimalSeparator)
{
    return Tokenizer(text, decimalSeparator).tokens();
}

}  // namespace kurvix
