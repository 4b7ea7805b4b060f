// Draws the skin of the header's follow button for every code of the
// language table, with that language's follow caption on the picture, and
// lists the skins in a resource file:
//   button_skins LANGDIR OUTDIR
// writes OUTDIR/BUTTON_SKIN_<code> (a style sheet), OUTDIR/BUTTON_IMAGE_<code>.png
// and OUTDIR/langres.qrc. A code without a language file gets the English
// caption. The program loads BUTTON_SKIN_<code>, else BUTTON_SKIN_ENU.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextLayout>

#include <cstdio>

#include "localization/AppLang.h"
#include "localization/IniFile.h"
#include "localization/LayoutDirection.h"

namespace quillon {

namespace {

// The picture: as high as the button, at least as wide, the caption centred
// with room on both sides.
constexpr int kButtonHeight = 20;
constexpr int kLeastButtonWidth = 96;
constexpr int kCaptionPadding = 10;
constexpr int kCaptionPixelSize = 11;
constexpr qreal kCornerRadius = 10;
// The outline, white at this opacity, as the header's other controls.
constexpr float kOutlineOpacity = 0.45f;

// The caption as shown: "&" marks go, "&&" shows one "&", and an access key
// in brackets after the text ("(&F)") goes whole.
QString PlainCaption(QString caption) {
  static const QRegularExpression bracketedKey(QStringLiteral("\\s*[(（]&[^)）][)）]"));
  caption.remove(bracketedKey);
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain.trimmed();
}

QString FollowCaption(const QDir& langDir, const QString& code) {
  const QString english = TIniFile(langDir.filePath(QStringLiteral("repairapp_ENU.ini")))
                              .ReadString(QStringLiteral("MainForm"), QStringLiteral("SFacebookCaption"),
                                          QStringLiteral("&Follow us on Facebook"));
  const TIniFile file(langDir.filePath(QStringLiteral("repairapp_%1.ini").arg(code)));
  return PlainCaption(
      file.ReadString(QStringLiteral("MainForm"), QStringLiteral("SFacebookCaption"), english));
}

QFont CaptionFont() {
  QFont font;
  font.setPixelSize(kCaptionPixelSize);
  font.setWeight(QFont::DemiBold);
  return font;
}

// Whether every character of the text has a glyph in the fonts at hand.
bool HasAllGlyphs(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    // Without a font for a script Qt draws boxes from a font engine of its own, which no raw font stands for.
    if (!run.rawFont().isValid() || run.glyphIndexes().contains(0)) return false;
  }
  return true;
}

QImage DrawButton(const QString& caption, Qt::LayoutDirection direction) {
  const QFont font = CaptionFont();
  const int textWidth = QFontMetrics(font).horizontalAdvance(caption);
  QImage image(std::max(kLeastButtonWidth, textWidth + 2 * kCaptionPadding), kButtonHeight,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QColor outline(Qt::white);
  outline.setAlphaF(kOutlineOpacity);
  painter.setPen(QPen(outline, 1));
  painter.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5,
                          kCornerRadius - 0.5);
  painter.setPen(Qt::white);
  painter.setFont(font);
  painter.setLayoutDirection(direction);
  painter.drawText(image.rect(), Qt::AlignCenter, caption);
  return image;
}

// Text inside a double-quoted style-sheet string.
QString QuotedCss(const QString& text) {
  return u'"' + QString(text).replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) +
         u'"';
}

// The style sheet: the picture, its size, the caption as hint and accessible
// name, and the header's translucent fill that brightens under the mouse and
// turns blue under the keyboard focus.
QString SkinSheet(const QString& imageName, const QSize& size, const QString& caption) {
  return QStringLiteral(
             "QPushButton {\n"
             "  qproperty-text: \"\";\n"
             "  qproperty-toolTip: %1;\n"
             "  qproperty-accessibleName: %1;\n"
             "  min-width: %2px;\n"
             "  max-width: %2px;\n"
             "  min-height: %3px;\n"
             "  max-height: %3px;\n"
             "  padding: 0;\n"
             "  border: none;\n"
             "  border-radius: %4px;\n"
             "  border-image: url(:/langres/%5) 0 0 0 0 stretch stretch;\n"
             "  background: rgba(255, 255, 255, 0.08);\n"
             "}\n"
             "QPushButton:hover {\n"
             "  background: rgba(255, 255, 255, 0.22);\n"
             "}\n"
             "QPushButton:focus {\n"
             "  background: rgba(143, 193, 255, 0.6);\n"
             "}\n")
      .arg(QuotedCss(caption))
      .arg(size.width())
      .arg(size.height())
      .arg(kCornerRadius)
      .arg(imageName);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

int Run(const QDir& langDir, const QDir& outDir) {
  const QFont font = CaptionFont();
  QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/langres\">\n");
  for (const TLangInfo& info : InitLangInfoArray()) {
    const QString code = info.LangStr;
    const QString caption = FollowCaption(langDir, code);
    if (!HasAllGlyphs(caption, font)) {
      std::fprintf(stderr, "button_skins: no font here draws every character of the %s caption\n",
                   qPrintable(code));
    }
    const QImage image = DrawButton(caption, LangLayoutDirection(code));
    const QString imageName = QStringLiteral("BUTTON_IMAGE_%1.png").arg(code);
    const QString skinName = QStringLiteral("BUTTON_SKIN_%1").arg(code);
    if (!image.save(outDir.filePath(imageName)) ||
        !WriteFile(outDir.filePath(skinName), SkinSheet(imageName, image.size(), caption).toUtf8())) {
      std::fprintf(stderr, "button_skins: cannot write into %s\n", qPrintable(outDir.path()));
      return 1;
    }
    qrc += QStringLiteral("    <file>%1</file>\n    <file>%2</file>\n").arg(skinName, imageName);
  }
  qrc += QStringLiteral("  </qresource>\n</RCC>\n");
  return WriteFile(outDir.filePath(QStringLiteral("langres.qrc")), qrc.toUtf8()) ? 0 : 1;
}

}  // namespace

}  // namespace quillon

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: button_skins LANGDIR OUTDIR\n");
    return 2;
  }
  const QDir outDir(QString::fromLocal8Bit(argv[2]));
  if (!QDir().mkpath(outDir.path())) return 1;
  return quillon::Run(QDir(QString::fromLocal8Bit(argv[1])), outDir);
}
