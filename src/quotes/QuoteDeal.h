// A saved quote's deal worked out again, from the rates its calculation used, for the book's
// exports, the documents and the window alike.
#pragma once

#include <string>

#include "Deal.h"
#include "Quote.h"

// The quote's rates as the deal takes them (its calculation's, exactly, with each VAT rate 0
// where the calculation applies none). A message where a rate has more than 4 decimals.
std::string QuoteDealRates(const Quote& quote, DealRates& rates);

// Works out the quote's deal around its seven amounts into `figures`; the message of a deal that
// can't be worked out, or empty.
std::string WorkOutQuoteDeal(const Quote& quote, DealFigures& figures);
