#include "framework/diagnostics/argument_null_exception.h"

#include "framework/diagnostics/stack_trace_tools.h"

namespace Corvane::ExceptionCheck {

using namespace Tools::StackTraceTools;

ArgumentNullException::ArgumentNullException() : invalid_argument("空引用\r\n" + GetStackMsg(Capture())) {}

}  // namespace Corvane::ExceptionCheck
