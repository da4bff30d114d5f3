// A rich-text document laid out in points and painted page by page on a printer or a PDF
// writer, with progress, Cancel and each page's number at its foot: the quote sheet and the
// deal's documents alike.
#pragma once

#include <QPageSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QTextDocument;

// What became of a sheet sent to a printer or a PDF file.
enum class SheetOutcome { Done, Cancelled, Failed };

// Told what is being done and how far along (`done` of `total`); false stops the work, as the
// user's Cancel.
using SheetProgress = std::function<bool(const QString& what, int done, int total)>;

// Lays `document` out on `device`, over as many pages as it needs; Failed with `error` set when
// the pages can't be made whole.
SheetOutcome PaintPagedDocument(QPagedPaintDevice& device, QTextDocument& document,
                                const SheetProgress& progress, QString* error);

// Writes a PDF file at `path` on `paper` with what `paint` lays on it, its fonts embedded; a
// file is left only when Done.
SheetOutcome SavePagedPdf(const QString& path, const QPageSize& paper, const QString& title,
                          const std::function<SheetOutcome(QPagedPaintDevice&)>& paint,
                          QString* error);
