// The update check that the main window starts after its first showing when
// automatic checking is on. The product installs the real check; until then
// the window uses a check that does nothing.
#pragma once

class QWidget;

namespace quillon {

class TUlvoUpdateCheck {
 public:
  virtual ~TUlvoUpdateCheck() = default;
  // Runs the check modally over the owner window.
  virtual void Run(QWidget* owner) = 0;
};

// A check that finds nothing and shows nothing.
class TNoUpdateCheck final : public TUlvoUpdateCheck {
 public:
  void Run(QWidget*) override {}
};

}  // namespace quillon
