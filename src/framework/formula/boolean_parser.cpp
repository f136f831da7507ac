#include "framework/formula/boolean_parser.h"

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "framework/tools/string_tools.h"

namespace Corvane::BooleanLogicExpressionParser {
namespace {

using enum Token;
using namespace Tools;

constexpr int MaxDepth = 500;

bool IsSpace(char16_t c) { return StringTools::Trim(engine::ToUtf8({&c, 1})).empty(); }

std::optional<Token> SymbolToken(char16_t c) {
  if (c == u'!') return NegationToken;
  if (c == u'&') return AndToken;
  if (c == u'|') return OrToken;
  if (c == u'(') return OpenParenthesisToken;
  if (c == u')') return ClosedParenthesisToken;
  return std::nullopt;
}

bool IsOperandToken(std::optional<Token> token) { return token == AndToken || token == OrToken; }

}  // namespace

Tokenizer::Tokenizer(std::string_view text) : text_(engine::ToUtf16(text)) {}

// Any letter of any script starts a keyword, so that a word in another alphabet is reported as a wrong keyword, while
// a sign such as "×" is unknown grammar. The pattern is compiled only when a character outside ASCII comes up.
bool Tokenizer::IsLetter(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  if (!letters_) letters_.emplace(u"\\p{L}");
  return letters_->Matches(c);
}

std::vector<Token> Tokenizer::Tokenize() {
  std::vector<Token> tokens;
  while (position_ < text_.size()) {
    const char16_t next = text_[position_];
    if (IsLetter(next)) {
      tokens.push_back(ParseKeyword());
      continue;
    }
    if (const auto symbol = SymbolToken(next)) {
      tokens.push_back(*symbol);
    } else if (!IsSpace(next)) {
      throw SyntaxError(fmt::format("Unknown grammar found at position {0} : '{1}'", position_,
                                    engine::ToUtf8(text_.substr(position_))));
    }
    ++position_;
  }
  return tokens;
}

Token Tokenizer::ParseKeyword() {
  const std::size_t start = position_;
  while (position_ < text_.size() && IsLetter(text_[position_])) ++position_;
  const std::string word = StringTools::ToLowerAscii(engine::ToUtf8(text_.substr(start, position_ - start)));
  if (word == "true") return TrueToken;
  if (word == "false") return FalseToken;
  if (word == "and") return AndToken;
  if (word == "or") return OrToken;
  throw SyntaxError("Expected keyword (True, False, And, Or) but found " + word);
}

bool Parser::ParseExpression(int depth) {
  if (depth > MaxDepth) throw SyntaxError("Expression nested too deeply");
  if (!Current()) throw SyntaxError("Empty expression");
  const bool negated = Take(NegationToken);
  bool result = ParseBoolean(depth) != negated;
  while (IsOperandToken(Current())) {
    const Token operation = tokens_[position_++];
    if (!Current()) throw SyntaxError("Missing expression after operand");
    const bool right = ParseBoolean(depth);
    result = operation == AndToken ? result && right : result || right;
  }
  return result;
}

bool Parser::ParseBoolean(int depth) {
  if (Take(TrueToken)) return true;
  if (Take(FalseToken)) return false;
  if (Take(OpenParenthesisToken)) {
    const bool inner = ParseExpression(depth + 1);
    if (!Take(ClosedParenthesisToken)) throw SyntaxError("Expecting Closing Parenthesis");
    return inner;
  }
  if (Current() == ClosedParenthesisToken) throw SyntaxError("Unexpected Closed Parenthesis");
  if (IsOperandToken(Current())) throw SyntaxError("Missing expression before operand");
  return ParseExpression(depth + 1);
}

std::optional<Token> Parser::Current() const {
  return position_ < tokens_.size() ? std::optional(tokens_[position_]) : std::nullopt;
}

bool Parser::Take(Token token) {
  if (Current() != token) return false;
  ++position_;
  return true;
}

}  // namespace Corvane::BooleanLogicExpressionParser
