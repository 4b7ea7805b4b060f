// Documents the tests and the screenshot tools hand to the engine.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace quillon {

// A small well-formed document with one empty page.
inline constexpr char kSmallPdf[] =
    "%PDF-1.4\n"
    "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
    "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >> endobj\n"
    "trailer << /Root 1 0 R /Size 4 >>\n"
    "%%EOF\n";
// Nothing of a document: the engine gives up on it.
inline constexpr char kDamagedPdf[] = "hello world, not a pdf\n";

// A document of `pages` letter-size pages, each with a heading "Page N" and
// grey bars standing for lines of text, so that every page draws something.
// The pages in lostContent (from 1) name a content stream that is not there.
inline QByteArray MakeSamplePdf(int pages, const QList<int>& lostContent = {}) {
  QByteArray pdf = "%PDF-1.4\n";
  const auto object = [&pdf](int number, const QByteArray& body) {
    pdf += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  QByteArray kids;
  for (int page = 1; page <= pages; ++page) kids += QByteArray::number(2 + 2 * page) + " 0 R ";
  object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
  object(3, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  for (int page = 1; page <= pages; ++page) {
    const int number = 2 + 2 * page;
    const QByteArray contents =
        lostContent.contains(page) ? "9999 0 R" : QByteArray::number(number + 1) + " 0 R";
    object(number, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " + contents +
                       " /Resources << /Font << /F1 3 0 R >> >> >>");
    QByteArray content = "0.92 0.95 1 rg 0 680 612 112 re f 0.1 0.2 0.45 rg BT /F1 40 Tf 56 720 Td (Page " +
                         QByteArray::number(page) + ") Tj ET 0.6 0.63 0.68 rg";
    for (int line = 0; line < 22; ++line) {
      const int width = 500 - ((line * 37 + page * 11) % 5) * 40;
      content += " 56 " + QByteArray::number(630 - line * 24) + " " + QByteArray::number(width) + " 10 re f";
    }
    object(number + 1,
           "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream");
  }
  pdf += "trailer << /Root 1 0 R /Size " + QByteArray::number(4 + 2 * pages) + " >>\n%%EOF\n";
  return pdf;
}

// A document whose pages take a while to draw: every page shows the same
// content stream of `squares` small squares.
inline QByteArray MakeBusyPdf(int pages, int squares) {
  QByteArray pdf = "%PDF-1.4\n";
  QByteArray kids;
  for (int page = 1; page <= pages; ++page) kids += QByteArray::number(3 + page) + " 0 R ";
  QByteArray content = "0.35 g";
  for (int i = 0; i < squares; ++i)
    content += " " + QByteArray::number(i * 7 % 600) + " " + QByteArray::number(i * 13 % 780) + " 3 3 re f";
  pdf += "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n";
  pdf += "2 0 obj << /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >> endobj\n";
  pdf += "3 0 obj << /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
         "\nendstream endobj\n";
  for (int page = 1; page <= pages; ++page) {
    pdf += QByteArray::number(3 + page) +
           " 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 3 0 R >> endobj\n";
  }
  return pdf + "trailer << /Root 1 0 R /Size " + QByteArray::number(4 + pages) + " >>\n%%EOF\n";
}

// Writes bytes to path, replacing what stood there; the path, for the
// caller's next step.
inline QString WriteSampleFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

}  // namespace quillon
