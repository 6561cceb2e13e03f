// Full redraw of a two-pack layout and one drag step, at the large card size, into the
// off-screen buffer and through the flip to an image screen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <map>
#include <memory>
#include <vector>

#include "cards/BufferedCanvasClass.h"
#include "cards/CardArt.h"
#include "cards/CardTableContext.h"
#include "cards/CardbackClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/PlaceholderClass.h"
#include "cards/StackClass.h"

namespace {

constexpr int kW = 80, kH = 110;

// Masked pictures with rounded corners, as the real faces are.
PicturePtr MaskedCard(QRgb color) {
  PicturePtr p = Picture::Create(kW, kH);
  p->MutableImage().fill(color);
  QImage& mask = p->Mask(true)->MutableImage();
  // White in the mask hides a pixel and black shows it, so the rounded rectangle opens the card's
  // body and the corners stay transparent.
  mask.fill(Qt::white);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::black);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(0, 0, kW, kH), 8, 8);
  return p;
}

class BenchArt : public CardArt {
 public:
  // Face keys run from 11 (rank 1, suit 1) to 134 (rank 13, suit 4), backs start at 1000 and
  // placeholders at 2000, so one map holds them without clashes. The size argument is ignored.
  PicturePtr CardFace(int rank, int suit, int) override { return Get(rank * 10 + suit, qRgb(rank * 15, suit * 50, 90)); }
  PicturePtr CardBack(int back, int) override { return Get(1000 + back, qRgb(150, 20, 20)); }
  PicturePtr Placeholder(int kind, int) override { return Get(2000 + kind, qRgb(0, 0, 0)); }
  PicturePtr StackFullMarker(int) override { return nullptr; }

 private:
  PicturePtr Get(int key, QRgb color) {
    auto& p = cache[key];
    if (!p) p = MaskedCard(color);
    return p;
  }
  std::map<int, PicturePtr> cache;
};

class BenchTable : public CardTableContext {
 public:
  BenchTable() : cardback(0, 3), marker(3), placeholder(0, 3) {
    canvas.SetCanvasSize(1000, 750);
    canvas.InitializeBuffer();
    canvas.SetScreen(&screen);
    placeholder.SetContrast(QColor(38, 64, 13));
    deck = std::make_unique<DeckClass>(2, 3);
    deck->Shuffle(1234);
    // Eight empty foundations and ten fanned columns holding all 104 cards.
    for (int i = 0; i < 18; ++i) {
      auto s = std::make_unique<StackClass>();
      s->SetPlaceholder(&placeholder);
      if (i < 8) {
        s->mPosX = 10 + i * 90;
        s->mPosY = 10;
      } else {
        s->mPosX = 10 + (i - 8) * 90;
        s->mPosY = 140;
        s->mFaceUpDisplaceY = 0.26;
        s->mFaceDownDisplaceY = 0.07;
      }
      stacks.push_back(std::move(s));
    }
    // The null from an empty deck ends the loop. The first 60 cards land six to a column face down
    // and the other 44 face up, so the first four columns hold eleven cards and the other six hold
    // ten.
    for (int i = 0; CardClass* c = deck->DrawCard(); ++i) {
      if (i >= 60) c->mFace = kFaceUp;
      stacks[static_cast<size_t>(8 + i % 10)]->AddCard(c);
    }
  }
  ~BenchTable() override {
    dragStack.reset();
    stacks.clear();
  }
  BufferedCanvasClass* GetCanvas() override { return &canvas; }
  CardbackClass* GetCardback() override { return &cardback; }
  StackFullMarkerClass* GetStackFullMarker() override { return &marker; }
  DragStackClass* GetDragStack() override { return dragStack.get(); }
  DeckClass* GetDeck() override { return deck.get(); }
  int32_t GetGameNumber() override { return 1234; }

  void FullRedraw() {
    // Erasing the whole canvas makes all of it dirty, so the flip copies the full area. The drag
    // stack is not drawn here, so a lifted run stays out of the picture.
    canvas.EraseRect(0, 0, canvas.Width(), canvas.Height());
    for (auto& s : stacks) s->Draw();
    canvas.FlipBuffer();
  }

  BufferedCanvasClass canvas;
  ImageScreen screen;
  CardbackClass cardback;
  StackFullMarkerClass marker;
  PlaceholderClass placeholder;
  std::unique_ptr<DeckClass> deck;
  std::vector<std::unique_ptr<StackClass>> stacks;
  std::unique_ptr<DragStackClass> dragStack;
};

struct Setup {
  Setup() {
    // The art must be installed first, because the cardback, marker, placeholder and cards ask for
    // their pictures while the table is being built.
    SetCardArt(&art);
    table = std::make_unique<BenchTable>();
    gCardTable = table.get();
    table->FullRedraw();
  }
  ~Setup() {
    gCardTable = nullptr;
    table.reset();
    SetCardArt(nullptr);
  }
  BenchArt art;
  std::unique_ptr<BenchTable> table;
};

void BM_FullRedraw104Cards(benchmark::State& state) {
  Setup s;
  for (auto _ : state) s.table->FullRedraw();
}
BENCHMARK(BM_FullRedraw104Cards)->Unit(benchmark::kMicrosecond);

// Lift the top five cards of a column, as the table does, then time each move step.
void BM_DragStep(benchmark::State& state) {
  Setup s;
  BenchTable& t = *s.table;
  // Index 12 is the fifth fanned column, with six cards face down and four face up. Four steps
  // back from the top card give a run of one face-down card with four face-up ones on it.
  StackClass& column = *t.stacks[12];
  CardClass* grabbed = column.mTopCard;
  for (int i = 0; i < 4; ++i) grabbed = column.GetPreviousCard(grabbed);
  PlaceholderClass none(18, 3);
  t.dragStack = std::make_unique<DragStackClass>();
  t.dragStack->SetPlaceholder(&none);
  t.dragStack->mGrabPosX = 20;
  t.dragStack->mGrabPosY = 10;
  t.dragStack->AddCard(grabbed);
  t.FullRedraw();
  // The save-under buffer is filled only after the redraw without the run; filled earlier, it
  // would hold the lifted cards and paint them back at the first move.
  t.dragStack->CreateBuffer();
  t.dragStack->SetBuffer();
  int step = 0;
  for (auto _ : state) {
    ++step;
    // x cycles through 300 to 499 and y through 200 to 347 in threes, so the path repeats after
    // 200 steps.
    t.dragStack->SetPositionFromGrabPosition(300 + step % 200, 200 + (step * 3) % 150);
    t.dragStack->Draw();
    t.canvas.FlipBuffer();
  }
  t.dragStack->RestoreBuffer();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is constructed, so the variable must
  // be set before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
