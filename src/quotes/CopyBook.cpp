/*
 * Copies a book in three steps: the quotes, then the agency's details, then the artistes' terms,
 * each begun only if the one before succeeded. Quotes are streamed from one store into the other's
 * Undelete, whose DuplicateId answer counts as a skip and not as a failure. What the receiving
 * book already holds takes precedence throughout.
 */
#include "CopyBook.h"

#include <QSet>

#include "SearchText.h"

namespace {

// The artistes' terms that `to` has none of, with what was already there left as it is.
StoreStatus CopyArtistes(QuoteStore& from, QuoteStore& to) {
    const StoreResult<std::vector<ArtisteTerms>> ours = from.Artistes();
    if (!ours.Ok())
        return ours.Status;
    if (ours.Value.empty())
        return {};
    const StoreResult<std::vector<ArtisteTerms>> theirs = to.Artistes();
    if (!theirs.Ok())
        return theirs.Status;
    // Names are compared folded, as SaveArtiste keys its rows; a plain comparison would let a
    // differently written name replace the terms already there.
    QSet<QString> known;
    for (const ArtisteTerms& terms : theirs.Value)
        known.insert(FoldForSearch(terms.Name));
    for (const ArtisteTerms& terms : ours.Value)
        if (!known.contains(FoldForSearch(terms.Name)))
            if (StoreStatus status = to.SaveArtiste(terms); !status.Ok())
                return status;
    return {};
}

} // namespace

StoreResult<CopyCounts> CopyBook(QuoteStore& from, QuoteStore& to) {
    StoreResult<CopyCounts> result;
    StoreStatus failed;
    const StoreStatus read = from.ForEach({}, [&](const Quote& quote) {
        const StoreStatus put = to.Undelete(quote);
        if (put.Error == StoreError::DuplicateId)
            ++result.Value.Skipped;
        else if (put.Ok())
            ++result.Value.Copied;
        else
            failed = put;
        // Returning false ends the walk at the first real failure; a duplicate lets it go on.
        return put.Ok() || put.Error == StoreError::DuplicateId;
    });
    // The failed save is reported ahead of the walk's own status, as it is the reason the walk
    // stopped.
    result.Status = failed.Ok() ? read : failed;
    if (!result.Ok())
        return result;
    const StoreResult<AgencyDetails> ours = from.Agency();
    const StoreResult<AgencyDetails> theirs = to.Agency();
    if (!ours.Ok() || !theirs.Ok()) {
        result.Status = ours.Ok() ? theirs.Status : ours.Status;
        return result;
    }
    // Details equal to a default AgencyDetails count as none, so they are written only from a
    // filled book to an unfilled one.
    if (theirs.Value == AgencyDetails{} && !(ours.Value == AgencyDetails{}))
        result.Status = to.SetAgency(ours.Value);
    if (result.Ok())
        result.Status = CopyArtistes(from, to);
    return result;
}
