/*
 * Holds one constant table with a row per game and answers lookups on it by name, by position and
 * by family. The rows are plain data and the functions that give rules texts are stored here but
 * not called, so a reader such as GameDetailsClass calls mRules itself. The first call that needs
 * names builds a single index from the rows, and later calls share it. Find goes from a name to a
 * row, and SimilarGames goes from that row to its family's list. Row position ties it together:
 * position i means the same game in the table, in AllNames and in EntryAt.
 */
#include "catalogue/GameCatalogue.h"

#include <QHash>
#include <vector>

#include "resources/ResourceTexts.h"

namespace {

// Family by family; within a family the rows follow the family's similar-games list, so
// that list is the family's names in table order.
const CatalogueEntry kEntries[] = {
    // Klondike
    {"Gargantua", ResourceText::RulesGargantua, 2, 1, 1, true, 0},
    {"Harp", ResourceText::RulesHarp, 2, 2, 1, true, 0},
    {"Klondike", ResourceText::RulesKlondike, 1, 3, 3, true, 0},
    {"Klondike Deal 1", ResourceText::RulesKlondike1, 1, 1, 3, true, 0},
    {"Klondike Deal 3", ResourceText::RulesKlondike3, 1, 2, 3, true, 0},
    {"Somerset", ResourceText::RulesSomerset, 1, 2, 1, true, 0},
    {"Steps", ResourceText::RulesSteps, 2, 2, 2, true, 0},
    {"Thumb and Pouch", ResourceText::RulesThumbAndPouch, 1, 1, 3, true, 0},
    {"Triangle", ResourceText::RulesTriangle, 2, 2, 2, true, 0},
    {"Whitehead", ResourceText::RulesWhitehead, 1, 3, 2, true, 0},
    // Free Cell
    {"Baker’s Eleven", ResourceText::RulesBakersEleven, 1, 1, 1, true, 1},
    {"Baker’s Game", ResourceText::RulesBakersGame, 1, 3, 2, true, 1},
    {"Buffalo Bill", ResourceText::RulesBuffaloBill, 2, 1, 1, true, 1},
    {"Eight Off", ResourceText::RulesEightOff, 1, 1, 2, true, 1},
    {"Free Cell", ResourceText::RulesFreeCell, 1, 1, 2, true, 1},
    {"Honeybees", ResourceText::RulesHoneybees, 1, 2, 1, true, 1},
    {"Little Billee", ResourceText::RulesLittleBillee, 2, 1, 1, true, 1},
    {"Penguin", ResourceText::RulesPenguin, 1, 1, 1, true, 1},
    {"Prison", ResourceText::RulesPrison, 1, 1, 1, true, 1},
    {"Stacker", ResourceText::RulesStacker, 1, 1, 2, true, 1},
    {"Stalactites", ResourceText::RulesStalactites, 1, 1, 2, true, 1},
    // Spider
    {"Black Widow", ResourceText::RulesBlackWidow, 2, 1, 1, false, 2},
    {"Creepy Crawly", ResourceText::RulesCreepyCrawly, 1, 2, 2, false, 2},
    {"Curds and Whey", ResourceText::RulesCurdsAndWhey, 1, 2, 1, false, 2},
    {"Mrs. Mop", ResourceText::RulesMrsMop, 2, 2, 1, false, 2},
    {"Scorpion", ResourceText::RulesScorpion, 1, 3, 2, false, 2},
    {"Simple Simon", ResourceText::RulesSimpleSimon, 1, 1, 1, false, 2},
    {"Spider", ResourceText::RulesSpider, 2, 2, 1, false, 2},
    {"Spider One Suit", ResourceText::RulesSpiderOneSuit, 8, 1, 1, false, 2},
    {"Spider Two Suits", ResourceText::RulesSpiderTwoSuits, 4, 2, 1, false, 2},
    {"Spiderette", ResourceText::RulesSpiderette, 1, 3, 2, false, 2},
    {"Tarantula", ResourceText::RulesTarantula, 2, 2, 1, false, 2},
    {"Will o’ the Wisp", ResourceText::RulesWillOTheWisp, 1, 2, 2, false, 2},
    // Canfield
    {"American Toad", ResourceText::RulesAmericanToad, 2, 1, 2, true, 3},
    {"Canfield", ResourceText::RulesCanfield, 1, 3, 3, true, 3},
    {"Chameleon", ResourceText::RulesChameleon, 1, 3, 3, true, 3},
    {"Duchess", ResourceText::RulesDuchess, 1, 3, 2, true, 3},
    {"Gate", ResourceText::RulesGate, 1, 1, 1, true, 3},
    {"Rainbow", ResourceText::RulesRainbow, 1, 3, 3, true, 3},
    {"Seven Devils", ResourceText::RulesSevenDevils, 2, 3, 2, true, 3},
    {"Storehouse", ResourceText::RulesStorehouse, 1, 2, 3, true, 3},
    {"Superior Canfield", ResourceText::RulesSuperiorCanfield, 1, 2, 2, true, 3},
    {"The Plot", ResourceText::RulesThePlot, 2, 1, 2, true, 3},
    {"Variegated Canfield", ResourceText::RulesVariegatedCanfield, 2, 3, 2, true, 3},
    // Forty Thieves
    {"Bismarck", ResourceText::RulesBismarck, 2, 1, 1, true, 4},
    {"Blind Patience", ResourceText::RulesBlindPatience, 2, 3, 1, true, 4},
    {"Blockade", ResourceText::RulesBlockade, 2, 1, 1, true, 4},
    {"Club", ResourceText::RulesClub, 2, 2, 1, true, 4},
    {"Deauville", ResourceText::RulesDeauville, 2, 3, 1, true, 4},
    {"Dieppe", ResourceText::RulesDieppe, 2, 1, 2, true, 4},
    {"Emporer", ResourceText::RulesEmporer, 2, 2, 1, true, 4},
    {"Forty Thieves", ResourceText::RulesFortyThieves, 2, 3, 1, true, 4},
    {"Indian", ResourceText::RulesIndian, 2, 1, 1, true, 4},
    {"Josephine", ResourceText::RulesJosephine, 2, 2, 1, true, 4},
    {"Lucas", ResourceText::RulesLucas, 2, 2, 1, true, 4},
    {"Maria", ResourceText::RulesMaria, 2, 2, 1, true, 4},
    {"Midshipman", ResourceText::RulesMidshipman, 2, 3, 1, true, 4},
    {"Napoleon’s Square", ResourceText::RulesNapoleonsSquare, 2, 1, 1, true, 4},
    {"Number Ten", ResourceText::RulesNumberTen, 2, 3, 1, true, 4},
    {"Quadruple Line", ResourceText::RulesQuadrupleLine, 2, 2, 1, true, 4},
    {"Rank and File", ResourceText::RulesRankAndFile, 2, 3, 1, true, 4},
    {"Red and Black", ResourceText::RulesRedAndBlack, 2, 1, 1, true, 4},
    {"Streets", ResourceText::RulesStreets, 2, 2, 1, true, 4},
    // Yukon
    {"Russian Revolver", ResourceText::RulesRussianRevolver, 1, 1, 2, true, 5},
    {"Russian Solitaire", ResourceText::RulesRussianSolitaire, 1, 3, 2, true, 5},
    {"Yukon", ResourceText::RulesYukon, 1, 2, 2, true, 5},
    // Pyramid
    {"Baroness", ResourceText::RulesBaroness, 1, 2, 3, false, 6},
    {"Exit", ResourceText::RulesExit, 1, 1, 2, false, 6},
    {"Fifteens", ResourceText::RulesFifteens, 1, 2, 2, false, 6},
    {"Fourteen Out", ResourceText::RulesFourteenOut, 1, 1, 2, false, 6},
    {"Juvenile", ResourceText::RulesJuvenile, 2, 1, 1, false, 6},
    {"Pyramid", ResourceText::RulesPyramid, 1, 3, 2, false, 6},
    {"Triple Alliance", ResourceText::RulesTripleAlliance, 2, 2, 1, false, 6},
    {"Triplets", ResourceText::RulesTriplets, 1, 1, 1, false, 6},
    {"Ziggurat", ResourceText::RulesZiggurat, 1, 2, 2, false, 6},
    // Golf
    {"Ambrose", ResourceText::RulesAmbrose, 1, 3, 2, false, 7},
    {"Black Hole", ResourceText::RulesBlackHole, 1, 1, 2, false, 7},
    {"Double or Quits", ResourceText::RulesDoubleOrQuits, 1, 3, 3, false, 7},
    {"Golf", ResourceText::RulesGolf, 1, 3, 3, false, 7},
    {"King’s Way", ResourceText::RulesKingsWay, 2, 2, 2, false, 7},
    {"Mini Golf", ResourceText::RulesMiniGolf, 1, 2, 3, false, 7},
    {"Provisional", ResourceText::RulesProvisional, 1, 1, 3, false, 7},
    {"Striptease", ResourceText::RulesStriptease, 1, 3, 2, false, 7},
    {"Triple Mulligan", ResourceText::RulesTripleMulligan, 1, 3, 1, false, 7},
    // Fan
    {"Cromwell", ResourceText::RulesCromwell, 2, 1, 1, true, 8},
    {"Demon Fan", ResourceText::RulesDemonFan, 1, 1, 1, true, 8},
    {"Fan", ResourceText::RulesFan, 1, 2, 1, true, 8},
    {"House on the Hill", ResourceText::RulesHouseOnTheHill, 2, 1, 1, true, 8},
    {"Intelligence", ResourceText::RulesIntelligence, 2, 2, 1, true, 8},
    {"La Belle Lucie", ResourceText::RulesLaBelleLucie, 1, 3, 1, true, 8},
    {"Scotch Patience", ResourceText::RulesScotchPatience, 1, 1, 1, true, 8},
    {"Shamrocks", ResourceText::RulesShamrocks, 1, 2, 1, true, 8},
    {"Super Flower Garden", ResourceText::RulesSuperFlowerGarden, 1, 2, 1, true, 8},
    {"Trefoil", ResourceText::RulesTrefoil, 1, 3, 1, true, 8},
    // Beleaguered Castle
    {"Beleaguered Castle", ResourceText::RulesBeleagueredCastle, 1, 2, 2, true, 9},
    {"Chessboard", ResourceText::RulesChessboard, 1, 2, 1, true, 9},
    {"Citadel", ResourceText::RulesCitadel, 1, 2, 2, true, 9},
    {"Diplomat", ResourceText::RulesDiplomat, 2, 1, 1, true, 9},
    {"Fortress", ResourceText::RulesFortress, 1, 3, 1, true, 9},
    {"Kings", ResourceText::RulesKings, 2, 1, 1, true, 9},
    {"Streets and Alleys", ResourceText::RulesStreetsAndAlleys, 1, 2, 2, true, 9},
    // Baker's Dozen
    {"Baker’s Dozen", ResourceText::RulesBakersDozen, 1, 1, 1, true, 10},
    {"Bisley", ResourceText::RulesBisley, 1, 1, 1, true, 10},
    {"Canister", ResourceText::RulesCanister, 1, 2, 2, true, 10},
    {"Castles in Spain", ResourceText::RulesCastlesInSpain, 1, 1, 1, true, 10},
    {"Cruel", ResourceText::RulesCruel, 1, 2, 1, true, 10},
    {"Good Measure", ResourceText::RulesGoodMeasure, 1, 1, 1, true, 10},
    {"Martha", ResourceText::RulesMartha, 1, 1, 1, true, 10},
    {"Perseverance", ResourceText::RulesPerseverance, 1, 1, 1, true, 10},
    {"Royal Family", ResourceText::RulesRoyalFamily, 1, 1, 1, true, 10},
    {"Spanish Patience", ResourceText::RulesSpanishPatience, 1, 1, 1, true, 10},
    {"The Indefatigable", ResourceText::RulesTheIndefatigable, 1, 2, 1, true, 10},
    // Calculation
    {"Alternate", ResourceText::RulesAlternate, 1, 1, 2, true, 11},
    {"Calculation", ResourceText::RulesCalculation, 1, 2, 2, true, 11},
    {"Colors", ResourceText::RulesColors, 1, 2, 2, true, 11},
    {"Divorce", ResourceText::RulesDivorce, 1, 2, 2, true, 11},
    {"Fanny", ResourceText::RulesFanny, 2, 2, 2, true, 11},
    {"Fly", ResourceText::RulesFly, 2, 2, 2, true, 11},
    {"Frog", ResourceText::RulesFrog, 2, 2, 2, true, 11},
    {"Lady Betty", ResourceText::RulesLadyBetty, 1, 3, 2, true, 11},
    {"Missing Link", ResourceText::RulesMissingLink, 1, 1, 2, true, 11},
    {"Puss in Corner", ResourceText::RulesPussInCorner, 1, 2, 3, true, 11},
    {"S", ResourceText::RulesS, 2, 3, 1, true, 11},
    {"Shifting", ResourceText::RulesShifting, 1, 2, 2, true, 11},
    {"Sir Tommy", ResourceText::RulesSirTommy, 1, 3, 2, true, 11},
    {"Strategy", ResourceText::RulesStrategy, 1, 1, 2, true, 11},
    // Fifty
    {"Alhambra", ResourceText::RulesAlhambra, 2, 3, 2, true, 12},
    {"Box Kite", ResourceText::RulesBoxKite, 2, 2, 2, true, 12},
    {"British Square", ResourceText::RulesBritishSquare, 2, 1, 2, true, 12},
    {"Fifty", ResourceText::RulesFifty, 2, 3, 2, true, 12},
    {"Gateway", ResourceText::RulesGateway, 3, 3, 1, true, 12},
    {"Louis", ResourceText::RulesLouis, 2, 3, 2, true, 12},
    {"St. Helena", ResourceText::RulesStHelena, 2, 1, 2, true, 12},
    {"The Reserves", ResourceText::RulesTheReserves, 2, 3, 2, true, 12},
    {"Washington’s Favorite", ResourceText::RulesWashingtonsFavorite, 2, 1, 2, true, 12},
    {"Wheatsheaf", ResourceText::RulesWheatsheaf, 2, 3, 2, true, 12},
    // Thirty-Six
    {"Alternation", ResourceText::RulesAlternation, 2, 3, 2, true, 13},
    {"Askew", ResourceText::RulesAskew, 1, 2, 2, true, 13},
    {"Blind Alleys", ResourceText::RulesBlindAlleys, 1, 2, 2, true, 13},
    {"Double Rail", ResourceText::RulesDoubleRail, 2, 2, 2, true, 13},
    {"Following", ResourceText::RulesFollowing, 1, 1, 2, true, 13},
    {"Forty-Nine", ResourceText::RulesFortyNine, 2, 2, 2, true, 13},
    {"Pas Seul", ResourceText::RulesPasSeul, 1, 1, 2, true, 13},
    {"President’s Cabinet", ResourceText::RulesPresidentsCabinet, 2, 3, 2, true, 13},
    {"Q.C.", ResourceText::RulesQC, 2, 3, 2, true, 13},
    {"Single Rail", ResourceText::RulesSingleRail, 1, 1, 2, true, 13},
    {"Six by Six", ResourceText::RulesSixBySix, 1, 3, 2, true, 13},
    {"Snake", ResourceText::RulesSnake, 2, 2, 2, true, 13},
    {"Squadron", ResourceText::RulesSquadron, 2, 1, 1, true, 13},
    {"Thirty-Six", ResourceText::RulesThirtySix, 1, 2, 2, true, 13},
    {"Westcliff", ResourceText::RulesWestcliff, 1, 1, 1, true, 13},
    // Eight Away
    {"Eight Away", ResourceText::RulesEightAway, 2, 2, 1, true, 14},
    {"Faerie Queen", ResourceText::RulesFaerieQueen, 2, 1, 1, true, 14},
    {"Intrigue", ResourceText::RulesIntrigue, 2, 1, 1, true, 14},
    {"King and Queen", ResourceText::RulesKingAndQueen, 2, 1, 1, true, 14},
    {"Laggard Lady", ResourceText::RulesLaggardLady, 2, 2, 1, true, 14},
    {"Picture Gallery", ResourceText::RulesPictureGallery, 2, 2, 1, true, 14},
    {"Royal Patience", ResourceText::RulesRoyalPatience, 2, 2, 1, true, 14},
    {"Salic Law", ResourceText::RulesSalicLaw, 2, 2, 1, true, 14},
    {"Xerxes", ResourceText::RulesXerxes, 2, 1, 2, true, 14},
    {"Zingara", ResourceText::RulesZingara, 2, 1, 2, true, 14},
    // Busy Aces
    {"Busy Aces", ResourceText::RulesBusyAces, 2, 2, 2, true, 15},
    {"Congress", ResourceText::RulesCongress, 2, 3, 2, true, 15},
    {"Courtyard", ResourceText::RulesCourtyard, 2, 2, 2, true, 15},
    {"Deuces", ResourceText::RulesDeuces, 2, 2, 2, true, 15},
    {"Fortune’s Favor", ResourceText::RulesFortunesFavor, 1, 1, 3, true, 15},
    {"Simplicity", ResourceText::RulesSimplicity, 1, 1, 3, true, 15},
    {"Square", ResourceText::RulesSquare, 2, 2, 2, true, 15},
    {"The Spark", ResourceText::RulesTheSpark, 2, 3, 2, true, 15},
    // General's Patience
    {"Blondes and Brunettes", ResourceText::RulesBlondesAndBrunettes, 2, 2, 2, true, 16},
    {"Falling Star", ResourceText::RulesFallingStar, 2, 2, 2, true, 16},
    {"General’s Patience", ResourceText::RulesGeneralsPatience, 2, 3, 2, true, 16},
    {"General’s Retreat", ResourceText::RulesGeneralsRetreat, 2, 2, 2, true, 16},
    {"Step Up", ResourceText::RulesStepUp, 2, 1, 1, true, 16},
    {"Terrace", ResourceText::RulesTerrace, 2, 2, 2, true, 16},
    {"Wood", ResourceText::RulesWood, 2, 2, 2, true, 16},
    // Windmill
    {"Corners", ResourceText::RulesCorners, 1, 1, 2, true, 17},
    {"Frayed Carpet", ResourceText::RulesFrayedCarpet, 1, 2, 2, true, 17},
    {"Emporer of Germany", ResourceText::RulesEmporerOfGermany, 1, 1, 2, true, 17},
    {"Kingdom", ResourceText::RulesKingdom, 2, 1, 2, true, 17},
    {"Odd and Even", ResourceText::RulesOddAndEven, 2, 2, 2, true, 17},
    {"Propeller", ResourceText::RulesPropeller, 1, 3, 1, true, 17},
    {"Sultan of Turkey", ResourceText::RulesSultanOfTurkey, 2, 1, 2, true, 17},
    {"Windmill", ResourceText::RulesWindmill, 2, 3, 1, true, 17},
    // Colorado
    {"Colorado", ResourceText::RulesColorado, 2, 1, 1, true, 18},
    {"Double Line", ResourceText::RulesDoubleLine, 2, 2, 1, true, 18},
    {"Grandfather’s Patience", ResourceText::RulesGrandfathersPatience, 2, 1, 1, true, 18},
    {"Grandmother’s Patience", ResourceText::RulesGrandmothersPatience, 2, 1, 1, true, 18},
    {"Royal Rendezvous", ResourceText::RulesRoyalRendezvous, 2, 1, 2, true, 18},
    {"Sly Fox", ResourceText::RulesSlyFox, 2, 1, 1, true, 18},
    {"Twenty", ResourceText::RulesTwenty, 2, 3, 2, true, 18},
    // Agnes Bernauer
    {"Agnes Bernauer", ResourceText::RulesAgnesBernauer, 1, 2, 1, true, 19},
    {"Batsford", ResourceText::RulesBatsford, 2, 3, 1, true, 19},
    {"Batsford Triangle", ResourceText::RulesBatsfordTriangle, 2, 2, 1, true, 19},
    {"King Albert", ResourceText::RulesKingAlbert, 1, 1, 1, true, 19},
    {"Miss Milligan", ResourceText::RulesMissMilligan, 2, 3, 2, true, 19},
    {"Raglan", ResourceText::RulesRaglan, 1, 2, 1, true, 19},
    // Agnes Sorel
    {"Agnes Sorel", ResourceText::RulesAgnesSorel, 1, 3, 2, true, 20},
    {"Carlton", ResourceText::RulesCarlton, 2, 3, 2, true, 20},
    {"Cone", ResourceText::RulesCone, 2, 1, 2, true, 20},
    {"Easthaven", ResourceText::RulesEasthaven, 1, 2, 3, true, 20},
    {"Giant", ResourceText::RulesGiant, 2, 2, 2, true, 20},
    {"Milligan Harp", ResourceText::RulesMilliganHarp, 2, 3, 2, true, 20},
    {"Old Carlton", ResourceText::RulesOldCarlton, 2, 1, 2, true, 20},
    // Corona
    {"Corona", ResourceText::RulesCorona, 2, 3, 1, true, 21},
    {"Limited", ResourceText::RulesLimited, 2, 2, 1, true, 21},
    {"Quadrangle", ResourceText::RulesQuadrangle, 2, 3, 1, true, 21},
    {"Triple Line", ResourceText::RulesTripleLine, 2, 2, 1, true, 21},
    // Bouquet
    {"Bouquet", ResourceText::RulesBouquet, 1, 2, 2, true, 22},
    {"Brigade", ResourceText::RulesBrigade, 1, 1, 2, true, 22},
    {"Stonewall", ResourceText::RulesStonewall, 1, 3, 2, true, 22},
    // Gaps
    {"Gaps", ResourceText::RulesGaps, 1, 3, 1, false, 23},
    {"House of Commons", ResourceText::RulesHouseOfCommons, 1, 2, 1, false, 23},
    // Bristol
    {"Bristol", ResourceText::RulesBristol, 1, 2, 2, true, 24},
    {"New York", ResourceText::RulesNewYork, 2, 1, 2, true, 24},
    {"Unlucky Thirteen", ResourceText::RulesUnluckyThirteen, 2, 1, 1, true, 24},
    // Accordian
    {"Accordian", ResourceText::RulesAccordian, 1, 3, 1, false, 25},
    {"Double Jump", ResourceText::RulesDoubleJump, 1, 3, 1, false, 25},
    {"Even Up", ResourceText::RulesEvenUp, 1, 2, 1, false, 25},
    {"Royal Marriage", ResourceText::RulesRoyalMarriage, 1, 1, 1, false, 25},
    // Aces Up
    {"Aces Up", ResourceText::RulesAcesUp, 1, 3, 3, false, 26},
    // Monte Carlo
    {"Doublets", ResourceText::RulesDoublets, 1, 2, 3, false, 27},
    {"Monte Carlo", ResourceText::RulesMonteCarlo, 1, 2, 1, false, 27},
    {"Nestor", ResourceText::RulesNestor, 1, 2, 2, false, 27},
    {"Vertical", ResourceText::RulesVertical, 1, 1, 2, false, 27},
    // Royal Parade
    {"Royal Parade", ResourceText::RulesRoyalParade, 2, 2, 1, true, 28},
    {"Virginia Reel", ResourceText::RulesVirginiaReel, 2, 2, 1, true, 28},
    // Lady of the Manor
    {"Lady of the Manor", ResourceText::RulesLadyOfTheManor, 2, 2, 1, true, 29},
    // Capuchin
    {"Capuchin", ResourceText::RulesCapuchin, 2, 1, 2, true, 30},
    {"German Patience", ResourceText::RulesGermanPatience, 2, 3, 2, true, 30},
    {"Interregnum", ResourceText::RulesInterregnum, 2, 1, 2, true, 30},
    // Fission
    {"Fission", ResourceText::RulesFission, 1, 1, 2, false, 31},
    // Grand Duchess
    {"Grand Duchess", ResourceText::RulesGrandDuchess, 2, 3, 1, true, 32},
    {"Parisienne", ResourceText::RulesParisienne, 2, 3, 1, true, 32},
    // Capricieuse
    {"Capricieuse", ResourceText::RulesCapricieuse, 2, 1, 1, true, 33},
    {"Nationale", ResourceText::RulesNationale, 2, 2, 1, true, 33},
    // Osmosis
    {"Assimilation", ResourceText::RulesAssimilation, 1, 2, 2, false, 34},
    {"Osmosis", ResourceText::RulesOsmosis, 1, 3, 2, false, 34},
    {"Peek", ResourceText::RulesPeek, 1, 3, 2, false, 34},
    // Colonel
    {"Colonel", ResourceText::RulesColonel, 2, 3, 1, true, 35},
    {"Uncle Walter’s", ResourceText::RulesUncleWalters, 2, 3, 1, true, 35},
    // Invasion
    {"Invasion", ResourceText::RulesInvasion, 1, 2, 1, false, 36},
};

// The table states no size, so the compiler counts the rows and this line compares that count with
// the constant in the header. Adding or removing a game therefore means changing kGameCount too,
// or the build stops. The index loop runs to kGameCount, so equality keeps it inside the array and
// lets it reach the last row. The values inside a row are not checked: the small numbers are
// matched to fields by position, so {8, 1, 1} for Spider One Suit reads as 8 decks, difficulty 1,
// card size 1, and swapped columns would still compile.
static_assert(std::size(kEntries) == GameCatalogue::kGameCount);

// Three views of the same rows, made together in one pass and not changed afterwards. Because
// nothing is added later, references to the lists can be handed out without a copy and do not move
// under the caller.
struct Index {
  // Names in table order, so the name at position i belongs to kEntries[i].
  QStringList names;
  // Indexed by mFamily, which runs from 0 to 36 in the table and so gives 37 lists. A game's own
  // name is in its list, and a family of one game, such as Aces Up, has a list of one.
  std::vector<QStringList> families;
  // Maps a folded name to a row position, not to a pointer or a copy of the row. "klondike" leads
  // to 2, since Gargantua and Harp come before it. Keys must be made with Folded, both here and on
  // lookup.
  QHash<QString, int> byFoldedName;
};

// The one rule for when two names count as equal. Case folding is Unicode's form for comparing
// without regard to case, so "FREE CELL" and "Free Cell" give the same key. It evens out letter
// case and nothing else: spaces, full stops and apostrophes must match, so "Baker's Game" typed
// with a straight apostrophe does not find the row that has U+2019. A change here reaches the
// stored keys and the lookups together.
QString Folded(const QString& name) { return name.toCaseFolded(); }

// Gives the shared index, building it on the first call. Building it here and not as a global
// variable means that the start-up code of another source file can already ask for names, whatever
// order the files are initialised in. The reference stays valid until static objects are destroyed
// at program exit, so it should not be used from destructors that run later than that.
const Index& TheIndex() {
  // The language lets one thread run this initialiser while others that arrive wait for it, so no
  // lock is needed, and after that the const index is only read. If the build throws, for instance
  // for lack of memory, the variable counts as not initialised and the next call tries again.
  static const Index index = [] {
    Index built;
    // Walking the rows from first to last is what gives the name list its catalogue order and each
    // family list its stored order. The rows are not strictly alphabetical (Frayed Carpet stands
    // before Emporer of Germany), so sorting here would change what callers get.
    for (int i = 0; i < GameCatalogue::kGameCount; ++i) {
      const CatalogueEntry& entry = kEntries[i];
      // Decoded once and used for all three views. QString shares its character data between
      // copies, so the name list and the family list do not each hold their own text.
      const QString name = QString::fromUtf8(entry.mDisplayName);
      built.names.append(name);
      // Grows the outer vector when a family number is met for the first time. At the first Free
      // Cell row the size is 1 and mFamily is 1, so 1 <= 1 holds and the vector grows to 2; the
      // next ten rows find 1 < 2 and leave it alone. Families need not come in rising order, but a
      // skipped number would leave an empty list. The number must not be negative: the cast would
      // turn it into a huge value and the index below would fall outside the vector.
      if (built.families.size() <= size_t(entry.mFamily)) built.families.resize(entry.mFamily + 1);
      // The family comes from the row's number alone; the headings in the table play no part. A
      // row placed under another heading would still join the list of its own number, at the point
      // where the loop meets it.
      built.families[entry.mFamily].append(name);
      // Display names must stay distinct after folding. QHash::insert replaces the value of an
      // existing key, so of two rows with equal folded names Find would reach only the later one,
      // while the name list would still show both.
      built.byFoldedName.insert(Folded(name), i);
    }
    return built;
  }();
  return index;
}

}  // namespace

namespace GameCatalogue {

// Returns the shared list itself, not a copy. Its order is what lets a caller use a position in
// this list as the argument of EntryAt. A caller who wants to sort or filter must copy it first;
// that is cheap, as Qt duplicates the list only when the copy is changed.
const QStringList& AllNames() { return TheIndex().names; }

// Folds the name in the same way as the stored keys and looks it up in the hash, so the cost does
// not grow with the number of rows. The pointer leads into the constant table: the caller does not
// own it, must not delete it, and may keep it. A name that is no game's is a normal case, so
// callers test for nullptr, as SetCatalogueDetails does before it reads a field.
const CatalogueEntry* Find(const QString& name) {
  const Index& index = TheIndex();
  const auto found = index.byFoldedName.constFind(Folded(name));
  // The end test has to come first, because the iterator of a missed lookup has no value to read.
  // For a hit the stored position picks the row: "SPIDER" folds to the key of row 27 and gives
  // &kEntries[27].
  return found == index.byFoldedName.constEnd() ? nullptr : &kEntries[found.value()];
}

// Reads the table directly and does not need the index. The position is not checked here, so the
// caller must keep it within 0 to 241; -1 or kGameCount would read outside the array. A loop over
// all games should run while i < kGameCount.
const CatalogueEntry& EntryAt(int index) { return kEntries[index]; }

// Makes a new QString on each call, with the same text that AllNames holds for this row. Decoding
// as UTF-8 matters for names such as King’s Way, where the apostrophe takes three bytes in the
// table and has to become one character. Find accepts the result and leads back to the same row.
QString DisplayName(const CatalogueEntry& entry) { return QString::fromUtf8(entry.mDisplayName); }

// Works from the entry's family number only, so every game of a family gets the same list object:
// Assimilation, Osmosis and Peek each return those three names in that order. The game asked about
// is not taken out, so a caller who wants only the others must skip it. The entry should be one
// from this table, got through Find or EntryAt.
const QStringList& SimilarGames(const CatalogueEntry& entry) {
  // The vector's index operator does not check its range. It holds here because the index has made
  // a list for each family number found in the table; an entry built by hand with a number above
  // 36 would have none.
  return TheIndex().families[entry.mFamily];
}

}  // namespace GameCatalogue
