// TMainForm: the PDF repair product on the framework window. It binds the
// engine, names the output "<name>_fixed.<ext>", keeps the engine's
// temporary files of the running repair and adds the output version option.
#pragma once

#include <QStringList>

#include "framework/UlvoMain.h"

class QComboBox;
class QLabel;

namespace quillon {

class TMainForm : public TUlvoMainForm {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Files the engine reported during the running repair.
  const QStringList& Reports() const { return FReports; }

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
  bool TargetFileExists(const QString&) override { return false; }
  QString GetRepairSuccessText(const QString& source, const QString& target) override;
  bool CanOpenFixedFile() override { return true; }
  void CreateProductObjects() override;
  void DestroyProductObjects() override;
  void ReadLangStrings(const TIniFile& langFile) override;
  void ApplyUIStrings() override;
  void LoadSettings() override;
  void SaveSettings() override;
  void AddSettingInfo(QStringList& lines) override;
  void MainTabChanged(int index) override;

 private:
  QStringList FReports;
};

}  // namespace quillon
