// The paper the user's region prints on.
#pragma once

namespace platform {

// True when the user's locale prints on US Letter; A4 otherwise.
bool LocalePaperIsLetter();

} // namespace platform
