#pragma once
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "platform/MessageDialog.h"

// A fresh preferences database in a temporary folder, the global settings loaded from
// it, and scripted answers for every message the program shows.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The answers the next messages get, in order (Action when none is left).
  void Answer(std::vector<MessageDialog::Button> answers) { mAnswers = std::move(answers); }
  // Releases the settings and the database as the program does at quit, then opens them
  // again from the same file.
  void ReopenPreferences();

  std::vector<MessageDialog> mShown;
  std::vector<MessageDialog::Button> mAnswers;
  QTemporaryDir mPrefsDir;
};
