// The result dialog of the product: the framework dialog, wider; after a
// repair that placed a document, it shows the document's pages (the
// preview) under the message, with an Open button beside Close.
#pragma once

#include <optional>

#include "framework/UlvoMgfm.h"
#include "preview/PageDamage.h"

namespace quillon {

class TPagePreview;

class TMsgForm : public TUlvoMsgForm {
  Q_OBJECT
 public:
  TMsgForm(QWidget* owner, const QString& message, const QString& formSkin, const QString& helpFile = {},
           const std::optional<TPreviewSource>& preview = std::nullopt);

  // Only with a preview.
  TPagePreview* palPreview = nullptr;
  QPushButton* btnOpen = nullptr;

 protected:
  void FitToMessage() override;
};

}  // namespace quillon
