// The quote sheet that Print and Save as PDF give: the agency's details, the quote's
// names and dates, the calculation's type and rates, its seven amounts and the notes.
#pragma once

#include <QDate>
#include <QPageSize>
#include <QString>
#include <memory>

#include "DocumentLanguage.h"
#include "PagedDocument.h"
#include "Quote.h"

class LocaleServices;
class QPagedPaintDevice;

// The locale's money for a quote: the locale it was saved under, so that a quote always shows
// in its own currency; the user's own when that name is unknown.
std::shared_ptr<const LocaleServices> QuoteMoneyLocale(const Quote& quote);

// "Quote", the sheet's heading.
QString QuoteSheetTitle(const DocumentLanguage& language = {});

// The sheet as a rich-text page up to the notes' heading (the notes follow as plain text);
// every text of the quote and the agency is escaped.
QString QuoteSheetHtml(const Quote& quote, const AgencyDetails& agency, QDate issued,
                       const DocumentLanguage& language = {});

// A4, or Letter where the user's locale prints on it (its LC_PAPER size).
QPageSize LocalePaperSize();

// Lays the sheet out on `device` (a printer or a PDF writer), the notes running on over as many
// pages as they need; Failed with `error` set when the pages can't be made whole.
SheetOutcome PaintQuoteSheet(QPagedPaintDevice& device, const Quote& quote,
                             const AgencyDetails& agency, QDate issued,
                             const SheetProgress& progress, QString* error,
                             const DocumentLanguage& language = {});

// Writes the sheet to a PDF file at `path`, its fonts embedded; a file is left only when Done.
SheetOutcome SaveQuoteSheetPdf(const QString& path, const Quote& quote, const AgencyDetails& agency,
                               QDate issued, const SheetProgress& progress, QString* error,
                               const DocumentLanguage& language = {});
