#pragma once

#include "battle/fight.h"
#include "chara/library.h"
#include "core/files.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "tools/sandbox.h"

namespace tulvex::dev {
class Masters;
}

namespace tulvex::tools {

/// How a fight went.
struct FightTrace {
  bool ended = false, won = false;
  std::vector<uint64_t> digests;  ///< One for each step that was fought.
  std::string randomLog;
};

/// The first step, from 0, after which the two differ.
std::optional<size_t> firstDifference(const FightTrace& a, const FightTrace& b);
/// The fight as a replay gets it: its units through their JSON text, its draws from the log, and another seed.
battle::FightSetup replayOf(const battle::FightSetup& setup, const FightTrace& trace);

/// Runs fights without a scene or a server, on the painted content and a virtual clock.
class FightRig {
  Sandbox sandbox_;

 public:
  FightRig();
  ~FightRig();

  Platform platform;
  const Files files;
  SoundEffects sound{*platform.audio, files};
  Music bgm{*platform.audio, files};
  chara::Library characters{files};
  battle::Layers layers{platform.stage.content};

  battle::FightServices services() { return {sound, bgm, characters}; }
  /// The character with the development server's stats for that level, and all its skills.
  battle::CharaParams record(int no, int lv, std::string dataIndex) const;
  /// Plays the fight to its result, or gives up after ten minutes. `frame` may wrap each frame's work.
  FightTrace run(const battle::FightSetup& setup, double framesPerSecond = 60,
                 const std::function<void(battle::Fight&, const Action& work)>& frame = {});
  /// The pictures and sounds that were asked for and are not there.
  std::vector<std::string> missingFiles() const;

 private:
  std::unique_ptr<dev::Masters> masters_;
};

}  // namespace tulvex::tools
