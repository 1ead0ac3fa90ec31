#pragma once

#include "api/campaign.h"
#include "platform/node.h"

namespace tulvex::campaign {

/// Shows the title card of a chapter beyond all those seen so far, and then calls back; at once for any other.
void chapterTitleView(App& app, Parent layer, int chapter, Action then);
/// The list of open chapters, in place of whatever the layer holds.
void chapterSelectView(App& app, Parent layer, std::vector<api::ChapterEntry> chapters);

}  // namespace tulvex::campaign
