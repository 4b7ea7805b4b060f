#include "update/WebUpdateCheck.h"

#include "framework/UlvoMain.h"
#include "localization/AppLang.h"
#include "update/CheckUpdateForm.h"

namespace quillon {

void TWebUpdateCheck::Run(QWidget* owner) {
  TUpdateOptions options = m_options;
  if (const auto* mainForm = qobject_cast<const TUlvoMainForm*>(owner);
      mainForm && options.helpFile.isEmpty())
    options.helpFile = mainForm->AppLang().GetHelpFileName();
  TCheckUpdateForm form(owner, options);
  form.exec();
}

}  // namespace quillon
