#pragma once

#include <string_view>

namespace tulvex {

class App;

/// Shows the server's rules of a feature ("arena", "stamina", ...) in a window, in place of any earlier one.
void makeHelpView(App& app, std::string_view kind);

}  // namespace tulvex
