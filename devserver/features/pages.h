#pragma once

#include "devserver/account.h"

namespace tulvex::dev {

class World;

/// What answering the questionnaire earns, once.
inline constexpr int kQuestionnaireGems = 50;

bool answeredQuestionnaire(World& world, const Account& account);

}  // namespace tulvex::dev
