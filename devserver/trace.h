#pragma once

#include <string>

namespace tulvex::dev {

/// A query as one line of the trace, with "***" in place of device ids, passwords, tokens and receipts.
std::string traceText(std::string query);

}  // namespace tulvex::dev
