// The real update check for the main window: it shows the check window
// modally over the main window and frees it afterwards.
//
// Installing it in the product's window, after construction:
//   SetUpdateCheck(std::make_unique<TWebUpdateCheck>(DefaultUpdateOptions(version)));
#pragma once

#include "framework/UlvoUpdate.h"
#include "update/UpdateOptions.h"

namespace quillon {

class TWebUpdateCheck final : public TUlvoUpdateCheck {
 public:
  explicit TWebUpdateCheck(TUpdateOptions options) : m_options(std::move(options)) {}

  // When the owner is the framework's main window, F1 in the update windows
  // opens its help file.
  void Run(QWidget* owner) override;

 private:
  TUpdateOptions m_options;
};

}  // namespace quillon
