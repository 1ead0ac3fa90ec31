/*
 * Plays fights frame by frame and keeps a digest of each step, so that two runs can be compared.
 * run returns a trace, replayOf makes the setup of a second run from the first setup and its
 * trace, and firstDifference finds where two traces part. The runs of one rig share its platform,
 * sounds, characters and layers.
 */
#include "tools/fight_rig.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "devserver/hero_stats.h"
#include "places.h"

namespace tulvex::tools {
namespace {

constexpr double kPatienceSeconds = 600;
constexpr int kGradeWithAllSkills = 4;

/// Documents in which the served pictures and sounds count as downloaded.
std::string linkedDocuments(const std::filesystem::path& home) {
  for (const std::string folder : {"image", "sound"}) {
    // A link that exists already makes this throw, so the home must be a new one, as the rig's
    // unnamed home is.
    std::filesystem::create_directory_symlink(places::content() + "/served/" + folder, home / folder);
  }
  return home;
}

}  // namespace

std::optional<size_t> firstDifference(const FightTrace& a, const FightTrace& b) {
  if (a.digests == b.digests) return {};
  // With 3 digests against 5 and the first 3 alike, mismatch stops at the shorter end and the
  // answer is 3.
  return std::ranges::mismatch(a.digests, b.digests).in1 - a.digests.begin();
}

battle::FightSetup replayOf(const battle::FightSetup& setup, const FightTrace& trace) {
  battle::FightSetup replay = setup;
  replay.lineup = battle::readReplayUnits(Json::parse(battle::replayUnits(setup.lineup).dump()));
  replay.randomData = trace.randomLog;
  // The complement never equals the seed, so draws that bypass the log can show up as a
  // difference.
  replay.seed = ~setup.seed;
  return replay;
}

// Naming a server keeps the sandbox from starting one.
FightRig::FightRig()
    : sandbox_({.server = "unused"}),
      files(linkedDocuments(sandbox_.home()), {places::data(), places::content() + "/resources"}),
      masters_(std::make_unique<dev::Masters>(places::content() + "/served")) {
  platform.stage.pictures.locate = [this](const std::string& path, const std::string& like) {
    return files.picturePath(path, like);
  };
}

// Members go in reverse order, the layers, characters and sounds before the platform, so the stage
// is emptied while they still exist.
FightRig::~FightRig() { platform.stage.clear(); }

battle::CharaParams FightRig::record(int no, int lv, std::string dataIndex) const {
  const auto reply = dev::heroParams(*masters_, dev::unownedFighter(no, lv, kGradeWithAllSkills, 1));
  return battle::makeCharaParams(Json::parse(reply.dump())["sum"], no, std::move(dataIndex));
}

FightTrace FightRig::run(const battle::FightSetup& setup, double framesPerSecond,
                         const std::function<void(battle::Fight&, const Action&)>& frame) {
  FightTrace trace;
  battle::Fight fight(setup, layers, services(),
                      {.onVictory = [&] { trace.ended = trace.won = true; },
                       .onDefeat = [&] { trace.ended = true; },
                       .onDragonEnd = [&] { trace.ended = true; },
                       .onStep = [&] { trace.digests.push_back(fight.digest()); }});
  const Action work = [&] {
    platform.step(1000 / framesPerSecond);
    fight.play();
  };
  fight.start();
  // Counts frames, not real time: at 60 a second it gives up after 36,000 and leaves ended false.
  // A frame callback that never calls its work uses up frames while the fight stands still.
  for (int frames = 0; !trace.ended && frames < kPatienceSeconds * framesPerSecond; ++frames) {
    frame ? frame(fight, work) : work();
  }
  trace.randomLog = fight.randomLog();
  return trace;
}

std::vector<std::string> FightRig::missingFiles() const {
  std::vector<std::string> missing(platform.audio->missing.begin(), platform.audio->missing.end());
  missing.insert(missing.end(), platform.stage.pictures.substituted.begin(), platform.stage.pictures.substituted.end());
  return missing;
}

}  // namespace tulvex::tools
