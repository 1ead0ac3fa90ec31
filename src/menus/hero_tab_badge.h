#pragma once

namespace tulvex {

class App;

/// Puts the notice mark on the hero tab when some hero can be recruited, equipped or promoted, or takes it away.
void equipCheckFunc(App& app);

}  // namespace tulvex
