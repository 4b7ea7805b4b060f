// TMainForm: the PDF repair product on the framework window. It binds the
// engine, names the output "<name>_fixed.<ext>", places the engine's file at
// the output, keeps the engine's temporary files of the running repair and
// adds the output version option. An existing output counts as existing, so
// it is replaced only after the user agreed.
#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "framework/UlvoMain.h"
#include "preview/PageDamage.h"
#include "product/RepairReport.h"

class QComboBox;
class QLabel;

namespace quillon {

class TPreviewButtons;
class TSearchForm;

class TMainForm : public TUlvoMainForm {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Files the engine reported during the running repair.
  const QStringList& Reports() const { return FReports; }
  // The engine's own output file of the running repair: the one it reported
  // after reaching its reading stage; empty when there is none.
  const QString& EngineFile() const { return FEngineFile; }
  // The engine's report of the running repair, once it came.
  const std::optional<TRepairReport>& Report() const { return FReport; }
  // The Preview buttons of the Repair and Batch Repair pages.
  TPreviewButtons& PreviewButtons() const { return *FPreviewButtons; }

  QLabel* labPDFVersion;
  QComboBox* cmbPDFVersion;

  // Hooks that the repair flows and the tests call directly.
  QString GetTargetFileName(const QString& source) override;
  int DoRepair(const QString& source, const QString& target) override;
  void BeginRepair(const QString& source, const QString& target) override;
  void EndRepair() override;
  QDialog* CreateResultDialog(const QString& text) override;
  void GetRepairOptionsStruct(RepairOptionsStruct& options) override;

 protected:
  void HandleEngineMessage(int code, const void* payload, bool& handled) override;
  bool IsTargetFile() override { return true; }
  bool IsTempDirReady(const QString& tempDir) override;
  bool HasTempFreeSpace(const QString& source, const QString& tempDir) override;
  QString GetRepairSuccessText(const QString& source, const QString& target) override;
  bool RepairWasPartial() override;
  void EnableInputControls(bool enable) override;
  void resizeEvent(QResizeEvent* event) override;
  bool CanOpenFixedFile() override { return true; }
  void CreateProductObjects() override;
  void DestroyProductObjects() override;
  void ReadLangStrings(const TIniFile& langFile) override;
  void ApplyUIStrings() override;
  void LoadSettings() override;
  void SaveSettings() override;
  void AddSettingInfo(QStringList& lines) override;
  void MainTabChanged(int index) override;
  void LanguageChanged() override;

 private:
  // Logs why the document cannot go to `target`; returns the text logged.
  QString ReportPlacementError(const QString& target, const std::string& error);
  void ClearEngineReports();
  // An error between two separator lines of the log.
  void AppendErrorLines(const QString& text);

  QStringList FReports;
  QString FEngineFile;
  bool FEngineLogged = false;
  QString FLastEngineError;
  QStringList FRepairPaths;  // the source, the target and the temporary folder of the repair under way
  std::optional<TRepairReport> FReport;
  // What the result dialog previews of the document the running repair placed.
  std::optional<TPreviewSource> FPlaced;
  TPreviewButtons* FPreviewButtons;
  // Lives as long as the window, so its criteria and results survive between openings.
  std::unique_ptr<TSearchForm> FSearchForm;
};

}  // namespace quillon
