// Marks a text that is kept in English where it is written (a CSV heading that is also a report
// label, a field's name) so that lupdate collects it; it is translated where it is shown, by
// language::translate with the same context. The name is the one lupdate knows; this code has
// no Qt to define it.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

#include "Catalog.h"

using language::FillIn;
