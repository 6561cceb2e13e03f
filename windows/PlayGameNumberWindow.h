#pragma once
#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

// The sheet that plays a deal of the current game by its number (1 to 999999999).
class PlayGameNumberWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHighestDeal = 999999999;

  // The open dialog, or a new one, shown window-modal over the parent.
  static PlayGameNumberWindow* Open(QWidget* parent);
  // The open dialog, or null.
  static PlayGameNumberWindow* Current();

  // The deal number a typed text stands for, or nothing when it is out of range
  // (empty, zero, too long, not digits).
  static std::optional<int> ParseDealNumber(const QString& text);

  void PlayPushButton_Action();
  void CancelPushButton_Action();
  void LoadGameNumber();

  QLineEdit* GameNumberEditField() const { return mEdit; }
  QPushButton* PlayPushButton() const { return mPlay; }
  QPushButton* CancelPushButton() const { return mCancel; }

 private:
  explicit PlayGameNumberWindow(QWidget* parent);

  QLineEdit* mEdit = nullptr;
  QPushButton* mPlay = nullptr;
  QPushButton* mCancel = nullptr;
};
