#pragma once

#include <functional>
#include <map>

#include "chara/chara_data.h"

namespace tulvex {
class App;
class Files;
}  // namespace tulvex

namespace tulvex::chara {

/// Loads a character's data at the first request and keeps it, unchanged, for the run. It must outlive its figures.
class Library {
 public:
  /// Gives the text of a shipped file such as "data/chara/10001/c_data.json".
  using Reader = std::function<std::optional<std::string>(const std::string& path)>;

  /// The app's own is `app.state<chara::Library>()`.
  explicit Library(const App& app);
  explicit Library(const Files& files);
  explicit Library(Reader read) : read_(std::move(read)) {}

  /// Missing or broken data is logged and gives a plain figure: see `CharaData::refusal`. Broken effects are logged
  /// and leave the figure without any.
  const CharaData& character(int motionId);
  /// Empty lists where the id has none.
  const VoiceLists& voices(int voiceId);

 private:
  Reader read_;
  std::map<int, CharaData> characters_;
  std::map<int, VoiceLists> voices_;
};

}  // namespace tulvex::chara
