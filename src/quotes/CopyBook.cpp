#include "CopyBook.h"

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
        return put.Ok() || put.Error == StoreError::DuplicateId;
    });
    result.Status = failed.Ok() ? read : failed;
    if (!result.Ok())
        return result;
    const StoreResult<AgencyDetails> ours = from.Agency();
    const StoreResult<AgencyDetails> theirs = to.Agency();
    if (!ours.Ok() || !theirs.Ok()) {
        result.Status = ours.Ok() ? theirs.Status : ours.Status;
        return result;
    }
    if (theirs.Value == AgencyDetails{} && !(ours.Value == AgencyDetails{}))
        result.Status = to.SetAgency(ours.Value);
    return result;
}
