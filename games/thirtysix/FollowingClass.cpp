/*
 * Adds a suit cycle to the shared rank rules: each build function checks the rank first and then
 * asks Follows about the suit. The two Build values hand these functions to the setup, so
 * foundations climb and columns descend through the same cycle.
 */
#include "games/thirtysix/FollowingClass.h"

#include "cards/CardClass.h"
#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FollowingClass, "Following")

namespace {

// Whether `moving`'s suit comes next after `top`'s in the cycle Spade, Heart, Club,
// Diamond, Spade ...
bool Follows(const CardClass* top, const CardClass* moving) {
  // Index 0 is a filler, as suits start at 1. A spade on top gives kNext[4] = 3, so a heart must
  // follow.
  constexpr int kNext[] = {0, 2, 4, 1, 3};  // by suit: clubs 1, diamonds 2, hearts 3, spades 4
  // The range check has to precede the lookup, or an odd suit would read outside the table.
  return top && moving && top->mSuit >= 1 && top->mSuit <= 4 && moving->mSuit == kNext[top->mSuit];
}
bool UpFollowing(const CardClass* top, const CardClass* moving) {
  return rules::UpAnySuit(top, moving) && Follows(top, moving);
}
bool DownFollowing(const CardClass* top, const CardClass* moving) {
  return rules::DownAnySuit(top, moving) && Follows(top, moving);
}

constexpr rules::Build kUpFollowing{UpFollowing, "Builds upward in rotating suit order: Spade, Heart, Club, Diamond."};
constexpr rules::Build kDownFollowing{DownFollowing,
                                      "Builds downward in rotating suit order: Spade, Heart, Club, Diamond."};

}  // namespace

FollowingClass::FollowingClass()
    : ThirtySixGame(QStringLiteral("Following"), {.foundationBuild = kUpFollowing,
                                                  .build = kDownFollowing,
                                                  .lift = Lift::FaceUp,
                                                  .redeals = 1}) {}
