// A calculation as the quote book keeps it, and what the calculator says when a quote reopened
// from the book has another currency or figures the calculation no longer gives.
#pragma once

#include "Quote.h"

// The quote of a calculation, in the user's currency and locale; the texts are those the user
// saw in the inputs.
Quote CalculatedQuote(const CalculationInputs& inputs, const CalculationResults& results,
                      const QuoteInputTexts& texts);
// The same with the deal around it: the quote is in the deal's currency where the deal has terms
// or a currency other than the user's own.
Quote CalculatedQuote(const CalculationInputs& inputs, const CalculationResults& results,
                      const QuoteInputTexts& texts, const Deal& deal);
// Says so when `quote` was made in a currency other than the user's.
void SayReopenedCurrency(const Quote& quote);
// Says which amounts differ, exactly and with their currencies, when the calculation made now
// (`now`) doesn't give the figures saved with `saved`.
void SayReopenedFigures(const Quote& saved, const Quote& now);
