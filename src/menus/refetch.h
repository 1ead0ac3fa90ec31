#pragma once

namespace tulvex {

class App;

/// Lets the request layer fetch again what a failed command could have changed (`Server::refetch`): the header's
/// values, the team's figures and the tables of items, heroes and dragon souls, each stored and the header redrawn,
/// telling which did not come.
void refetchAfterFailures(App& app);

}  // namespace tulvex
