#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/regex.h"

// Evaluates a text of True, False, and, or, "&", "|", "!" and parentheses.
namespace Corvane::BooleanLogicExpressionParser {

class SyntaxError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

enum class Token {
  AndToken,
  OrToken,
  TrueToken,
  FalseToken,
  OpenParenthesisToken,
  ClosedParenthesisToken,
  NegationToken,
};

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text);
  std::vector<Token> Tokenize();

 private:
  Token ParseKeyword();
  bool IsLetter(char16_t c);

  std::u16string text_;
  std::size_t position_ = 0;
  std::optional<Regex> letters_;
};

// "And" and "or" have the same rank and combine from left to right. A "!" at the start negates one operand; after an
// operator it takes the whole rest of the chain as that operator's right side. Tokens after a complete expression
// are left unread.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}
  bool Parse() { return ParseExpression(0); }

 private:
  bool ParseExpression(int depth);
  bool ParseBoolean(int depth);
  std::optional<Token> Current() const;
  bool Take(Token token);

  std::vector<Token> tokens_;
  std::size_t position_ = 0;
};

}  // namespace Corvane::BooleanLogicExpressionParser
