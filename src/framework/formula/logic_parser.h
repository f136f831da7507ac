#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tools {

// A boolean formula whose operands are the placeholders {0}, {1}, ..., each with a getter that says whether it holds.
class LogicParser {
 public:
  using GetBoolFunc = std::function<bool()>;

  LogicParser(std::string logicStr, std::map<int, GetBoolFunc> paramIndexToGetBoolFuncDic);

  const std::string& LogicStr() const { return logicStr_; }
  const std::map<int, GetBoolFunc>& ParamIndexToGetBoolFuncDic() const { return paramIndexToGetBoolFuncDic_; }
  // The getters by operand number: the first fills {0}, the second {1}, whatever numbers the map gave them.
  const std::vector<GetBoolFunc>& GetBoolFuncs() const { return getBoolFuncs_; }

  // Asks every getter, in order, and evaluates the formula. Raises SyntaxError when it is malformed.
  bool Parse() const;

 private:
  std::string logicStr_;
  std::map<int, GetBoolFunc> paramIndexToGetBoolFuncDic_;
  std::vector<GetBoolFunc> getBoolFuncs_;
};

}  // namespace Corvane::Tools
