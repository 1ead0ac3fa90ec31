#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chara/speaker.h"
#include "menus/thumbnails.h"
#include "ui/scroll_view.h"
#include "ui/ui.h"

namespace tulvex::formation {

inline constexpr size_t kPartySize = 5;
inline constexpr double kSlotY = 280;
inline constexpr double kMoveMs = 200;
inline constexpr Ease kMoveEase = Ease::OutQuart;

/// A hero that the player can put into a party.
struct PartyCandidate {
  int no = 0;
  int power = 0;
  std::string line;
  double range = 0;
  int voice = 0;
};

/// The player's heroes, the highest level first.
std::vector<PartyCandidate> ownCandidates(const App& app, bool withoutMales = false);

/// Puts the mark of a chosen hero or soul on its thumbnail.
Ref<Image> addMemberMark(Parent cell, double scale = 0.45);
Ref<Image> addSlotFrame(Parent parent, double x);
/// The arrow at the lower left.
void addBackButton(Ui& ui, Parent parent, Action action);

/// What the formation screens have in common: the grid of heroes with its line filter, the row of members with their
/// power, and the back and start buttons.
class PartyBoard : public Group {
 public:
  /// A further filter button, whose cells somebody else draws.
  struct ExtraList {
    std::string label;
    double rowPitch = 0;
    std::function<size_t()> count;
    std::function<void(Parent cell, size_t index)> draw;
  };

  struct Options {
    double firstSlotX = 35;
    double rowsInView = 185;    ///< The height of rows that needs no scrolling.
    bool alwaysClicks = false;  ///< Also for a tap that is ignored or refused.
    /// Adds to a hero's cell, and gives the notice with which a tap on it is refused, or "".
    std::function<std::string(Parent cell, Thumbnail& thumbnail, int no)> dressCell;
    Size refusalSize{220, 40};
    std::function<void(Parent member, int no)> dressMember;
    std::optional<ExtraList> extra;
    Action onGridDrawn, onCellTap, onBack, onStart;
  };

  PartyBoard(Group& parent, App& app, std::vector<PartyCandidate> candidates, Options options);

  /// Shows that party in its given order, without those who are no candidates, and draws the grid anew.
  void showParty(const std::vector<int>& members);
  /// The longest range first.
  std::vector<int> rangeSort(std::vector<int> members) const;

  const std::vector<int>& members() const { return nowMember; }
  /// The player's own heroes and the further list's entries that have come so far.
  size_t candidateCount() const { return heroTable.size() + (options_.extra ? options_.extra->count() : 0); }
  /// The hero's slot among the members, counted from 1; 0 when it is none.
  size_t setPartyCheck(int no) const;
  /// Where the hero's cell shows; nothing when the filter leaves it out.
  std::optional<Point> cellPlace(int no) const;

 private:
  /// A hero's place in the grid.
  struct Cell {
    Ref<Group> group;
    Ref<Image> mark;
  };

  void drawFrame();
  void drawFilterButtons();
  void drawList();
  Ref<Group> addCell(size_t index, double rowPitch);
  void drawHeroCell(Parent cell, int no);
  void partyOrder(int no, const std::string& refusal = "");
  void join(int no);
  void leave(int no);
  Ref<Group> drawMember(int no);
  void drawPower();
  double slotX(size_t slot) const;
  const PartyCandidate* candidate(int no) const;

  App& app_;
  Options options_;
  std::vector<PartyCandidate> heroTable;
  std::string sort_type = "all";
  std::vector<int> nowMember;
  bool tapOK = false;  ///< A change of members is still moving.
  std::map<int, chara::Speaker> voiceList;
  Ref<Group> gridGroup_, memberGroup_;
  Ref<ScrollView> grid_;
  Ref<Text> power_;
  std::map<int, Cell> cells_;
  std::map<int, Ref<Group>> slotThumbnails_;
};

}  // namespace tulvex::formation
