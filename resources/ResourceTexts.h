#pragma once
#include <QString>

// Texts shipped in the resources folder, each read at most once per run.
//
// The first call for a file name settles it for the rest of the run: the text is kept
// when the file could be read, otherwise the empty text is kept and the file is never
// tried again (not even once it appears). The flag is set before the file is touched, so
// an exception on the way (no executable folder, say) also leaves the empty text behind.
// Called on the event thread only.
QString LoadResourceText(const QString& fileName);

// Tests only: forget every kept text and flag.
void ResetResourceTextsForTesting();

// Every game's rules text accessor, one per game: RulesKlondike() reads
// "RulesKlondike.txt" through LoadResourceText.
#define DL_RULES_TEXT_ACCESSORS(X) \
  X(RulesAccordian) \
  X(RulesAcesUp) \
  X(RulesAgnesBernauer) \
  X(RulesAgnesSorel) \
  X(RulesAlhambra) \
  X(RulesAlternate) \
  X(RulesAlternation) \
  X(RulesAmbrose) \
  X(RulesAmericanToad) \
  X(RulesAskew) \
  X(RulesAssimilation) \
  X(RulesBakersDozen) \
  X(RulesBakersEleven) \
  X(RulesBakersGame) \
  X(RulesBaroness) \
  X(RulesBatsford) \
  X(RulesBatsfordTriangle) \
  X(RulesBeleagueredCastle) \
  X(RulesBisley) \
  X(RulesBismarck) \
  X(RulesBlackHole) \
  X(RulesBlackWidow) \
  X(RulesBlindAlleys) \
  X(RulesBlindPatience) \
  X(RulesBlockade) \
  X(RulesBlondesAndBrunettes) \
  X(RulesBouquet) \
  X(RulesBoxKite) \
  X(RulesBrigade) \
  X(RulesBristol) \
  X(RulesBritishSquare) \
  X(RulesBuffaloBill) \
  X(RulesBusyAces) \
  X(RulesCalculation) \
  X(RulesCanfield) \
  X(RulesCanister) \
  X(RulesCapricieuse) \
  X(RulesCapuchin) \
  X(RulesCarlton) \
  X(RulesCastlesInSpain) \
  X(RulesChameleon) \
  X(RulesChessboard) \
  X(RulesCitadel) \
  X(RulesClub) \
  X(RulesColonel) \
  X(RulesColorado) \
  X(RulesColors) \
  X(RulesCone) \
  X(RulesCongress) \
  X(RulesCorners) \
  X(RulesCorona) \
  X(RulesCourtyard) \
  X(RulesCreepyCrawly) \
  X(RulesCromwell) \
  X(RulesCruel) \
  X(RulesCurdsAndWhey) \
  X(RulesDeauville) \
  X(RulesDemonFan) \
  X(RulesDeuces) \
  X(RulesDieppe) \
  X(RulesDiplomat) \
  X(RulesDivorce) \
  X(RulesDoubleJump) \
  X(RulesDoubleLine) \
  X(RulesDoubleOrQuits) \
  X(RulesDoubleRail) \
  X(RulesDoublets) \
  X(RulesDuchess) \
  X(RulesEasthaven) \
  X(RulesEightAway) \
  X(RulesEightOff) \
  X(RulesEmporer) \
  X(RulesEmporerOfGermany) \
  X(RulesEvenUp) \
  X(RulesExit) \
  X(RulesFaerieQueen) \
  X(RulesFallingStar) \
  X(RulesFan) \
  X(RulesFanny) \
  X(RulesFifteens) \
  X(RulesFifty) \
  X(RulesFission) \
  X(RulesFly) \
  X(RulesFollowing) \
  X(RulesFortress) \
  X(RulesFortunesFavor) \
  X(RulesFortyNine) \
  X(RulesFortyThieves) \
  X(RulesFourteenOut) \
  X(RulesFrayedCarpet) \
  X(RulesFreeCell) \
  X(RulesFrog) \
  X(RulesGaps) \
  X(RulesGargantua) \
  X(RulesGate) \
  X(RulesGateway) \
  X(RulesGeneralsPatience) \
  X(RulesGeneralsRetreat) \
  X(RulesGermanPatience) \
  X(RulesGiant) \
  X(RulesGolf) \
  X(RulesGoodMeasure) \
  X(RulesGrandDuchess) \
  X(RulesGrandfathersPatience) \
  X(RulesGrandmothersPatience) \
  X(RulesHarp) \
  X(RulesHoneybees) \
  X(RulesHouseOfCommons) \
  X(RulesHouseOnTheHill) \
  X(RulesIndian) \
  X(RulesIntelligence) \
  X(RulesInterregnum) \
  X(RulesIntrigue) \
  X(RulesInvasion) \
  X(RulesJosephine) \
  X(RulesJuvenile) \
  X(RulesKingAlbert) \
  X(RulesKingAndQueen) \
  X(RulesKingdom) \
  X(RulesKings) \
  X(RulesKingsWay) \
  X(RulesKlondike) \
  X(RulesKlondike1) \
  X(RulesKlondike3) \
  X(RulesLaBelleLucie) \
  X(RulesLadyBetty) \
  X(RulesLadyOfTheManor) \
  X(RulesLaggardLady) \
  X(RulesLimited) \
  X(RulesLittleBillee) \
  X(RulesLouis) \
  X(RulesLucas) \
  X(RulesMaria) \
  X(RulesMartha) \
  X(RulesMidshipman) \
  X(RulesMilliganHarp) \
  X(RulesMiniGolf) \
  X(RulesMissingLink) \
  X(RulesMissMilligan) \
  X(RulesMonteCarlo) \
  X(RulesMrsMop) \
  X(RulesNapoleonsSquare) \
  X(RulesNationale) \
  X(RulesNestor) \
  X(RulesNewYork) \
  X(RulesNumberTen) \
  X(RulesOddAndEven) \
  X(RulesOldCarlton) \
  X(RulesOsmosis) \
  X(RulesParisienne) \
  X(RulesPasSeul) \
  X(RulesPeek) \
  X(RulesPenguin) \
  X(RulesPerseverance) \
  X(RulesPictureGallery) \
  X(RulesPresidentsCabinet) \
  X(RulesPrison) \
  X(RulesPropeller) \
  X(RulesProvisional) \
  X(RulesPussInCorner) \
  X(RulesPyramid) \
  X(RulesQC) \
  X(RulesQuadrangle) \
  X(RulesQuadrupleLine) \
  X(RulesRaglan) \
  X(RulesRainbow) \
  X(RulesRankAndFile) \
  X(RulesRedAndBlack) \
  X(RulesRoyalFamily) \
  X(RulesRoyalMarriage) \
  X(RulesRoyalParade) \
  X(RulesRoyalPatience) \
  X(RulesRoyalRendezvous) \
  X(RulesRussianRevolver) \
  X(RulesRussianSolitaire) \
  X(RulesS) \
  X(RulesSalicLaw) \
  X(RulesScorpion) \
  X(RulesScotchPatience) \
  X(RulesSevenDevils) \
  X(RulesShamrocks) \
  X(RulesShifting) \
  X(RulesSimpleSimon) \
  X(RulesSimplicity) \
  X(RulesSingleRail) \
  X(RulesSirTommy) \
  X(RulesSixBySix) \
  X(RulesSlyFox) \
  X(RulesSnake) \
  X(RulesSomerset) \
  X(RulesSpanishPatience) \
  X(RulesSpider) \
  X(RulesSpiderette) \
  X(RulesSpiderOneSuit) \
  X(RulesSpiderTwoSuits) \
  X(RulesSquadron) \
  X(RulesSquare) \
  X(RulesStacker) \
  X(RulesStalactites) \
  X(RulesSteps) \
  X(RulesStepUp) \
  X(RulesStHelena) \
  X(RulesStonewall) \
  X(RulesStorehouse) \
  X(RulesStrategy) \
  X(RulesStreets) \
  X(RulesStreetsAndAlleys) \
  X(RulesStriptease) \
  X(RulesSultanOfTurkey) \
  X(RulesSuperFlowerGarden) \
  X(RulesSuperiorCanfield) \
  X(RulesTarantula) \
  X(RulesTerrace) \
  X(RulesTheIndefatigable) \
  X(RulesThePlot) \
  X(RulesTheReserves) \
  X(RulesTheSpark) \
  X(RulesThirtySix) \
  X(RulesThumbAndPouch) \
  X(RulesTrefoil) \
  X(RulesTriangle) \
  X(RulesTripleAlliance) \
  X(RulesTripleLine) \
  X(RulesTripleMulligan) \
  X(RulesTriplets) \
  X(RulesTwenty) \
  X(RulesUncleWalters) \
  X(RulesUnluckyThirteen) \
  X(RulesVariegatedCanfield) \
  X(RulesVertical) \
  X(RulesVirginiaReel) \
  X(RulesWashingtonsFavorite) \
  X(RulesWestcliff) \
  X(RulesWheatsheaf) \
  X(RulesWhitehead) \
  X(RulesWillOTheWisp) \
  X(RulesWindmill) \
  X(RulesWood) \
  X(RulesXerxes) \
  X(RulesYukon) \
  X(RulesZiggurat) \
  X(RulesZingara)

namespace ResourceText {
#define DL_DECLARE_RULES_TEXT(accessor) QString accessor();
DL_RULES_TEXT_ACCESSORS(DL_DECLARE_RULES_TEXT)
#undef DL_DECLARE_RULES_TEXT

using RulesAccessor = QString (*)();

// The accessor's own name ("RulesKlondike"), or nullptr for a function that is none.
const char* RulesAccessorName(RulesAccessor accessor);
// Its file name ("RulesKlondike.txt"); empty for a function that is none.
QString RulesFileName(RulesAccessor accessor);
}  // namespace ResourceText
