#pragma once
#include <QMainWindow>

class QTextEdit;

// Shows the licence as read-only styled text in a plain resizable window.
class LicenseViewWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The open viewer, or a new one (built and on screen). Callers show it.
  static LicenseViewWindow* Instance();
  static LicenseViewWindow* Existing();

  QTextEdit* TextArea() const { return mLicenseViewEditField; }

 private:
  LicenseViewWindow();
  void LicenseViewEditField_Open();
  bool _GameCloseWindow_Action();

  QTextEdit* mLicenseViewEditField = nullptr;
};
