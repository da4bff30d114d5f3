// Copies every quote of one book into another (this computer's file to the agency's server, or
// back): each goes across once, exactly as it is, and a quote the other book holds already (the
// same identifier) is left as it is there and counted.
#pragma once

#include <cstdint>

#include "QuoteStore.h"

struct CopyCounts {
    std::int64_t Copied = 0;
    std::int64_t Skipped = 0; // already in the other book
};

// Stops at the first failure, with what was copied until then (each quote is its own save, so
// a copy cut off can be run again and goes on where it stopped). The agency's details go across
// too where the other book has none, and each artiste's terms where the other book has none
// for that artiste (the name matched as a search matches it).
StoreResult<CopyCounts> CopyBook(QuoteStore& from, QuoteStore& to);
