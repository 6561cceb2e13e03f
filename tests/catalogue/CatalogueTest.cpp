/*
 * Holds the game catalogue to an independent copy of its data, then checks the records that are
 * filled from it. The table test goes from published rows to catalogue entries, while the
 * consistency test walks the entries by index, so together they notice missing, extra, duplicated
 * and misnamed games. The GameDetailsClass tests fill records by name and look at the fields
 * afterwards. Two fixtures point process-wide state, the resources folder with its kept texts and
 * gPrefsDatabase, at a temporary folder, and must undo this because later tests in the same
 * process see that state.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "catalogue/GameCatalogue.h"
#include "catalogue/GameDetailsClass.h"
#include "platform/FolderItem.h"
#include "resources/ResourceTexts.h"
#include "storage/PrefsDatabase.h"

namespace {

// The published catalogue, family by family: the similar-games list, then one row per
// game, "display name|rules accessor|decks|difficulty|card size|auto play".
struct Family {
  const char* name;
  // The order counts, since the list is compared as a whole with what GameCatalogue::SimilarGames
  // returns. Every row of the family is held to this one list, which includes the game itself.
  std::vector<const char*> similar;
  // Cells are read by position after splitting at '|', so a row needs all six; with fewer, the
  // index in the test would run past the end of the list.
  std::vector<const char*> rows;
};
// A change to a game in the catalogue has to be made here too, and a new game also alters the
// totals in the consistency test below. Names carry the typographic apostrophe U+2019, and the
// compiler must keep these literals as UTF-8 because U() decodes them as such.
const std::vector<Family> kPublished = {
    {"Klondike",
     {"Gargantua", "Harp", "Klondike", "Klondike Deal 1", "Klondike Deal 3", "Somerset", "Steps", "Thumb and Pouch", "Triangle", "Whitehead"},
     {"Gargantua|RulesGargantua|2|1|1|yes",
      "Harp|RulesHarp|2|2|1|yes",
      "Klondike|RulesKlondike|1|3|3|yes",
      "Klondike Deal 1|RulesKlondike1|1|1|3|yes",
      "Klondike Deal 3|RulesKlondike3|1|2|3|yes",
      "Somerset|RulesSomerset|1|2|1|yes",
      "Steps|RulesSteps|2|2|2|yes",
      "Thumb and Pouch|RulesThumbAndPouch|1|1|3|yes",
      "Triangle|RulesTriangle|2|2|2|yes",
      "Whitehead|RulesWhitehead|1|3|2|yes"}},
    {"Free Cell",
     {"Baker’s Eleven", "Baker’s Game", "Buffalo Bill", "Eight Off", "Free Cell", "Honeybees", "Little Billee", "Penguin", "Prison", "Stacker", "Stalactites"},
     {"Baker’s Eleven|RulesBakersEleven|1|1|1|yes",
      "Baker’s Game|RulesBakersGame|1|3|2|yes",
      "Buffalo Bill|RulesBuffaloBill|2|1|1|yes",
      "Eight Off|RulesEightOff|1|1|2|yes",
      "Free Cell|RulesFreeCell|1|1|2|yes",
      "Honeybees|RulesHoneybees|1|2|1|yes",
      "Little Billee|RulesLittleBillee|2|1|1|yes",
      "Penguin|RulesPenguin|1|1|1|yes",
      "Prison|RulesPrison|1|1|1|yes",
      "Stacker|RulesStacker|1|1|2|yes",
      "Stalactites|RulesStalactites|1|1|2|yes"}},
    {"Spider",
     {"Black Widow", "Creepy Crawly", "Curds and Whey", "Mrs. Mop", "Scorpion", "Simple Simon", "Spider", "Spider One Suit", "Spider Two Suits", "Spiderette", "Tarantula", "Will o’ the Wisp"},
     {"Black Widow|RulesBlackWidow|2|1|1|no",
      "Creepy Crawly|RulesCreepyCrawly|1|2|2|no",
      "Curds and Whey|RulesCurdsAndWhey|1|2|1|no",
      "Mrs. Mop|RulesMrsMop|2|2|1|no",
      "Scorpion|RulesScorpion|1|3|2|no",
      "Simple Simon|RulesSimpleSimon|1|1|1|no",
      "Spider|RulesSpider|2|2|1|no",
      "Spider One Suit|RulesSpiderOneSuit|8|1|1|no",
      "Spider Two Suits|RulesSpiderTwoSuits|4|2|1|no",
      "Spiderette|RulesSpiderette|1|3|2|no",
      "Tarantula|RulesTarantula|2|2|1|no",
      "Will o’ the Wisp|RulesWillOTheWisp|1|2|2|no"}},
    {"Canfield",
     {"American Toad", "Canfield", "Chameleon", "Duchess", "Gate", "Rainbow", "Seven Devils", "Storehouse", "Superior Canfield", "The Plot", "Variegated Canfield"},
     {"American Toad|RulesAmericanToad|2|1|2|yes",
      "Canfield|RulesCanfield|1|3|3|yes",
      "Chameleon|RulesChameleon|1|3|3|yes",
      "Duchess|RulesDuchess|1|3|2|yes",
      "Gate|RulesGate|1|1|1|yes",
      "Rainbow|RulesRainbow|1|3|3|yes",
      "Seven Devils|RulesSevenDevils|2|3|2|yes",
      "Storehouse|RulesStorehouse|1|2|3|yes",
      "Superior Canfield|RulesSuperiorCanfield|1|2|2|yes",
      "The Plot|RulesThePlot|2|1|2|yes",
      "Variegated Canfield|RulesVariegatedCanfield|2|3|2|yes"}},
    {"Forty Thieves",
     {"Bismarck", "Blind Patience", "Blockade", "Club", "Deauville", "Dieppe", "Emporer", "Forty Thieves", "Indian", "Josephine", "Lucas", "Maria", "Midshipman", "Napoleon’s Square", "Number Ten", "Quadruple Line", "Rank and File", "Red and Black", "Streets"},
     {"Bismarck|RulesBismarck|2|1|1|yes",
      "Blind Patience|RulesBlindPatience|2|3|1|yes",
      "Blockade|RulesBlockade|2|1|1|yes",
      "Club|RulesClub|2|2|1|yes",
      "Deauville|RulesDeauville|2|3|1|yes",
      "Dieppe|RulesDieppe|2|1|2|yes",
      "Emporer|RulesEmporer|2|2|1|yes",
      "Forty Thieves|RulesFortyThieves|2|3|1|yes",
      "Indian|RulesIndian|2|1|1|yes",
      "Josephine|RulesJosephine|2|2|1|yes",
      "Lucas|RulesLucas|2|2|1|yes",
      "Maria|RulesMaria|2|2|1|yes",
      "Midshipman|RulesMidshipman|2|3|1|yes",
      "Napoleon’s Square|RulesNapoleonsSquare|2|1|1|yes",
      "Number Ten|RulesNumberTen|2|3|1|yes",
      "Quadruple Line|RulesQuadrupleLine|2|2|1|yes",
      "Rank and File|RulesRankAndFile|2|3|1|yes",
      "Red and Black|RulesRedAndBlack|2|1|1|yes",
      "Streets|RulesStreets|2|2|1|yes"}},
    {"Yukon",
     {"Russian Revolver", "Russian Solitaire", "Yukon"},
     {"Russian Revolver|RulesRussianRevolver|1|1|2|yes",
      "Russian Solitaire|RulesRussianSolitaire|1|3|2|yes",
      "Yukon|RulesYukon|1|2|2|yes"}},
    {"Pyramid",
     {"Baroness", "Exit", "Fifteens", "Fourteen Out", "Juvenile", "Pyramid", "Triple Alliance", "Triplets", "Ziggurat"},
     {"Baroness|RulesBaroness|1|2|3|no",
      "Exit|RulesExit|1|1|2|no",
      "Fifteens|RulesFifteens|1|2|2|no",
      "Fourteen Out|RulesFourteenOut|1|1|2|no",
      "Juvenile|RulesJuvenile|2|1|1|no",
      "Pyramid|RulesPyramid|1|3|2|no",
      "Triple Alliance|RulesTripleAlliance|2|2|1|no",
      "Triplets|RulesTriplets|1|1|1|no",
      "Ziggurat|RulesZiggurat|1|2|2|no"}},
    {"Golf",
     {"Ambrose", "Black Hole", "Double or Quits", "Golf", "King’s Way", "Mini Golf", "Provisional", "Striptease", "Triple Mulligan"},
     {"Ambrose|RulesAmbrose|1|3|2|no",
      "Black Hole|RulesBlackHole|1|1|2|no",
      "Double or Quits|RulesDoubleOrQuits|1|3|3|no",
      "Golf|RulesGolf|1|3|3|no",
      "King’s Way|RulesKingsWay|2|2|2|no",
      "Mini Golf|RulesMiniGolf|1|2|3|no",
      "Provisional|RulesProvisional|1|1|3|no",
      "Striptease|RulesStriptease|1|3|2|no",
      "Triple Mulligan|RulesTripleMulligan|1|3|1|no"}},
    {"Fan",
     {"Cromwell", "Demon Fan", "Fan", "House on the Hill", "Intelligence", "La Belle Lucie", "Scotch Patience", "Shamrocks", "Super Flower Garden", "Trefoil"},
     {"Cromwell|RulesCromwell|2|1|1|yes",
      "Demon Fan|RulesDemonFan|1|1|1|yes",
      "Fan|RulesFan|1|2|1|yes",
      "House on the Hill|RulesHouseOnTheHill|2|1|1|yes",
      "Intelligence|RulesIntelligence|2|2|1|yes",
      "La Belle Lucie|RulesLaBelleLucie|1|3|1|yes",
      "Scotch Patience|RulesScotchPatience|1|1|1|yes",
      "Shamrocks|RulesShamrocks|1|2|1|yes",
      "Super Flower Garden|RulesSuperFlowerGarden|1|2|1|yes",
      "Trefoil|RulesTrefoil|1|3|1|yes"}},
    {"Beleaguered Castle",
     {"Beleaguered Castle", "Chessboard", "Citadel", "Diplomat", "Fortress", "Kings", "Streets and Alleys"},
     {"Beleaguered Castle|RulesBeleagueredCastle|1|2|2|yes",
      "Chessboard|RulesChessboard|1|2|1|yes",
      "Citadel|RulesCitadel|1|2|2|yes",
      "Diplomat|RulesDiplomat|2|1|1|yes",
      "Fortress|RulesFortress|1|3|1|yes",
      "Kings|RulesKings|2|1|1|yes",
      "Streets and Alleys|RulesStreetsAndAlleys|1|2|2|yes"}},
    {"Baker's Dozen",
     {"Baker’s Dozen", "Bisley", "Canister", "Castles in Spain", "Cruel", "Good Measure", "Martha", "Perseverance", "Royal Family", "Spanish Patience", "The Indefatigable"},
     {"Baker’s Dozen|RulesBakersDozen|1|1|1|yes",
      "Bisley|RulesBisley|1|1|1|yes",
      "Canister|RulesCanister|1|2|2|yes",
      "Castles in Spain|RulesCastlesInSpain|1|1|1|yes",
      "Cruel|RulesCruel|1|2|1|yes",
      "Good Measure|RulesGoodMeasure|1|1|1|yes",
      "Martha|RulesMartha|1|1|1|yes",
      "Perseverance|RulesPerseverance|1|1|1|yes",
      "Royal Family|RulesRoyalFamily|1|1|1|yes",
      "Spanish Patience|RulesSpanishPatience|1|1|1|yes",
      "The Indefatigable|RulesTheIndefatigable|1|2|1|yes"}},
    {"Calculation",
     {"Alternate", "Calculation", "Colors", "Divorce", "Fanny", "Fly", "Frog", "Lady Betty", "Missing Link", "Puss in Corner", "S", "Shifting", "Sir Tommy", "Strategy"},
     {"Alternate|RulesAlternate|1|1|2|yes",
      "Calculation|RulesCalculation|1|2|2|yes",
      "Colors|RulesColors|1|2|2|yes",
      "Divorce|RulesDivorce|1|2|2|yes",
      "Fanny|RulesFanny|2|2|2|yes",
      "Fly|RulesFly|2|2|2|yes",
      "Frog|RulesFrog|2|2|2|yes",
      "Lady Betty|RulesLadyBetty|1|3|2|yes",
      "Missing Link|RulesMissingLink|1|1|2|yes",
      "Puss in Corner|RulesPussInCorner|1|2|3|yes",
      "S|RulesS|2|3|1|yes",
      "Shifting|RulesShifting|1|2|2|yes",
      "Sir Tommy|RulesSirTommy|1|3|2|yes",
      "Strategy|RulesStrategy|1|1|2|yes"}},
    {"Fifty",
     {"Alhambra", "Box Kite", "British Square", "Fifty", "Gateway", "Louis", "St. Helena", "The Reserves", "Washington’s Favorite", "Wheatsheaf"},
     {"Alhambra|RulesAlhambra|2|3|2|yes",
      "Box Kite|RulesBoxKite|2|2|2|yes",
      "British Square|RulesBritishSquare|2|1|2|yes",
      "Fifty|RulesFifty|2|3|2|yes",
      "Gateway|RulesGateway|3|3|1|yes",
      "Louis|RulesLouis|2|3|2|yes",
      "St. Helena|RulesStHelena|2|1|2|yes",
      "The Reserves|RulesTheReserves|2|3|2|yes",
      "Washington’s Favorite|RulesWashingtonsFavorite|2|1|2|yes",
      "Wheatsheaf|RulesWheatsheaf|2|3|2|yes"}},
    {"Thirty-Six",
     {"Alternation", "Askew", "Blind Alleys", "Double Rail", "Following", "Forty-Nine", "Pas Seul", "President’s Cabinet", "Q.C.", "Single Rail", "Six by Six", "Snake", "Squadron", "Thirty-Six", "Westcliff"},
     {"Alternation|RulesAlternation|2|3|2|yes",
      "Askew|RulesAskew|1|2|2|yes",
      "Blind Alleys|RulesBlindAlleys|1|2|2|yes",
      "Double Rail|RulesDoubleRail|2|2|2|yes",
      "Following|RulesFollowing|1|1|2|yes",
      "Forty-Nine|RulesFortyNine|2|2|2|yes",
      "Pas Seul|RulesPasSeul|1|1|2|yes",
      "President’s Cabinet|RulesPresidentsCabinet|2|3|2|yes",
      "Q.C.|RulesQC|2|3|2|yes",
      "Single Rail|RulesSingleRail|1|1|2|yes",
      "Six by Six|RulesSixBySix|1|3|2|yes",
      "Snake|RulesSnake|2|2|2|yes",
      "Squadron|RulesSquadron|2|1|1|yes",
      "Thirty-Six|RulesThirtySix|1|2|2|yes",
      "Westcliff|RulesWestcliff|1|1|1|yes"}},
    {"Eight Away",
     {"Eight Away", "Faerie Queen", "Intrigue", "King and Queen", "Laggard Lady", "Picture Gallery", "Royal Patience", "Salic Law", "Xerxes", "Zingara"},
     {"Eight Away|RulesEightAway|2|2|1|yes",
      "Faerie Queen|RulesFaerieQueen|2|1|1|yes",
      "Intrigue|RulesIntrigue|2|1|1|yes",
      "King and Queen|RulesKingAndQueen|2|1|1|yes",
      "Laggard Lady|RulesLaggardLady|2|2|1|yes",
      "Picture Gallery|RulesPictureGallery|2|2|1|yes",
      "Royal Patience|RulesRoyalPatience|2|2|1|yes",
      "Salic Law|RulesSalicLaw|2|2|1|yes",
      "Xerxes|RulesXerxes|2|1|2|yes",
      "Zingara|RulesZingara|2|1|2|yes"}},
    {"Busy Aces",
     {"Busy Aces", "Congress", "Courtyard", "Deuces", "Fortune’s Favor", "Simplicity", "Square", "The Spark"},
     {"Busy Aces|RulesBusyAces|2|2|2|yes",
      "Congress|RulesCongress|2|3|2|yes",
      "Courtyard|RulesCourtyard|2|2|2|yes",
      "Deuces|RulesDeuces|2|2|2|yes",
      "Fortune’s Favor|RulesFortunesFavor|1|1|3|yes",
      "Simplicity|RulesSimplicity|1|1|3|yes",
      "Square|RulesSquare|2|2|2|yes",
      "The Spark|RulesTheSpark|2|3|2|yes"}},
    {"General's Patience",
     {"Blondes and Brunettes", "Falling Star", "General’s Patience", "General’s Retreat", "Step Up", "Terrace", "Wood"},
     {"Blondes and Brunettes|RulesBlondesAndBrunettes|2|2|2|yes",
      "Falling Star|RulesFallingStar|2|2|2|yes",
      "General’s Patience|RulesGeneralsPatience|2|3|2|yes",
      "General’s Retreat|RulesGeneralsRetreat|2|2|2|yes",
      "Step Up|RulesStepUp|2|1|1|yes",
      "Terrace|RulesTerrace|2|2|2|yes",
      "Wood|RulesWood|2|2|2|yes"}},
    {"Windmill",
     {"Corners", "Frayed Carpet", "Emporer of Germany", "Kingdom", "Odd and Even", "Propeller", "Sultan of Turkey", "Windmill"},
     {"Corners|RulesCorners|1|1|2|yes",
      "Frayed Carpet|RulesFrayedCarpet|1|2|2|yes",
      "Emporer of Germany|RulesEmporerOfGermany|1|1|2|yes",
      "Kingdom|RulesKingdom|2|1|2|yes",
      "Odd and Even|RulesOddAndEven|2|2|2|yes",
      "Propeller|RulesPropeller|1|3|1|yes",
      "Sultan of Turkey|RulesSultanOfTurkey|2|1|2|yes",
      "Windmill|RulesWindmill|2|3|1|yes"}},
    {"Colorado",
     {"Colorado", "Double Line", "Grandfather’s Patience", "Grandmother’s Patience", "Royal Rendezvous", "Sly Fox", "Twenty"},
     {"Colorado|RulesColorado|2|1|1|yes",
      "Double Line|RulesDoubleLine|2|2|1|yes",
      "Grandfather’s Patience|RulesGrandfathersPatience|2|1|1|yes",
      "Grandmother’s Patience|RulesGrandmothersPatience|2|1|1|yes",
      "Royal Rendezvous|RulesRoyalRendezvous|2|1|2|yes",
      "Sly Fox|RulesSlyFox|2|1|1|yes",
      "Twenty|RulesTwenty|2|3|2|yes"}},
    {"Agnes Bernauer",
     {"Agnes Bernauer", "Batsford", "Batsford Triangle", "King Albert", "Miss Milligan", "Raglan"},
     {"Agnes Bernauer|RulesAgnesBernauer|1|2|1|yes",
      "Batsford|RulesBatsford|2|3|1|yes",
      "Batsford Triangle|RulesBatsfordTriangle|2|2|1|yes",
      "King Albert|RulesKingAlbert|1|1|1|yes",
      "Miss Milligan|RulesMissMilligan|2|3|2|yes",
      "Raglan|RulesRaglan|1|2|1|yes"}},
    {"Agnes Sorel",
     {"Agnes Sorel", "Carlton", "Cone", "Easthaven", "Giant", "Milligan Harp", "Old Carlton"},
     {"Agnes Sorel|RulesAgnesSorel|1|3|2|yes",
      "Carlton|RulesCarlton|2|3|2|yes",
      "Cone|RulesCone|2|1|2|yes",
      "Easthaven|RulesEasthaven|1|2|3|yes",
      "Giant|RulesGiant|2|2|2|yes",
      "Milligan Harp|RulesMilliganHarp|2|3|2|yes",
      "Old Carlton|RulesOldCarlton|2|1|2|yes"}},
    {"Corona",
     {"Corona", "Limited", "Quadrangle", "Triple Line"},
     {"Corona|RulesCorona|2|3|1|yes",
      "Limited|RulesLimited|2|2|1|yes",
      "Quadrangle|RulesQuadrangle|2|3|1|yes",
      "Triple Line|RulesTripleLine|2|2|1|yes"}},
    {"Bouquet",
     {"Bouquet", "Brigade", "Stonewall"},
     {"Bouquet|RulesBouquet|1|2|2|yes",
      "Brigade|RulesBrigade|1|1|2|yes",
      "Stonewall|RulesStonewall|1|3|2|yes"}},
    {"Gaps",
     {"Gaps", "House of Commons"},
     {"Gaps|RulesGaps|1|3|1|no",
      "House of Commons|RulesHouseOfCommons|1|2|1|no"}},
    {"Bristol",
     {"Bristol", "New York", "Unlucky Thirteen"},
     {"Bristol|RulesBristol|1|2|2|yes",
      "New York|RulesNewYork|2|1|2|yes",
      "Unlucky Thirteen|RulesUnluckyThirteen|2|1|1|yes"}},
    {"Accordian",
     {"Accordian", "Double Jump", "Even Up", "Royal Marriage"},
     {"Accordian|RulesAccordian|1|3|1|no",
      "Double Jump|RulesDoubleJump|1|3|1|no",
      "Even Up|RulesEvenUp|1|2|1|no",
      "Royal Marriage|RulesRoyalMarriage|1|1|1|no"}},
    {"Aces Up",
     {"Aces Up"},
     {"Aces Up|RulesAcesUp|1|3|3|no"}},
    {"Monte Carlo",
     {"Doublets", "Monte Carlo", "Nestor", "Vertical"},
     {"Doublets|RulesDoublets|1|2|3|no",
      "Monte Carlo|RulesMonteCarlo|1|2|1|no",
      "Nestor|RulesNestor|1|2|2|no",
      "Vertical|RulesVertical|1|1|2|no"}},
    {"Royal Parade",
     {"Royal Parade", "Virginia Reel"},
     {"Royal Parade|RulesRoyalParade|2|2|1|yes",
      "Virginia Reel|RulesVirginiaReel|2|2|1|yes"}},
    {"Lady of the Manor",
     {"Lady of the Manor"},
     {"Lady of the Manor|RulesLadyOfTheManor|2|2|1|yes"}},
    {"Capuchin",
     {"Capuchin", "German Patience", "Interregnum"},
     {"Capuchin|RulesCapuchin|2|1|2|yes",
      "German Patience|RulesGermanPatience|2|3|2|yes",
      "Interregnum|RulesInterregnum|2|1|2|yes"}},
    {"Fission",
     {"Fission"},
     {"Fission|RulesFission|1|1|2|no"}},
    {"Grand Duchess",
     {"Grand Duchess", "Parisienne"},
     {"Grand Duchess|RulesGrandDuchess|2|3|1|yes",
      "Parisienne|RulesParisienne|2|3|1|yes"}},
    {"Capricieuse",
     {"Capricieuse", "Nationale"},
     {"Capricieuse|RulesCapricieuse|2|1|1|yes",
      "Nationale|RulesNationale|2|2|1|yes"}},
    {"Osmosis",
     {"Assimilation", "Osmosis", "Peek"},
     {"Assimilation|RulesAssimilation|1|2|2|no",
      "Osmosis|RulesOsmosis|1|3|2|no",
      "Peek|RulesPeek|1|3|2|no"}},
    {"Colonel",
     {"Colonel", "Uncle Walter’s"},
     {"Colonel|RulesColonel|2|3|1|yes",
      "Uncle Walter’s|RulesUncleWalters|2|3|1|yes"}},
    {"Invasion",
     {"Invasion"},
     {"Invasion|RulesInvasion|1|2|1|no"}},
};

// U+2019 takes three bytes in a literal and becomes a single QChar here, so names are compared as
// decoded text and not as bytes.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Keeps order and repeats as they are, so that a different order in the table or in the catalogue
// shows up as a mismatch.
QStringList ToList(const std::vector<const char*>& names) {
  QStringList list;
  for (const char* name : names) list.append(U(name));
  return list;
}

// Each row is looked up by its display name and its cells are compared with the entry. The loop
// only proves that published games exist in the catalogue; the two counts at the end cover the
// other direction.
TEST(GameCatalogueTest, EveryPublishedRowIsInTheCatalogue) {
  int rows = 0;
  for (const Family& family : kPublished) {
    const QStringList similar = ToList(family.similar);
    for (const char* row : family.rows) {
      ++rows;
      // For example, "Spider Two Suits|RulesSpiderTwoSuits|4|2|1|no" splits into cells 0 to 5 and
      // demands 4 decks, difficulty 2, card size 1 and no autoplay.
      const QStringList cell = U(row).split(QLatin1Char('|'));
      // Adds the row to each failure message of this pass; the numeric checks below would
      // otherwise not tell which game they belong to.
      SCOPED_TRACE(row);
      const CatalogueEntry* entry = GameCatalogue::Find(cell[0]);
      // Must be fatal, since the lines below dereference the pointer. The first missing game thus
      // ends the test, and the remaining rows and the counts go unchecked in that run.
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(GameCatalogue::DisplayName(*entry), cell[0]);
      // Compares the stored accessor through its name, which catches an entry wired to another
      // game's rules without reading any text.
      EXPECT_EQ(U(ResourceText::RulesAccessorName(entry->mRules)), cell[1]);
      // toInt() gives 0 for a cell that is not a number, a value no row uses, so a mistyped cell
      // ends in a mismatch rather than passing unnoticed.
      EXPECT_EQ(entry->mNumDecks, cell[2].toInt());
      EXPECT_EQ(entry->mDifficulty, cell[3].toInt());
      EXPECT_EQ(entry->mCardSize, cell[4].toInt());
      // Only the exact text "yes" stands for true; any other spelling, such as "Yes", counts as
      // no.
      EXPECT_EQ(entry->mUsesAutoplay, cell[5] == "yes");
      EXPECT_EQ(GameCatalogue::SimilarGames(*entry), similar);
    }
  }
  // A game that exists only in the catalogue leaves rows one short of kGameCount, although the
  // loop above passes.
  EXPECT_EQ(rows, GameCatalogue::kGameCount);
  EXPECT_EQ(GameCatalogue::AllNames().size(), GameCatalogue::kGameCount);
}

// The accessor's name is "Rules" and the display name without apostrophes, full stops,
// hyphens and blanks, every word capitalised; the two Klondike deals drop "Deal".
QString AccessorNameFor(const QString& displayName) {
  // "Klondike Deal 3" gives "RulesKlondike3", where the general path would produce
  // "RulesKlondikeDeal3". Only the last character is taken, so this works for single-digit deals.
  if (displayName.startsWith("Klondike Deal ")) return "RulesKlondike" + displayName.right(1);
  QString plain = displayName;
  // The marks are removed rather than turned into blanks, so they do not start a new word:
  // "Baker’s" becomes "Bakers", "Q.C." becomes "QC" and "Forty-Nine" becomes "FortyNine".
  plain.remove(QChar(0x2019)).remove('.').remove('-');
  QString result = "Rules";
  // Only first letters are raised and the rest is kept, since lowering it would turn "FortyNine"
  // into "Fortynine". "Will o’ the Wisp" arrives here as "Will o the Wisp" and leaves as
  // "RulesWillOTheWisp".
  for (const QString& word : plain.split(' ', Qt::SkipEmptyParts))
    result += word.left(1).toUpper() + word.mid(1);
  return result;
}

// Walks the catalogue by index without using kPublished and checks its parts against each other:
// position, name, rules file and similar games. Sets and tallies are collected on the way and
// compared after the loop, once all entries have been seen.
TEST(GameCatalogueTest, NamesRulesFilesAndFamiliesAreConsistent) {
  // A repeated value collapses in a set, so a size below kGameCount after the loop reveals a
  // duplicate.
  QSet<QString> names, folded, files;
  // Tallies from a value to its number of games. operator[] starts a new key at zero, so an
  // unexpected value adds a key of its own and makes the map comparison fail.
  std::map<int, int> difficulty, decks, cardSize, autoplay;
  for (int i = 0; i < GameCatalogue::kGameCount; ++i) {
    const CatalogueEntry& entry = GameCatalogue::EntryAt(i);
    const QString name = GameCatalogue::DisplayName(entry);
    SCOPED_TRACE(name.toStdString());
    // AllNames() has to run in the same order as EntryAt(), not just hold the same names.
    EXPECT_EQ(GameCatalogue::AllNames()[i], name);
    EXPECT_FALSE(name.contains('\'')) << "plain apostrophe";
    names.insert(name);
    folded.insert(name.toCaseFolded());
    const QString file = ResourceText::RulesFileName(entry.mRules);
    // Ties the file name to the display name by the rule above; "St. Helena", for instance, must
    // lead to "RulesStHelena.txt".
    EXPECT_EQ(file, AccessorNameFor(name) + ".txt");
    files.insert(file);
    const QStringList& similar = GameCatalogue::SimilarGames(entry);
    EXPECT_TRUE(similar.contains(name));
    // Each game is in its own list and each listed game must return an equal list. Two lists that
    // share a game are therefore equal, which rules out overlapping families.
    for (const QString& other : similar) {
      const CatalogueEntry* otherEntry = GameCatalogue::Find(other);
      // A listed name that matches no entry leaves the whole test, so the tallies below are not
      // compared in that run.
      ASSERT_NE(otherEntry, nullptr) << other.toStdString();
      EXPECT_EQ(GameCatalogue::SimilarGames(*otherEntry), similar);  // lists partition the games
    }
    ++difficulty[entry.mDifficulty];
    ++decks[entry.mNumDecks];
    ++cardSize[entry.mCardSize];
    // The flag serves as key 0 or 1.
    ++autoplay[entry.mUsesAutoplay];
  }
  EXPECT_EQ(names.size(), GameCatalogue::kGameCount);
  // Names that differ only in case would collapse here; a lookup that ignores case could not tell
  // them apart.
  EXPECT_EQ(folded.size(), GameCatalogue::kGameCount);
  EXPECT_EQ(files.size(), GameCatalogue::kGameCount);
  // Each entry adds one to every tally, so the counts of each map add up to the same number: 85 +
  // 92 + 65 = 242, and 46 + 196 = 242. Moving one game from difficulty 1 to 2 means changing two
  // numbers here and one cell in kPublished.
  EXPECT_EQ(difficulty, (std::map<int, int>{{1, 85}, {2, 92}, {3, 65}}));
  // The single games at 3, 4 and 8 decks are Gateway, Spider Two Suits and Spider One Suit in the
  // table.
  EXPECT_EQ(decks, (std::map<int, int>{{1, 118}, {2, 121}, {3, 1}, {4, 1}, {8, 1}}));
  EXPECT_EQ(cardSize, (std::map<int, int>{{1, 111}, {2, 112}, {3, 19}}));
  EXPECT_EQ(autoplay, (std::map<int, int>{{0, 46}, {1, 196}}));
}

// Some of the names are also the beginning of longer ones: "Emporer" of "Emporer of Germany",
// "Streets" of "Streets and Alleys", "S" of many. A search that accepted the first partial match
// could return the wrong game.
TEST(GameCatalogueTest, LookupIgnoresCaseButMatchesWholeNamesOnly) {
  // The null cases show that input is not repaired: neither the trailing blank of "Klondike " nor
  // the plain apostrophe is adjusted, and "Emperor" differs from the stored spelling "Emporer".
  const struct {
    const char* given;
    const char* found;  // nullptr: no entry
  } cases[] = {
      {"KLONDIKE", "Klondike"},
      {"baker\u2019s dozen", "Baker\u2019s Dozen"},
      {"q.c.", "Q.C."},
      {"Emporer", "Emporer"},
      {"Streets", "Streets"},
      {"S", "S"},
      {"Kings", "Kings"},
      {"Emperor", nullptr},
      {"Baker's Dozen", nullptr},  // plain apostrophe
      {"Klondike ", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const CatalogueEntry* entry = GameCatalogue::Find(U(c.given));
    if (!c.found) {
      EXPECT_EQ(entry, nullptr) << c.given;
    } else {
      ASSERT_NE(entry, nullptr) << c.given;
      // The entry gives back the stored spelling and not the one asked for, so "KLONDIKE" yields
      // "Klondike".
      EXPECT_EQ(GameCatalogue::DisplayName(*entry), U(c.found));
    }
  }
}

// "Frayed Carpet" stands before "Emporer of Germany", so this list is not alphabetical. Sorting
// the stored lists would fail here and in the table test above.
TEST(GameCatalogueTest, WindmillFamilyKeepsItsStoredOrder) {
  EXPECT_EQ(GameCatalogue::SimilarGames(*GameCatalogue::Find("Kingdom")),
            (QStringList{"Corners", "Frayed Carpet", "Emporer of Germany", "Kingdom",
                         "Odd and Even", "Propeller", "Sultan of Turkey", "Windmill"}));
}

// Gives each test an empty resources folder of its own. A rules text is read once and then kept
// for the run, so both the folder and the kept texts have to be replaced around each test.
class GameDetailsTest : public testing::Test {
 protected:
  // The folder is checked first because its path is handed on. If that check fails, the test body
  // is skipped but TearDown() still runs. The reset makes the next accessor call read from the new
  // folder.
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    FolderItem::SetResourcesFolderOverride(mDir.path());
    ResetResourceTextsForTesting();
  }
  // Runs while mDir still exists, as members are destroyed later. Without the reset, a text read
  // from this test's folder would be served to a later test in the process.
  void TearDown() override {
    FolderItem::SetResourcesFolderOverride(QString());
    ResetResourceTextsForTesting();
  }
  // A failed open ends only this helper, and the calling test goes on to its own checks. The file
  // object closes on leaving scope, so the text is written out before the next statement can read
  // it.
  void Write(const QString& name, const QString& text) {
    QFile file(mDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  // Deletes the folder with its contents when the fixture object is destroyed, which is after
  // TearDown().
  QTemporaryDir mDir;
};

// Describes a record for which no name has matched yet. mName and mStats are left out, because a
// fill sets them even for an unknown name.
void ExpectEmptyCatalogueFields(const GameDetailsClass& record) {
  EXPECT_EQ(record.mRules, QString());
  EXPECT_TRUE(record.mSimilarGames.isEmpty());
  EXPECT_EQ(record.mNumDecks, 0);
  EXPECT_EQ(record.mDifficulty, 0);
  EXPECT_EQ(record.mDefaultCardSize, 0);
  EXPECT_FALSE(record.mUsesAutoplay);
}

// The lower-case name separates the two sources of a fill: mName keeps the caller's spelling,
// while the other fields come from the entry, here the row "Napoleon’s
// Square|RulesNapoleonsSquare|2|1|1|yes".
TEST_F(GameDetailsTest, FillStoresTheEntryAndItsRulesText) {
  Write("RulesNapoleonsSquare.txt", "Napoleon\u2019s <b>rules</b>");
  GameDetailsClass record;
  record.SetGameDetails(U("napoleon\u2019s square"));
  EXPECT_EQ(record.mName, U("napoleon\u2019s square"));  // as passed
  EXPECT_EQ(record.mRules, U("Napoleon\u2019s <b>rules</b>"));
  EXPECT_EQ(record.mNumDecks, 2);
  EXPECT_EQ(record.mDifficulty, 1);
  EXPECT_EQ(record.mDefaultCardSize, 1);
  EXPECT_TRUE(record.mUsesAutoplay);
  // Fatal, because index 13 is read next. The family has 19 games, and Napoleon’s Square is the
  // fourteenth.
  ASSERT_EQ(record.mSimilarGames.size(), 19);
  EXPECT_EQ(record.mSimilarGames[13], U("Napoleon\u2019s Square"));
}

// An unknown name leaves the catalogue fields alone instead of clearing them. In a new record they
// stay empty; in a used one they keep the values of the last game that matched.
TEST_F(GameDetailsTest, UnknownNameChangesOnlyNameAndStatistics) {
  for (const char* name : {"No Such Game", ""}) {
    GameDetailsClass record;
    record.SetGameDetails(U(name));
    EXPECT_EQ(record.mName, U(name));
    ExpectEmptyCatalogueFields(record);
  }

  GameDetailsClass record;
  record.SetGameDetails("Accordian");
  // Accordian brings four similar games and Aces Up one, so the single name expected below shows
  // that a fill replaces the list rather than adding to it.
  record.SetGameDetails("Aces Up");
  const QStringList taken = record.mSimilarGames;
  record.SetGameDetails("Emperor");
  EXPECT_EQ(record.mName, "Emperor");
  EXPECT_EQ(record.mSimilarGames, QStringList{"Aces Up"});
  // These are still the values of the row for Aces Up, 1|3|3|no.
  EXPECT_EQ(record.mNumDecks, 1);
  EXPECT_EQ(record.mDifficulty, 3);
  EXPECT_EQ(record.mDefaultCardSize, 3);
  EXPECT_FALSE(record.mUsesAutoplay);

  record.SetGameDetails("Forty Thieves");
  EXPECT_EQ(taken, QStringList{"Aces Up"});  // an earlier copy never changes
  EXPECT_EQ(record.mSimilarGames.size(), 19);
}

// 0 is the difficulty of a record that never matched a game, and 4 is the first value above the
// range. Both, like -1, give an empty word instead of an error.
TEST(GameDetailsDifficultyTest, WordForEachDifficulty) {
  const struct {
    int difficulty;
    const char* word;
  } cases[] = {{1, "Hard"}, {2, "Harder"}, {3, "Hardest"}, {0, ""}, {4, ""}, {-1, ""}};
  for (const auto& c : cases) {
    GameDetailsClass record;
    record.mDifficulty = c.difficulty;
    EXPECT_EQ(record.GetDifficultyAsString(), c.word) << c.difficulty;
  }
}

}  // namespace

namespace {

// Supplies a preferences database in a file of its own, through the global from which fills take
// their statistics. The resources folder is not redirected here, so these tests make no check on
// mRules.
class GameDetailsStatsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    // Has to happen before the first fill, since a fill without a database gives zero statistics.
    gPrefsDatabase = std::make_unique<PrefsDatabaseClass>(mDir.filePath("test.prefs"));
    ASSERT_TRUE(gPrefsDatabase->IsOpen());
  }
  // Destroys the database object while its folder still exists and leaves the global null, which
  // GameDetailsNoDatabaseTest requires.
  void TearDown() override { gPrefsDatabase.reset(); }
  QTemporaryDir mDir;
};

// Statistics follow the passed name alone and do not need a catalogue match. Each fill hands out a
// separate object, so whoever holds an earlier one is not affected by later fills.
TEST_F(GameDetailsStatsTest, EveryFillReadsANewStatisticsRecordForTheNameAsPassed) {
  // The non-zero values tell a record that was really read from the all-zero default.
  StatClass stored;
  stored.mTotal = 7;
  stored.mWins = 3;
  gPrefsDatabase->SetStats("Golf", stored);
  gPrefsDatabase->SetStats("Not A Game", stored);

  GameDetailsClass record;
  record.SetGameDetails("Golf");
  ASSERT_NE(record.mStats, nullptr);
  EXPECT_EQ(*record.mStats, stored);
  // Shared ownership keeps the first object alive after the record moves on. If a fill overwrote
  // it in place, this pointer would show Yukon's zeros below.
  const std::shared_ptr<StatClass> earlier = record.mStats;

  record.SetGameDetails("Yukon");  // no row: all zero
  EXPECT_EQ(*record.mStats, StatClass());
  EXPECT_EQ(*earlier, stored);

  record.SetGameDetails("Not A Game");  // looked up although no entry matches
  EXPECT_EQ(*record.mStats, stored);
  EXPECT_EQ(record.mDifficulty, 2);  // still Yukon's
}

// A missing database does not stop the fill: a statistics object is still there, holding zeros,
// and catalogue fields such as Golf's single deck are set all the same.
TEST(GameDetailsNoDatabaseTest, FillWithoutDatabaseGivesZeroStatistics) {
  // Fatal, because with a database left open by an earlier test the checks below would prove
  // nothing about this case.
  ASSERT_EQ(gPrefsDatabase, nullptr);
  GameDetailsClass record;
  record.SetGameDetails("Golf");
  ASSERT_NE(record.mStats, nullptr);
  EXPECT_EQ(*record.mStats, StatClass());
  EXPECT_EQ(record.mNumDecks, 1);
}

}  // namespace
