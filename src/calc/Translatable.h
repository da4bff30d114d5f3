// Marks a text that is kept in English where it is written (a CSV heading that is also a report
// label, a field's name) so that lupdate collects it; it is translated where it is shown, by
// language::translate with the same context. The name is the one lupdate knows; this code has
// no Qt to define it.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

#include <initializer_list>
#include <string>
#include <string_view>

// A message whose pieces a translation may reorder: `pattern` with %1…%9 replaced by the
// pieces, in one pass, so that a piece's own "%2" stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> pieces);
