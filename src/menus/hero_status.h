#pragma once

#include "api/heroes.h"
#include "platform/node.h"

namespace tulvex {

/// The body of a hero's status tab. It is an empty window until the stats have come.
class HeroStatus : public Group {
 public:
  HeroStatus(Group& parent, HeroMaster master);

  void show(const api::HeroParamReply& params);

 private:
  HeroMaster master_;
};

}  // namespace tulvex
