// A Qt input plugin that plays the part of a player in the installed program: it waits for
// the game finder, reads its rules, presses Play, looks at the dealt table and chooses
// Quit, printing what it saw. Qt loads it from outside the program
// (QT_QPA_GENERIC_PLUGINS=decklanerun); the program has no hook for it.
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "tests/app/PluginDriver.h"

namespace {

using plugindriver::ActionNamed;
using plugindriver::ShownWindow;

void Say(const QString& line) { plugindriver::Say("decklanerun", line); }

// Pixels of the dealt table that are card faces (near white) and card backs (saturated
// blue or red): a table whose pictures were not found has neither.
std::pair<int, int> FacesAndBacks(const QImage& table) {
  int faces = 0, backs = 0;
  for (int y = 0; y < table.height(); ++y)
    for (int x = 0; x < table.width(); ++x) {
      const QColor c = table.pixelColor(x, y);
      if (c.red() > 240 && c.green() > 240 && c.blue() > 235) ++faces;
      else if (plugindriver::IsCardBackColour(c)) ++backs;
    }
  return {faces, backs};
}

class RunDriver : public QObject {
 public:
  RunDriver() {
    connect(&mTick, &QTimer::timeout, this, [this] { Step(); });
    mTick.start(50);
  }

 private:
  void Step() {
    // A message on a fresh start means something was not found.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Say(QStringLiteral("message: ") + box->text() + QLatin1Char(' ') + box->informativeText());
      mTick.stop();
      QCoreApplication::exit(3);
      return;
    }
    if (mStep == 0) {
      QWidget* finder = ShownWindow(QStringLiteral("Decklane Game Finder"));
      if (!finder) return;
      auto* text = finder->findChild<QTextEdit*>(QStringLiteral("RulesEditField"));
      if (!text || text->toPlainText().isEmpty()) return;
      Say(QStringLiteral("finder: ") + finder->windowTitle());
      Say(QStringLiteral("rules: ") + text->toPlainText().section(QLatin1Char('\n'), 0, 0));
      for (QPushButton* b : finder->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Play") && b->isEnabled()) {
          b->click();
          mStep = 1;
          return;
        }
    } else if (mStep == 1) {
      QWidget* play = ShownWindow(QStringLiteral("Klondike - Deal #"));
      if (!play) return;
      Say(QStringLiteral("dealt: ") + play->windowTitle());
      const auto [faces, backs] = FacesAndBacks(play->grab().toImage());
      Say(QStringLiteral("table: %1 face pixels, %2 back pixels").arg(faces).arg(backs));
      QAction* quit = nullptr;
      for (QMenuBar* bar : play->findChildren<QMenuBar*>())
        if (!quit) quit = ActionNamed(bar->actions(), QStringLiteral("FileQuit"));
      if (!quit) {
        Say(QStringLiteral("no Quit item"));
        QCoreApplication::exit(3);
        return;
      }
      Say(QStringLiteral("quit"));
      mStep = 2;
      quit->trigger();
    }
  }

  QTimer mTick;
  int mStep = 0;
};

}  // namespace

class RunDriverPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "rundriver.json")
 public:
  QObject* create(const QString& key, const QString&) override {
    return key.compare(QLatin1String("decklanerun"), Qt::CaseInsensitive) == 0 ? new RunDriver() : nullptr;
  }
};

#include "RunDriverPlugin.moc"
