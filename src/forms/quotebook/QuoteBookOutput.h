// What the quote book window gives out: a quote's sheet printed or saved as PDF, and quotes
// exported as CSV; each asks the user what it needs and says what failed.
#pragma once

#include <QString>
#include <functional>

#include "DocumentLanguage.h"
#include "QuoteStore.h"

class QIODevice;
class QWidget;

// What a quote prints as: its quote sheet, or one of its deal's documents.
enum class QuoteDocument { Sheet, ClientQuote, ArtisteStatement };

// Prints `quote` as `document` in `language`, with the book's agency details, on the printer
// the user chooses; a long one with progress and Cancel.
void PrintQuote(QWidget* parent, QuoteStore& store, const Quote& quote,
                QuoteDocument document = QuoteDocument::Sheet,
                const DocumentLanguage& language = {});

// Asks where to save `quote` as `document` in PDF; empty when the user cancels.
QString AskQuotePdfPath(QWidget* parent, const Quote& quote,
                        QuoteDocument document = QuoteDocument::Sheet,
                        const DocumentLanguage& language = {});
// Writes `quote` as `document` in `language`, with the book's agency details, to `path`, a long one
// with progress and Cancel over `parent`; false once the user has cancelled, or been told why not.
bool SaveQuotePdf(QWidget* parent, QuoteStore& store, const Quote& quote, const QString& path,
                  QuoteDocument document = QuoteDocument::Sheet,
                  const DocumentLanguage& language = {});

// Asks where to export quotes as CSV; empty when the user cancels.
QString AskQuotesCsvPath(QWidget* parent);
// Writes `path` whole with what `write` puts in it, and the deal lines' CSV beside it
// (DealLinesCsvPath), or leaves them as they were; false once the user has been told why not.
bool ExportQuotes(const QString& path,
                  const std::function<StoreStatus(QIODevice& quotes, QIODevice& lines)>& write);
