// Documents the tests and the screenshot tools hand to the engine.
#pragma once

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

}  // namespace quillon
