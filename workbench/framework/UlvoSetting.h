// The settings every product of the framework has. The product derives from
// it for its own values; the main window owns one object from its creation
// to its destruction, reading it once at start and writing it once at exit.
#pragma once

#include <QString>

namespace quillon {

class TUlvoRegIniFile;

// Buffer size when none is stored, and the range the Options panel accepts.
constexpr int kDefaultBufSize = 512;
constexpr int kMinBufSize = 1;
constexpr int kMaxBufSize = 65536;

class TUlvoSetting {
 public:
  // exePath names the settings file (GetRegAppName); empty means this program.
  explicit TUlvoSetting(const QString& exePath = {});
  virtual ~TUlvoSetting() = default;

  // Default of OpenDirectory, asked ahead of reading.
  virtual QString GetDefaultOpenDirectory() const;
  virtual void SaveSetting();
  virtual void LoadSetting();

  QString OpenDirectory;
  int OpenFilterIndex = 1;
  int SaveFilterIndex = 1;
  bool OpenFixed = false;
  QString TempDir;
  int BufSize = kDefaultBufSize;
  bool AutoUpdate = true;
  QString Language;
  QString ProductURL;
  QString SupportURL;
  QString FacebookURL;
  QString FeedbackURL;

 protected:
  const QString& ExePath() const { return m_exePath; }

 private:
  QString m_exePath;
};

// The system's temporary folder with a trailing "/".
QString DefaultTempDir();

// url + "?utm_source=" + the stored TrackingCode, or url when there is none.
QString AddTrackingCode(const QString& url, const QString& exePath = {});

}  // namespace quillon
