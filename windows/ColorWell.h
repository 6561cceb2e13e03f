#pragma once
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <functional>
#include <optional>

// A button showing a swatch of one colour. A click (or Space, with the focus) opens the
// system colour picker on that colour; a confirmed pick repaints the swatch and raises
// Change. SetColor never raises it.
class ColorWell : public QPushButton {
  Q_OBJECT
 public:
  explicit ColorWell(QWidget* parent = nullptr);

  void SetColor(const QColor& color);
  QColor GetColor() const { return mColor; }
  // The swatch as it is drawn on the button (button size less a 5-pixel margin each side).
  const QImage& Swatch() const { return mIcon; }

  // The colour picker: modal, starts at the given colour, answers the confirmed colour
  // or nothing when cancelled. The default is the system's; tests script their own.
  using Picker = std::function<std::optional<QColor>(const QColor& start, QWidget* parent)>;
  static void SetPicker(Picker picker);

 signals:
  void Open();
  void Action();
  void Change(const QColor& color);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Event_Open();
  void Event_Action();

  QColor mColor = Qt::black;
  QImage mIcon;
};
