#include "games/fifty/WashingtonsFavoriteClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(WashingtonsFavoriteClass, "Washington’s Favorite")

namespace {
constexpr rules::Build kDown{rules::DownAnySuit, "Builds downward regardless of suit."};
constexpr rules::Build kUp{rules::UpAnySuit, "Builds upward regardless of suit."};
}  // namespace

// St. Helena's foundations, built regardless of suit; one redeal, after which the redeal
// pile says nothing.
WashingtonsFavoriteClass::WashingtonsFavoriteClass()
    : FiftyGame(QStringLiteral("Washington’s Favorite"),
                BoundRing({{.build = kDown, .empty = PlaceholderKind::King, .baseRank = 13, .suits = kSuits},
                           {.build = kUp, .empty = PlaceholderKind::Ace, .baseRank = 1, .suits = kSuits}},
                          1, QString())) {}

void WashingtonsFavoriteClass::SetStackPositions() { PlaceRing(8.5); }
