// SPDX-License-Identifier: MIT
// What typed texts parse to, written back in the canonical form (every
// operation in parentheses, "*" written out, arguments after ";"), and the
// refusals with the place they name.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "input/typed_function.h"

namespace kurvix {
namespace {

// Compares what parseTypedFunction makes of a text with a string written down beforehand. A parsed
// tree and a thrown CommandError both end as one string, so the tables of cases can mix texts that
// parse with texts that are refused. The hand-written tables fix grouping, name splitting, number
// reading, character mapping, error positions and limits. The last test needs no expected strings:
// it generates random texts, parses each one's canonical form again and compares the trees.
// Positions in the refusals count from 1 in the text as typed, in characters rather than bytes.
struct ParseCase {
    const char* text;
    const char* canonical;
    char decimalSeparator = '.';
};

std::string canonicalOf(const std::string& text, char decimalSeparator)
{
    // Only CommandError becomes a string; another exception leaves the helper and fails the test
    // that called it.
    try {
        return parseTypedFunction(text, decimalSeparator).canonicalForm();
    } catch (const CommandError& error) {
        return "refused: " + error.message();
    }
}

void expectParses(const std::vector<ParseCase>& cases)
{
    // EXPECT_EQ rather than ASSERT_EQ lets the remaining rows run after a mismatch, and the text
    // printed with it tells which row failed.
    for (const ParseCase& c : cases)
        EXPECT_EQ(canonicalOf(c.text, c.decimalSeparator), c.canonical) << c.text;
}

TEST(TypedFunctionParse, PrecedenceAndImplicitMultiplication)
{
    // A chain of one precedence level stays a single flat group, so "1-2-3" and "(1-2)-3" give
    // different trees. A sign binds looser than "^" but tighter than multiplication: "-x^2"
    // negates the square, while "-2x" multiplies (-2) by x. Implicit multiplication ranks with "*"
    // and "/", so in "2*3/4x" the x joins the chain and not the denominator.
    expectParses({
        {"x^2", "(x^2)"},
        {"2x^2", "(2*(x^2))"},
        {"-x^2", "(-(x^2))"},
        {"-2x", "((-2)*x)"},
        {"2^3^2", "(2^(3^2))"},
        {"2^-1", "(2^(-1))"},
        {"-2^-2", "(-(2^(-2)))"},
        {"2^-x^2", "(2^(-(x^2)))"},
        {"2(3)", "(2*3)"},
        {"2^3x", "((2^3)*x)"},
        {"+x", "x"},
        {"1-2-3", "(1-2-3)"},
        {"(1-2)-3", "((1-2)-3)"},
        {"2*3/4x", "(2*3/4*x)"},
        {"x+1/x", "(x+(1/x))"},
        {"3sin(x)", "(3*sin(x))"},
        {"sin(x)^2", "(sin(x)^2)"},
        {"(x+1)(x-1)", "((x+1)*(x-1))"},
        {"x(x+1)", "(x*(x+1))"},
        {"a*sin(b*x+c*pi)+d", "((a*sin(((b*x)+(c*pi))))+d)"},
    });
}

TEST(TypedFunctionParse, BarsOpenWhereAnOperandIsExpectedAndCloseTheInnermost)
{
    expectParses({
        {"2|x|", "(2*abs(x))"},
        {"||x|-1|", "abs((abs(x)-1))"},
        {"|x||a|", "(abs(x)*abs(a))"},
        {"|sin(x)|", "abs(sin(x))"},
        // Inside the parenthesis the second bar cannot close the first: it opens one.
        {"|(x|x|)|", "abs((x*abs(x)))"},
        {"|-x|^2", "(abs((-x))^2)"},
        {"|x|(x)", "(abs(x)*x)"},
        {"|(|x|)|", "abs(abs(x))"},
        // The third bar follows an operand with no bar open: it opens one, never closed.
        {"|x|x|", "refused: 第 6 个字符（末尾）：缺少数、名称或括号"},
        {"abs(x)", "abs(x)"},
    });
}

TEST(TypedFunctionParse, LettersSplitIntoTheLongestKnownNames)
{
    // The longest name wins from the left: "asinx" begins with asin, not a times sin, and a blank
    // is what keeps "a tan(x)" apart from atan. In "sinh(x)" the unknown "h" is reported, not the
    // sin that has no "(" after it.
    expectParses({
        {"ax", "(a*x)"},
        {"pix", "(pi*x)"},
        {"exp(x)", "exp(x)"},
        {"ex", "(e*x)"},
        {"atan(x)", "atan(x)"},
        {"a tan(x)", "(a*tan(x))"},
        {"arcsin(x)+asin(x)", "(asin(x)+asin(x))"},
        {"arccos(x)arctan(x)", "(acos(x)*atan(x))"},
        {"abcdx", "(a*b*c*d*x)"},
        {"ee", "(e*e)"},
        {"xe", "(x*e)"},
        {"pie", "(pi*e)"},
        {"asinx", "refused: 第 1 个字符起的“asin”：函数的后面缺少“(”"},
        {"lnx", "refused: 第 1 个字符起的“ln”：函数的后面缺少“(”"},
        {"sinh(x)", "refused: 第 4 个字符“h”：不是已知的名称"},
        {"2exp(x)", "(2*exp(x))"},
        {"acosx(x)", "refused: 第 1 个字符起的“acos”：函数的后面缺少“(”"},
        {"SIN(X)+Pi", "(sin(x)+pi)"},
        {"cbrt(x)sgn(x)floor(x)ceil(x)", "(cbrt(x)*sgn(x)*floor(x)*ceil(x))"},
        {"ln(x)lg(x)log(2,x)sqrt(x)cos(x)", "(ln(x)*lg(x)*log(2;x)*sqrt(x)*cos(x))"},
    });
}

TEST(TypedFunctionParse, NumbersTakeTheFieldsSeparatorAndAnExponentOnlyBeforeADigit)
{
    // An "e" belongs to the number only if a digit follows it, directly or after a sign. So "2e+"
    // reads as 2 times e plus nothing, and the refusal points at the end. A number too small for
    // the range becomes 0, as "1e-400" does, whereas one too large is refused.
    expectParses({
        {"1.", "1"},
        {".5", "0.5"},
        {"2e", "(2*e)"},
        {"2e3", "2000"},
        {"2E+2", "200"},
        {"2e+x", "((2*e)+x)"},
        {"2e+", "refused: 第 4 个字符（末尾）：缺少数、名称或括号"},
        {"2E-3x", "(0.002*x)"},
        {"2e -3", "((2*e)-3)"},
        {"2ex", "(2*e*x)"},
        {"1e-400", "0"},
        {"0.25x", "(0.25*x)"},
        {"1,5x", "(1.5*x)", ','},
        {"1.5x", "(1.5*x)", ','},
        {"log(2;x)", "log(2;x)", ','},
        {"log(2;x)", "log(2;x)"},
        // Under a comma the "," belongs to the number: log of one argument.
        {"log(2,x)", "refused: 第 8 个字符“)”：log 需要两个参数：底数和真数", ','},
    });
}

// The fields may take another punctuation character as their separator; in a
// text it keeps its own meaning, and a number takes only the point.
TEST(TypedFunctionParse, NoSeparatorButTheCommaJoinsThePointInNumbers)
{
    expectParses({
        {"log(2;8)+x-1", "(log(2;8)+x-1)", ';'},
        {"log(2,8)", "log(2;8)", ';'},
        {"1.5-x", "(1.5-x)", '-'},
        {"2+x", "(2+x)", '+'},
        {"(1)|2|", "(1*abs(2))", '('},
        {"|2|x", "(abs(2)*x)", '|'},
        {"2^3", "(2^3)", '^'},
        {"'5", "refused: 第 1 个字符“'”：不能用在函数里", '\''},
    });
}

TEST(TypedFunctionParse, CharactersAreMappedToAscii)
{
    // Each superscript turns into "^" and its digit, so "x²³" reads as "x^2^3" and groups from the
    // right.
    expectParses({
        {"（x＋1）", "(x+1)"},
        {"ｘ　＾２", "(x^2)"},
        {"1。5", "1.5"},
        {"2×3÷4·x", "(2*3/4*x)"},
        {"−x", "(-x)"},
        {"x²", "(x^2)"},
        {"x²³", "(x^(2^3))"},
        {"x²2", "(x^22)"},  // mapped first: "x^22"
        {"x³", "(x^3)"},
        {"2π", "(2*pi)"},
        {"√(x)", "sqrt(x)"},
        {"if(x≤0，1)+if(x≥0,1)+if(x≠0,1)", "(if(x<=0;1)+if(x>=0;1)+if(x!=0;1))"},
    });
}

TEST(TypedFunctionParse, ALeadingYOrFOfXIsDropped)
{
    // Case and blanks do not matter in the prefix, and its full-width forms count because
    // characters are mapped first.
    expectParses({
        {"Y = 2X", "(2*x)"},
        {"y=x", "x"},
        {"f(x)=x^2", "(x^2)"},
        {" F ( X ) = x", "x"},
        {"ｙ＝x", "x"},
    });
}

TEST(TypedFunctionParse, IfTakesAChainOfRelations)
{
    // A relation may have more than two sides and stays one condition. "<>" and "!=" give the same
    // canonical "!=", and an if without a third argument is written back with two.
    expectParses({
        {"if(x<0, -x, x^2)", "if(x<0;(-x);(x^2))"},
        {"if(-1<x<=2, x)", "if((-1)<x<=2;x)"},
        {"if(x>0; 1; 2)", "if(x>0;1;2)"},
        {"if(x>=1=x, 1)", "if(x>=1=x;1)"},
        {"if(x!=0, 1)+if(x<>0, 1)", "(if(x!=0;1)+if(x!=0;1))"},
        {"if(x<0, if(x<-1, 1, 2), 3)", "if(x<0;if(x<(-1);1;2);3)"},
    });
}

TEST(TypedFunctionParse, NamesTheParametersOfEveryBranch)
{
    // Indices 0 to 3 stand for a, b, c and d. Here a is in the outer branch and d in the last
    // branch of the inner if, so the search has to go down into nested branches.
    const TypedFunction function = parseTypedFunction("if(x<0, a, if(x<1, 2, d))", '.');
    EXPECT_TRUE(function.namesParameter(0));
    EXPECT_FALSE(function.namesParameter(1));
    EXPECT_FALSE(function.namesParameter(2));
    EXPECT_TRUE(function.namesParameter(3));
    EXPECT_FALSE(parseTypedFunction("x+pi+e", '.').namesParameter(0));
}

// The message leaves out "refused: ", which expectRefusals puts in front; ParseCase rows that
// expect a refusal spell it out themselves.
struct RefusalCase {
    std::string text;
    const char* message;
    char decimalSeparator = '.';
};

void expectRefusals(const std::vector<RefusalCase>& cases)
{
    for (const RefusalCase& c : cases)
        EXPECT_EQ(canonicalOf(c.text, c.decimalSeparator), std::string("refused: ") + c.message) << c.text;
}

TEST(TypedFunctionParse, RefusesCharactersThatStartNoToken)
{
    // The refusal quotes the character as typed, not as mapped: "＃" stays full-width and is the
    // third character, although the two before it take six bytes. A tab or an invalid byte is
    // named by position alone.
    expectRefusals({
        {"x#", "第 2 个字符“#”：不能用在函数里"},
        {"x_1", "第 2 个字符“_”：不能用在函数里"},
        {"x!", "第 2 个字符“!”：不能用在函数里"},
        {"（ｘ＃", "第 3 个字符“＃”：不能用在函数里"},
        {"x中", "第 2 个字符“中”：不能用在函数里"},
        {"x\t", "第 2 个字符：不能用在函数里"},
        {"x\xff", "第 2 个字符：不是有效的 UTF-8 编码"},
        {"\xe4\xb8", "第 1 个字符：不是有效的 UTF-8 编码"},
        {"\xc0\x80", "第 1 个字符：不是有效的 UTF-8 编码"},      // an overlong NUL
        {"\xed\xa0\x80", "第 1 个字符：不是有效的 UTF-8 编码"},  // a surrogate
        {"x . 2", "第 3 个字符“.”：小数点的前后都没有数字"},
        {"x , 2", "第 3 个字符“,”：小数点的前后都没有数字", ','},
        {"1.5.", "第 4 个字符“.”：一个数最多有一个小数点，且在指数之前"},
        {"2e3,x", "第 4 个字符“,”：一个数最多有一个小数点，且在指数之前", ','},
        {"", "第 1 个字符（末尾）：缺少函数"},
        {"y = ", "第 5 个字符（末尾）：缺少函数"},
        {"xyz", "第 2 个字符起的“yz”：不是已知的名称"},
        // The rest of the run once the known names are split off.
        {"2 sinus(x)", "第 6 个字符起的“us”：不是已知的名称"},
        {"xπqr", "第 3 个字符起的“qr”：不是已知的名称"},
        {"x+1e400", "第 3 个字符起的“1e400”：数超出了范围"},
    });
}

TEST(TypedFunctionParse, RefusesWhatTheGrammarDoesNotGenerate)
{
    // A number never multiplies the operand before it, so "x2" is refused although "2x" parses. A
    // function without "(" is blamed at its own name; other absent pieces are blamed where they
    // were expected. Names are quoted as typed, hence "SIN".
    expectRefusals({
        {"2 3", "第 3 个字符“3”：数的前面缺少运算符"},
        {"x2", "第 2 个字符“2”：数的前面缺少运算符"},
        {"(x)2", "第 4 个字符“2”：数的前面缺少运算符"},
        {"sin x", "第 1 个字符起的“sin”：函数的后面缺少“(”"},
        {"√x", "第 1 个字符“√”：函数的后面缺少“(”"},
        {"x^2 + (1", "第 9 个字符（末尾）：缺少“)”"},
        {"|x", "第 3 个字符（末尾）：缺少“|”"},
        {"|x)", "第 3 个字符“)”：缺少“|”"},
        {"x+", "第 3 个字符（末尾）：缺少数、名称或括号"},
        {"(x|)", "第 4 个字符“)”：缺少数、名称或括号"},
        {"x)", "第 2 个字符“)”：多余的“)”"},
        {"x,1", "第 2 个字符“,”：参数分隔符只能用在函数的括号里"},
        {"x<1", "第 2 个字符“<”：比较只能用在 if 的第一个参数里"},
        {"(x<=1)", "第 3 个字符起的“<=”：比较只能用在 if 的第一个参数里"},
        {"if(x<0, x<1)", "第 10 个字符“<”：比较只能用在 if 的第一个参数里"},
        {"if(x, 1)", "第 5 个字符“,”：if 的第一个参数应是比较，如 x<0"},
        {"if(x<0)", "第 7 个字符“)”：if 需要两个或三个参数"},
        {"if(x<0,1,2,3)", "第 11 个字符“,”：if 需要两个或三个参数"},
        {"log(x)", "第 6 个字符“)”：log 需要两个参数：底数和真数"},
        {"log(2,x,1)", "第 8 个字符“,”：log 只有两个参数：底数和真数"},
        {"SIN(x,1)", "第 6 个字符“,”：SIN 只有一个参数"},
    });
}

TEST(TypedFunctionParse, BoundsNestingAndLength)
{
    // Repeats the opening and closing parts depth times around the inside; an empty close suits
    // signs and powers, which have no closing character.
    const auto nested = [](int depth, const std::string& open, const std::string& inside, const std::string& close) {
        std::string text;
        for (int k = 0; k < depth; ++k)
            text += open;
        text += inside;
        for (int k = 0; k < depth; ++k)
            text += close;
        return text;
    };
    // Each kind of enclosure counts; the 101st is refused where it opens.
    const struct {
        const char* open;
        const char* close;
        // The position is that of the character opening level 101: for "sin(" it is 100 * 4 + 4 =
        // 404, for "2^" it is 100 * 2 + 2 = 202.
        const char* refusal;
    } enclosures[] = {
        {"(", ")", "第 101 个字符“(”：嵌套超过了 100 层"},
        {"|", "|", "第 101 个字符“|”：嵌套超过了 100 层"},
        {"-", "", "第 101 个字符“-”：嵌套超过了 100 层"},
        {"sin(", ")", "第 404 个字符“(”：嵌套超过了 100 层"},
        {"2^", "", "第 202 个字符“^”：嵌套超过了 100 层"},
    };
    for (const auto& enclosure : enclosures) {
        EXPECT_NO_THROW(parseTypedFunction(nested(100, enclosure.open, "x", enclosure.close), '.'))
            << enclosure.open;
        EXPECT_EQ(canonicalOf(nested(101, enclosure.open, "x", enclosure.close), '.'),
                  std::string("refused: ") + enclosure.refusal);
    }
    // Parentheses and signs add up; a base is not inside its own power.
    EXPECT_EQ(canonicalOf(nested(50, "(", nested(51, "-", "x", ""), ")"), '.'),
              "refused: 第 101 个字符“-”：嵌套超过了 100 层");
    // The innermost "^" comes after its own parenthesis has closed, with 99 still open, so it
    // makes level 100 and is just accepted.
    EXPECT_NO_THROW(parseTypedFunction(nested(100, "(", "x", ")^2"), '.'));

    std::string longest = "x";
    // Grows from 1 by 2 to 999 characters; the blank added below makes 1000, which shows that
    // blanks count. The extra "1" would also be a number without an operator, but the length is
    // what gets reported.
    while (longest.size() < 999)
        longest += "+x";
    longest += " ";
    EXPECT_NO_THROW(parseTypedFunction(longest, '.'));
    EXPECT_EQ(canonicalOf(longest + "1", '.'), "refused: 第 1001 个字符：函数最多 1000 个字符");
}

// Random texts of the grammar, written with implicit multiplication, bars,
// mapped characters and blanks: their canonical form parses to the same tree.
class TextGenerator {
public:
    // A fixed seed repeats the same texts from run to run with the same build; another standard
    // library may draw different ones.
    explicit TextGenerator(unsigned seed) : random_(seed) {}

    // One to three terms. Depth drops by one at each nested sum, sign or exponent, and at 0 only
    // leaves are left, so the recursion ends.
    std::string sum(int depth)
    {
        std::string text = term(depth);
        for (int k = pick(3); k > 0; --k)
            text += std::string(pick(2) ? "+" : "−") + blank() + term(depth);
        return text;
    }

private:
    // Gives 0 to count - 1, so count must be at least 1; pick(2) serves as a coin toss.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    std::string blank() { return pick(4) == 0 ? " " : ""; }

    std::string term(int depth)
    {
        std::string text = signedOperand(depth);
        for (int k = pick(3); k > 0; --k) {
            switch (pick(3)) {
            case 0:
                text += "*" + signedOperand(depth);
                break;
            case 1:
                text += "÷" + signedOperand(depth);
                break;
            default:
                // The blank keeps neighbouring names apart: e, x and pi run together as "expi"
                // would be split at exp.
                text += " " + implicitFactor(depth);
                break;
            }
        }
        return text;
    }

    std::string signedOperand(int depth)
    {
        if (depth > 0 && pick(5) == 0)
            return (pick(2) ? "-" : "+") + signedOperand(depth - 1);
        return power(depth);
    }

    std::string power(int depth)
    {
        std::string text = primary(depth);
        if (depth > 0 && pick(4) == 0)
            text += "^" + signedOperand(depth - 1);
        return text;
    }

    // A power that multiplies the operand before it: it starts with a name or "(".
    std::string implicitFactor(int depth)
    {
        // A number here would be refused after an operand, and a bar could close one that is
        // already open.
        static const char* const names[] = {"x", "a", "pi", "e"};
        std::string text = depth > 0 && pick(2) ? "(" + sum(depth - 1) + ")" : names[pick(std::size(names))];
        if (depth > 0 && pick(4) == 0)
            text += "^" + signedOperand(depth - 1);
        return text;
    }

    std::string primary(int depth)
    {
        static const char* const leaves[] = {"x", "X", "a", "b", "c", "d", "pi", "π", "e", "2", "0.5", "3e2", "１"};
        static const char* const functions[] = {"sin", "cos", "tan", "asin", "arccos", "atan", "sqrt", "√",
                                                "cbrt", "abs", "sgn", "floor", "ceil", "ln", "lg", "exp"};
        if (depth == 0)
            return leaves[pick(std::size(leaves))];
        // Cases 5 and 6 fall to the default, so two draws in seven end in a leaf even when depth
        // remains.
        switch (pick(7)) {
        case 0:
            return "(" + sum(depth - 1) + ")";
        case 1:
            // Inside, a bar is generated only where an operand is expected or right after a
            // complete sum, so the bars pair up as the parser reads them.
            return "|" + sum(depth - 1) + "|";
        case 2:
            return std::string(functions[pick(std::size(functions))]) + "(" + sum(depth - 1) + ")";
        case 3:
            // The comma separates arguments only while the decimal separator is the point, which
            // is why the generated texts are parsed with '.'.
            return "log(" + sum(depth - 1) + ", " + sum(depth - 1) + ")";
        case 4:
            return "if(" + sum(depth - 1) + (pick(2) ? "<" : "≥") + sum(depth - 1) + ";" + sum(depth - 1) +
                   (pick(2) ? ";" + sum(depth - 1) : "") + ")";
        default:
            return leaves[pick(std::size(leaves))];
        }
    }

    std::mt19937 random_;
};

TEST(TypedFunctionParse, TheCanonicalFormParsesToTheSameTree)
{
    TextGenerator generator(20270103);
    for (int k = 0; k < 500; ++k) {
        const std::string text = generator.sum(4);
        // size() counts bytes and the parser's limit counts characters, so this may skip a text
        // that would fit but never lets through one that is too long.
        if (text.size() > 1000)
            continue;
        const TypedFunction function = parseTypedFunction(text, '.');
        const std::string canonical = function.canonicalForm();
        // Added parentheses and written-out "*" can push the canonical form over the limit even
        // when the text itself was within it.
        if (canonical.size() > 1000)
            continue;
        const TypedFunction again = parseTypedFunction(canonical, '.');
        EXPECT_EQ(again, function) << text << "\n" << canonical;
        // Writing the form again must change nothing, even where the text had "π", "÷" or "3e2".
        EXPECT_EQ(again.canonicalForm(), canonical) << text;
        // The canonical form separates arguments with ";" and writes numbers with a point, so it
        // has to read the same when the fields use a comma.
        const TypedFunction underAComma = parseTypedFunction(canonical, ',');
        EXPECT_EQ(underAComma, function) << canonical;
    }
}

}  // namespace
}  // namespace kurvix
