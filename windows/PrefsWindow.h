#pragma once
#include <QColor>
#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class ColorWell;
class CardbackSelectCanvas;

// The preferences window. It has no OK or Cancel: each control writes its setting through
// gPrefs the moment it changes and brings the table, status line or score up to date when
// those exist. Loading the controls writes nothing: the handlers are bound to the
// controls' user-only signals, so values set from code raise none of them.
class PrefsWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr QRgb kGreen = 0x26400D;
  static constexpr QRgb kRed = 0x591212;
  static constexpr QRgb kBlue = 0x13214D;

  // Builds the window, loads the controls and shows it centred on the main screen.
  PrefsWindow();
  ~PrefsWindow() override;

  // Control handlers; each runs as its control's action.
  void BackgroundColorWell_Change(const QColor& color);
  void GreenRadioButton_Action();
  void RedRadioButton_Action();
  void BlueRadioButton_Action();
  void CustomRadioButton_Action();
  bool CardbackSelectCanvas_MouseDown(int x, int y);
  // Makes back 0 to 3 the card back, as a press on it does (the chooser's arrow keys).
  void ChooseCardback(int back);
  void ShowScoreCheckBox_Action();
  void ShowTimerCheckBox_Action();
  void ShowScorePopupMenu_Change();
  void ShowMovesCheckBox_Action();
  void SaveGamesPopupMenu_Change();
  void ShowGameLoadedMessageCheckBox_Action();
  void UseClickLockCheckBox_Action();
  void ConfirmNewGameCheckBox_Action();

  // Redraws the card-back chooser at once.
  void DrawCardbackSelectCanvas();

  // The chooser's click zones: x below 79 red, below 155 black, below 231 green, else blue.
  static int CardbackIndexAt(int x);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void Event_Open();
  void Event_Close();
  bool _GameCloseWindow_Action();
  void ApplyBackgroundColor(const QColor& color);
  void ResetStatusText();

  QWidget* mContent = nullptr;
  QGroupBox* mBackgroundColorGroupBox = nullptr;
  ColorWell* mBackgroundColorWell = nullptr;
  QRadioButton* mGreenRadioButton = nullptr;
  QRadioButton* mRedRadioButton = nullptr;
  QRadioButton* mBlueRadioButton = nullptr;
  QRadioButton* mCustomRadioButton = nullptr;
  QGroupBox* mCardBackGroupBox = nullptr;
  CardbackSelectCanvas* mCardbackSelectCanvas = nullptr;
  QGroupBox* mStatusBarGroupBox = nullptr;
  QCheckBox* mShowScoreCheckBox = nullptr;
  QCheckBox* mShowTimerCheckBox = nullptr;
  QComboBox* mShowScorePopupMenu = nullptr;
  QCheckBox* mShowMovesCheckBox = nullptr;
  QGroupBox* mGameGroupBox = nullptr;
  QComboBox* mSaveGamesPopupMenu = nullptr;
  QCheckBox* mShowGameLoadedMessageCheckBox = nullptr;
  QCheckBox* mUseClickLockCheckBox = nullptr;
  QCheckBox* mConfirmNewGameCheckBox = nullptr;
  bool mClosed = false;
};
