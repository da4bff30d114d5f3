// The one-page quote sheet that Print and Save as PDF give: the agency's details, the quote's
// names and dates, the calculation's type and rates, its seven amounts and the notes.
#pragma once

#include <QDate>
#include <QPageSize>
#include <QString>
#include <memory>

#include "Quote.h"

class LocaleServices;
class QPagedPaintDevice;

// The locale's money for a quote: the locale it was saved under, so that a quote always shows
// in its own currency; the user's own when that name is unknown.
std::shared_ptr<const LocaleServices> QuoteMoneyLocale(const Quote& quote);

// The sheet as a rich-text page; every text of the quote and the agency is escaped.
QString QuoteSheetHtml(const Quote& quote, const AgencyDetails& agency, QDate issued);

// A4, or Letter where the user's locale prints on it (its LC_PAPER size).
QPageSize LocalePaperSize();

// Lays the sheet out on one page of `device` (a printer or a PDF writer).
void PaintQuoteSheet(QPagedPaintDevice& device, const QString& html);

// Writes the sheet to a PDF file at `path`, its fonts embedded; false with `error` set when the
// file can't be written.
bool SaveQuoteSheetPdf(const QString& path, const Quote& quote, const AgencyDetails& agency,
                       QDate issued, QString* error);
