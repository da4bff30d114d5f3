// The deal's two documents from a saved quote: the client quote (fee, VAT, expenses,
// withholding, payment schedule and totals, never the agency's commission) and the artiste
// statement (the fee less commission, expenses, withholding and what is due to the artiste).
// Every total printed is the sum of the lines printed above it.
#pragma once

#include <QDate>
#include <QPageSize>
#include <QString>

#include "DocumentLanguage.h"
#include "PagedDocument.h"
#include "Quote.h"

class QPagedPaintDevice;

enum class DealDocumentKind { ClientQuote, ArtisteStatement };

// "Client Quote" or "Artiste Statement".
QString DealDocumentTitle(DealDocumentKind kind, const DocumentLanguage& language = {});

// The document as rich text; empty, with `error` set, when the quote's deal can't be worked out.
// Money in the deal's currency by the conventions of the locale the quote was saved under (the
// user's where it has none), whatever the document's language: the figures read as the agency's
// books and invoices show them.
QString DealDocumentHtml(DealDocumentKind kind, const Quote& quote, const AgencyDetails& agency,
                         QDate issued, QString* error, const DocumentLanguage& language = {});

// Lays the document out on `device` (a printer or a PDF writer), page by page.
SheetOutcome PaintDealDocument(QPagedPaintDevice& device, DealDocumentKind kind, const Quote& quote,
                               const AgencyDetails& agency, QDate issued,
                               const SheetProgress& progress, QString* error,
                               const DocumentLanguage& language = {});

// Writes the document to a PDF file at `path` on `paper`; a file is left only when Done.
SheetOutcome SaveDealDocumentPdf(const QString& path, const QPageSize& paper, DealDocumentKind kind,
                                 const Quote& quote, const AgencyDetails& agency, QDate issued,
                                 const SheetProgress& progress, QString* error,
                                 const DocumentLanguage& language = {});
