#pragma once

#include <vector>

#include "platform/tween.h"

namespace tulvex {

class App;
class Files;

/// The lines of background story that the progress screen tells.
enum class Lore { None, InOrder, Random };

/// Brings the asset groups (5, 6, 8; none for every file) and the masters up to date behind a progress screen, and
/// opens the masters. A run asked for during another waits for it. A network failure leads to the title scene, and
/// `onDone` is then never called; otherwise it is, even when the scene has been left.
void networkFileDL(App& app, std::vector<int> groups, Lore lore = Lore::None, Action onDone = {});

/// The same for the music, if the player agrees to it.
void networkMusicDL(App& app, Lore lore = Lore::None, Action onDone = {});

/// Whether a run is under way.
bool isDownloading(App& app);

/// Makes the next runs fetch every file again, and the campaign map open at the chapter that the server names.
void resetDownloadBookkeeping(const Files& files);
/// The same for the masters alone.
void resetMasterBookkeeping(const Files& files);

}  // namespace tulvex
