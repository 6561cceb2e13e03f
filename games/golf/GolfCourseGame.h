#pragma once
#include "games/golf/FairwayGame.h"

// Golf, Mini Golf and Provisional: seven columns of five face-up cards over a stock and
// a golf hole; the stock turns one card onto the hole whatever its rank, never redealt.
class GolfCourseGame : public FairwayGame {
 public:
  void InitialDeal() override;
  // Columns across the top; the stock, the hole and any cell in the row under them.
  void SetStackPositions() override;

 protected:
  struct Setup {
    const char* columns = "Fairway";  // what the columns' help text calls them
    rules::Build hole = golf::kUpOrDownAnySuitCircular;
  };
  GolfCourseGame(QString name, const Setup& setup);
};
