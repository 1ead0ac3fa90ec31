/*
 * Draws characters into one picture as a grid of labelled cells: either each character standing
 * idle, or one character at six moments of each motion. A Showroom supplies the data and the
 * stage. A Sheet fills that stage cell by cell, playing each figure forward towards its frame,
 * then captures the whole and clears the stage. Substituted pictures are listed at the end and
 * turn the exit status to 1.
 */
#include "tools/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "chara/figure.h"
#include "places.h"
#include "platform/screen.h"
#include "ui/pictures.h"
#include "ui/texts.h"

namespace tulvex::tools {
namespace {

using chara::Figure;
using chara::Motion;

constexpr double kPixelsPerPoint = 1.6;
constexpr double kFeetFromLeft = 58;
constexpr double kLabelRoom = 20;
/// Taller figures are drawn smaller, to fit their cells.
constexpr double kGiantHeight = 112;
constexpr Color kBackdrop{88, 104, 124, 255};

/// Lays figures out in cells, each on a layer of its own so that it can be played alone.
class Sheet {
 public:
  // The row count is rounded up: 25 figures in 11 columns need 3 rows. The backdrop goes in first,
  // so that the cells lie over it.
  Sheet(Showroom& room, Size cell, int columns, int count)
      : room_(room),
        cell_(cell),
        columns_(columns),
        area_{0, 0, cell.width * columns, cell.height * ((count + columns - 1) / columns)} {
    newRect(room.stage.content, 0, 0, area_.width, area_.height, kBackdrop);
  }

  /// Shows the motion as it is at that frame.
  void add(const chara::CharaData& data, Motion motion, int frame, const std::string& label) {
    const auto cell =
        room_.stage.content->addGroup().at(cell_.width * (used_ % columns_), cell_.height * (used_ / columns_));
    ++used_;
    clipTo(cell, {0, 0, cell_.width, cell_.height});
    // Both sheets use cells 132 high, which puts the feet at 112, also the greatest height that is
    // drawn unscaled. A figure of 150 shrinks to 90.
    const Point feet{kFeetFromLeft, cell_.height - kLabelRoom};
    const auto layer = cell->addGroup().at(feet);
    const auto figure = layer->add<Figure>(data);
    if (figure->height() > kGiantHeight) layer.scaled(0.6);
    figure->addShadow();
    figure->changeMotion(motion, [] {});
    figure->skillEditView(layer, motion, {});
    // A loop of one frame never gets there.
    for (int tick = 0; figure->frame() < frame && tick < 2 * frame + 10; ++tick) chara::mainLoopFunc(*layer);
    drawText(cell, label, {.size = 8}).at(feet.x, feet.y + 12);
  }

  void save(const std::string& file) {
    const Bitmap picture = screen_.capture(*room_.stage.root, area_, kPixelsPerPoint);
    room_.stage.clear();
    if (!savePicture(picture, file)) throw std::runtime_error("The picture " + file + " could not be written.");
  }

 private:
  Screen screen_;
  Showroom& room_;
  Size cell_;
  int columns_;
  Box area_;
  int used_ = 0;
};

// A refusal ends the whole sheet before save(), so no picture is written.
const chara::CharaData& load(Showroom& room, int id) {
  const chara::CharaData& data = room.library.character(id);
  if (!data.refusal.empty()) throw std::runtime_error(data.refusal);
  return data;
}

void drawEveryone(Showroom& room, const std::string& file) {
  const std::vector<int> ids = Showroom::ids();
  Sheet sheet(room, {112, 132}, 11, static_cast<int>(ids.size()));
  for (const int id : ids) sheet.add(load(room, id), Motion::Idle, 1, std::to_string(id));
  sheet.save(file);
}

void drawMotions(Showroom& room, const std::string& file, int id) {
  constexpr int kMoments = 6;
  constexpr int kMotions = chara::kMotionNames.size();
  const chara::CharaData& data = load(room, id);
  Sheet sheet(room, {230, 132}, kMoments, kMoments * kMotions);
  for (int row = 0; row < kMotions; ++row) {
    // Relies on Motion's values running from 0 in step with kMotionNames.
    const auto motion = static_cast<Motion>(row);
    for (int moment = 1; moment <= kMoments; ++moment) {
      // The moments cut the motion into seven parts and leave out both ends: a length of 70 gives
      // frames 10, 20 and so on up to 60. With a length of 5 the first would be 0, which is raised
      // to 1.
      const int frame = std::max(1, data.motion(motion).length() * moment / (kMoments + 1));
      sheet.add(data, motion, frame, fmt::format("{} {}", nameOf(motion), frame));
    }
  }
  sheet.save(file);
}

}  // namespace

Showroom::Showroom() : files(places::content() + "/served", {places::data(), places::content() + "/resources"}) {
  // The callback keeps this, so a Showroom must stay where it was built.
  stage.pictures.locate = [this](const std::string& path, const std::string& like) {
    return files.picturePath(path, like);
  };
}

std::vector<int> Showroom::ids() {
  std::vector<int> found;
  for (const auto& entry : std::filesystem::directory_iterator(places::content() + "/resources/data/chara")) {
    // stoi reads the leading number and throws on a name without one, so each entry in the folder
    // must start with its id.
    found.push_back(std::stoi(entry.path().filename()));
  }
  std::ranges::sort(found);
  return found;
}

int drawContactSheet(const std::string& file, int id) {
  Showroom room;
  id == 0 ? drawEveryone(room, file) : drawMotions(room, file, id);
  for (const std::string& path : room.stage.pictures.substituted) fmt::print(stderr, "Missing picture: {}\n", path);
  return room.stage.pictures.substituted.empty() ? 0 : 1;
}

}  // namespace tulvex::tools
