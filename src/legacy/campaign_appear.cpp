/*
 * Shows a row of pictures over a shade, one at a time: each spins in, then a tap calls reptition
 * with the next index until the list runs out. The app's state holds the present show, and
 * starting another deletes it without calling its onDone.
 */
#include "legacy/campaign_appear.h"

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

/// Spins each picture in, and waits for a tap.
class CampaignShow : public Group {
 public:
  CampaignShow(Group& parent, Ui& ui, std::vector<std::string> pictures, Action onDone)
      : Group(parent), ui_(ui), pictures_(std::move(pictures)), onDone_(std::move(onDone)) {
    makeShade(this);
  }

  void reptition(size_t index) {
    del(entry_);
    // Past the last picture the show closes. An empty list ends here at once, with onDone called
    // and nothing shown.
    if (index == pictures_.size()) {
      remove();
      if (onDone_) onDone_();
      return;
    }
    entry_ = addGroup();
    const auto picture = setImage(entry_, "image/document/map/" + pictures_[index] + ".png", 160, 240, 0.1);
    drawText(entry_, "新キャンペーンが開放！", {.size = 15, .outline = Outline::None}).at(160, 290);
    const auto blocker = makeCover(entry_, kInvisible);
    picture->to({.time = 500, .scale = 0.5, .rotation = 720, .onComplete = [=, this] {
                   // The cover listens only when the spin has finished, so an early tap cannot
                   // skip a picture.
                   onClick(ui_, blocker, [=, this] { reptition(index + 1); });
                 }});
  }

 private:
  Ui& ui_;
  std::vector<std::string> pictures_;
  Action onDone_;
  Ref<Group> entry_;
};

struct OpenShow {
  Ref<CampaignShow> newCamp;
};

}  // namespace

void newCampaignAppear(App& app, std::vector<std::string> pictures, Action onDone) {
  Ref<CampaignShow>& show = app.state<OpenShow>().newCamp;
  del(show);
  show = app.stage.content->add<CampaignShow>(app.ui, std::move(pictures), std::move(onDone));
  show->reptition(0);
}

}  // namespace tulvex::legacy
